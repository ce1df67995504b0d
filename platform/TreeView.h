#pragma once
// The tree view with keyed nodes, numbered the original's way: Nodes(i) is 1-based in the order
// the nodes were added. A node's pictures are indexes (1-based) into the tree's image list;
// the selected picture shows while the node is the selected one.
#include <QIcon>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QHash>
#include <vector>

namespace platform {

class TreeNode : public QTreeWidgetItem {
 public:
  QString Key() const { return key_; }
  QString Text() const { return text(0); }
  // The parent node, or null for a top-level node.
  TreeNode* Parent() const { return static_cast<TreeNode*>(parent()); }
  int Image() const { return image_; }
  int SelectedImage() const { return selectedImage_; }

 private:
  friend class TreeView;
  TreeNode() = default;
  QString key_;
  int image_ = 0;
  int selectedImage_ = 0;
};

class TreeView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TreeView(QWidget* parent = nullptr);
  ~TreeView() override;

  void setImageList(std::vector<QIcon> icons) { images_ = std::move(icons); }

  // A top-level node; a key in use raises 35602 "Key is not unique in collection".
  TreeNode* Add(const QString& key, const QString& text, int image = 0, int selectedImage = 0);
  // A child of the node with key `relative`; a missing one raises 35601 "Element not found".
  TreeNode* AddChild(const QString& relative, const QString& key, const QString& text, int image = 0,
                     int selectedImage = 0);
  void Clear();
  // Between these, new top-level nodes (and the children added to them) are built outside the
  // widget and go in at once at EndUpdate: a rebuild of thousands of nodes stays quick.
  void BeginUpdate();
  void EndUpdate();
  int Count() const { return static_cast<int>(nodes_.size()); }
  // Nodes(i), 1-based; raises 35600 "Index out of bounds".
  TreeNode* Node(int index) const;
  // Null when no node has the key.
  TreeNode* NodeByKey(const QString& key) const;

  TreeNode* SelectedItem() const;
  void setSelectedItem(TreeNode* node);

 signals:
  // The user clicked a node (not when code selects one).
  void NodeClick(platform::TreeNode* node);

 private:
  TreeNode* make(const QString& key, const QString& text, int image, int selectedImage);
  QIcon icon(int index) const;
  void showSelection();

  std::vector<QIcon> images_;
  std::vector<TreeNode*> nodes_;
  QHash<QString, TreeNode*> byKey_;
  std::vector<TreeNode*> pending_;  // top-level nodes built during an update
  bool updating_ = false;
};

}  // namespace platform

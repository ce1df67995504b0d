#pragma once
// The tree view with keyed nodes, numbered the original's way: Nodes(i) is 1-based in the order
// the nodes were added. A node's pictures are indexes (1-based) into the tree's image list;
// the selected picture shows while the node is the selected one.
//
// The nodes live in the view's own item model, so a rebuild of tens of thousands of nodes costs
// little more than reading their rows. A numbered node (a key family's prefix and a whole number,
// "ID" + 7) is found by its number; its key, and its text when the family makes it, are made
// when asked, never stored.
#include "platform/NumberIndex.h"
#include "platform/StableList.h"

#include <QHash>
#include <QIcon>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

class TreeView;
class TreeModel;
class TreeNode;

// Keys made of a prefix and a whole number written the plain way ("ID7", not "ID07"): the nodes
// of such keys are held by their number. `textPrefix` makes the text of a node added without one.
struct TreeKeyFamily {
  QString keyPrefix;
  QString textPrefix;
  NumberIndex<TreeNode> nodes;
};

class TreeNode {
 public:
  QString Key() const;
  QString Text() const;
  // The parent node, or null for a top-level node.
  TreeNode* Parent() const { return parent_; }
  int Image() const { return image_; }
  int SelectedImage() const { return selectedImage_; }
  int childCount() const;
  bool isExpanded() const;
  void setExpanded(bool expanded);

 private:
  friend class TreeView;
  friend class TreeModel;
  QString key_;   // a key outside every family (empty for a numbered node)
  QString text_;  // unless the family makes it
  const TreeKeyFamily* family_ = nullptr;
  qint64 number_ = 0;
  bool madeText_ = false;
  int image_ = 0;
  int selectedImage_ = 0;
  TreeNode* parent_ = nullptr;
  int row_ = 0;  // place among its parent's children (or the top-level nodes)
  std::vector<TreeNode*> children_;
  TreeView* view_ = nullptr;
};

class TreeView : public QTreeView {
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
  // A family of numbered keys; every key of its form, however added, is then held by number.
  // Gives the family's handle for the two adds below.
  int addKeyFamily(const QString& keyPrefix, const QString& textPrefix = {});
  // The node keyed keyPrefix + number with this text (top-level when parent is null), as Add
  // and AddChild with that key would add it.
  TreeNode* addNumbered(int family, qint64 number, const QString& text, TreeNode* parent, int image = 0,
                        int selectedImage = 0);
  // The same with the text textPrefix + number.
  TreeNode* addNumbered(int family, qint64 number, TreeNode* parent, int image = 0, int selectedImage = 0);
  void Clear();
  // What the user sees of the tree, by key, so that it outlives a rebuild of the nodes: the
  // expanded nodes, the selected one and the scroll place.
  struct Place {
    QStringList expanded;
    QString selected;
    int vertical = 0;
    int horizontal = 0;
  };
  Place place() const;
  // Puts back what of a place still exists: a node added since stays collapsed, a node gone is
  // left out; nothing scrolls to the selected node.
  void restore(const Place& place);
  // Moves on with every node added and every Clear: two equal values mean the same nodes.
  quint64 revision() const { return revision_; }
  // Between these the view is told of the new nodes once, at EndUpdate.
  void BeginUpdate();
  void EndUpdate();
  // Room for this many keyed nodes, before a large rebuild.
  void reserve(int nodes);
  int Count() const { return static_cast<int>(nodes_.size()); }
  // Nodes(i), 1-based; raises 35600 "Index out of bounds".
  TreeNode* Node(int index) const;
  // Null when no node has the key.
  TreeNode* NodeByKey(const QString& key) const;
  // The node keyed by the family's prefix and this number; null when none.
  TreeNode* numberedNode(int family, qint64 number) const;

  TreeNode* SelectedItem() const;
  void setSelectedItem(TreeNode* node);

  // The model index of a node of this tree (invalid for null).
  QModelIndex indexOf(const TreeNode* node) const;
  TreeNode* nodeAt(const QModelIndex& index) const;

 signals:
  // The user clicked a node, or moved to one with the keys (not when code selects one).
  void NodeClick(platform::TreeNode* node);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  friend class TreeModel;
  friend class TreeNode;
  struct Slot {
    TreeNode** entry = nullptr;
    const TreeKeyFamily* family = nullptr;
    qint64 number = 0;
  };
  // Where a key's node is held; raises 35602 when it holds one already.
  Slot claim(const QString& key);
  Slot claim(TreeKeyFamily& family, qint64 number);
  TreeKeyFamily& family(int handle);  // raises 35600 for a handle addKeyFamily did not give
  TreeNode* make(const Slot& slot, const QString& key, const QString* text, int image, int selectedImage,
                 TreeNode* parent);
  // The family and number a key is of, or none.
  std::pair<TreeKeyFamily*, qint64> numbered(const QString& key) const;
  QIcon icon(int index) const;
  void scrollToStart();
  // Puts the nodes added during an update in their parents' lists (the roots' for a top-level
  // node), in the order added. An update only marks each node's parent, so a large rebuild
  // links its nodes in one pass rather than between the reads of its rows; anything that looks
  // at a node's children or place links them first. What is linked is already the tree's
  // content, so this is done from const members too.
  void linkPending() const;

  std::vector<QIcon> images_;
  StableList<TreeNode> nodes_;  // in the order added, each where it was made
  std::vector<TreeNode*> roots_;
  QHash<QString, TreeNode*> byKey_;  // keys outside every family
  std::deque<TreeKeyFamily> families_;
  std::unique_ptr<TreeModel> model_;
  bool updating_ = false;
  mutable std::size_t linked_ = 0;  // nodes_ up to here are in their parents' lists
  quint64 revision_ = 0;
  // The key of the node the left button went down on: a click is a press and a release on the
  // same node, even when the nodes were rebuilt in between (an activation of the frame).
  QString pressedKey_;
};

}  // namespace platform

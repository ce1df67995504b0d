#include "platform/TreeView.h"

#include "platform/VbError.h"

namespace platform {

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item, int) { emit NodeClick(static_cast<TreeNode*>(item)); });
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { showSelection(); });
}

TreeView::~TreeView() {
  for (TreeNode* n : pending_) delete n;
}

TreeNode* TreeView::make(const QString& key, const QString& text, int image, int selectedImage) {
  if (!key.isEmpty() && byKey_.contains(key))
    vb::raise(35602, QStringLiteral("Key is not unique in collection"));
  auto* node = new TreeNode;
  node->key_ = key;
  node->image_ = image;
  node->selectedImage_ = selectedImage;
  node->setText(0, text);
  node->setIcon(0, icon(image));
  return node;
}

TreeNode* TreeView::Add(const QString& key, const QString& text, int image, int selectedImage) {
  TreeNode* node = make(key, text, image, selectedImage);
  if (updating_)
    pending_.push_back(node);
  else
    addTopLevelItem(node);
  nodes_.push_back(node);
  if (!key.isEmpty()) byKey_[key] = node;
  return node;
}

TreeNode* TreeView::AddChild(const QString& relative, const QString& key, const QString& text, int image,
                             int selectedImage) {
  TreeNode* parent = NodeByKey(relative);
  if (!parent) vb::raise(35601, QStringLiteral("Element not found"));
  TreeNode* node = make(key, text, image, selectedImage);
  parent->addChild(node);  // new nodes stay collapsed
  nodes_.push_back(node);
  if (!key.isEmpty()) byKey_[key] = node;
  return node;
}

void TreeView::Clear() {
  for (TreeNode* n : pending_) delete n;  // not yet owned by the widget
  pending_.clear();
  nodes_.clear();
  byKey_.clear();
  clear();
}

void TreeView::BeginUpdate() { updating_ = true; }

void TreeView::EndUpdate() {
  updating_ = false;
  if (pending_.empty()) return;
  const QList<QTreeWidgetItem*> items(pending_.begin(), pending_.end());
  pending_.clear();
  addTopLevelItems(items);
}

TreeNode* TreeView::Node(int index) const {
  if (index < 1 || index > Count()) vb::raise(35600, QStringLiteral("Index out of bounds"));
  return nodes_[static_cast<std::size_t>(index - 1)];
}

TreeNode* TreeView::NodeByKey(const QString& key) const { return byKey_.value(key, nullptr); }

TreeNode* TreeView::SelectedItem() const { return static_cast<TreeNode*>(currentItem()); }

void TreeView::setSelectedItem(TreeNode* node) {
  setCurrentItem(node);
  if (node) scrollToItem(node);
}

QIcon TreeView::icon(int index) const {
  if (index < 1 || index > static_cast<int>(images_.size())) return {};
  return images_[static_cast<std::size_t>(index - 1)];
}

void TreeView::showSelection() {
  for (TreeNode* n : nodes_) {
    const bool sel = n->isSelected() && n->selectedImage_ > 0;
    n->setIcon(0, icon(sel ? n->selectedImage_ : n->image_));
  }
}

}  // namespace platform

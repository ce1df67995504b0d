#include "platform/TreeView.h"

#include "platform/FocusRepaint.h"
#include "platform/VbError.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <utility>

namespace platform {

// A read-only view of the tree's nodes; every change goes through TreeView, which tells the
// model's views about it.
class TreeModel : public QAbstractItemModel {
 public:
  explicit TreeModel(TreeView& tree) : tree_(tree) {}

  QModelIndex index(int row, int column, const QModelIndex& parent) const override {
    const std::vector<TreeNode*>& list = children(parent);
    if (column != 0 || row < 0 || row >= static_cast<int>(list.size())) return {};
    return createIndex(row, 0, list[static_cast<std::size_t>(row)]);
  }
  QModelIndex parent(const QModelIndex& child) const override {
    tree_.linkPending();
    const TreeNode* node = tree_.nodeAt(child);
    if (!node || !node->parent_) return {};
    return createIndex(node->parent_->row_, 0, node->parent_);
  }
  int rowCount(const QModelIndex& parent) const override {
    if (parent.isValid() && parent.column() != 0) return 0;
    return static_cast<int>(children(parent).size());
  }
  int columnCount(const QModelIndex&) const override { return 1; }
  bool hasChildren(const QModelIndex& parent) const override { return rowCount(parent) > 0; }
  QVariant data(const QModelIndex& index, int role) const override {
    const TreeNode* node = tree_.nodeAt(index);
    if (!node) return {};
    if (role == Qt::DisplayRole) return node->Text();
    if (role == Qt::DecorationRole) {
      const QItemSelectionModel* sel = tree_.selectionModel();
      const bool selected = node->selectedImage_ > 0 && sel && sel->isSelected(index);
      return tree_.icon(selected ? node->selectedImage_ : node->image_);
    }
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  // What TreeView needs of the protected notifications.
  void beginReset() { beginResetModel(); }
  void endReset() { endResetModel(); }
  void beginInsert(const QModelIndex& parent, int row) { beginInsertRows(parent, row, row); }
  void endInsert() { endInsertRows(); }
  QModelIndex indexOf(const TreeNode* node) const {
    tree_.linkPending();
    return node ? createIndex(node->row_, 0, const_cast<TreeNode*>(node)) : QModelIndex();
  }

 private:
  const std::vector<TreeNode*>& children(const QModelIndex& parent) const {
    tree_.linkPending();
    const TreeNode* node = tree_.nodeAt(parent);
    return node ? node->children_ : tree_.roots_;
  }
  TreeView& tree_;
};

QString TreeNode::Key() const { return family_ ? family_->keyPrefix + QString::number(number_) : key_; }

QString TreeNode::Text() const { return madeText_ ? family_->textPrefix + QString::number(number_) : text_; }

int TreeNode::childCount() const {
  view_->linkPending();
  return static_cast<int>(children_.size());
}

bool TreeNode::isExpanded() const { return view_->isExpanded(view_->indexOf(this)); }

void TreeNode::setExpanded(bool expanded) { view_->setExpanded(view_->indexOf(this), expanded); }

TreeView::TreeView(QWidget* parent) : QTreeView(parent), model_(std::make_unique<TreeModel>(*this)) {
  setHeaderHidden(true);
  setUniformRowHeights(true);  // every row is one line of text with a small picture
  setSelectionMode(QAbstractItemView::SingleSelection);
  setModel(model_.get());
  repaintOnlyWhatFocusChanges(this);  // a window opened over the tree does not redraw it
  connect(this, &QTreeView::pressed, this, [this](const QModelIndex& index) {
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
      if (const TreeNode* node = nodeAt(index)) pressedKey_ = node->Key();
  });
}

TreeView::~TreeView() { setModel(nullptr); }

std::pair<TreeKeyFamily*, qint64> TreeView::numbered(const QString& key) const {
  for (const TreeKeyFamily& f : families_) {
    if (!key.startsWith(f.keyPrefix)) continue;
    const QStringView digits = QStringView(key).mid(f.keyPrefix.size());
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    if (ok && QString::number(n) == digits) return {const_cast<TreeKeyFamily*>(&f), n};
  }
  return {nullptr, 0};
}

TreeKeyFamily& TreeView::family(int handle) {
  if (handle < 0 || handle >= static_cast<int>(families_.size())) vb::raiseIndexOutOfBounds();
  return families_[static_cast<std::size_t>(handle)];
}

TreeView::Slot TreeView::claim(TreeKeyFamily& f, qint64 number) {
  TreeNode** entry = &f.nodes[number];  // one lookup for the check and the entry
  if (*entry) vb::raise(vb::err::KeyNotUnique, QStringLiteral("Key is not unique in collection"));
  return {entry, &f, number};
}

TreeView::Slot TreeView::claim(const QString& key) {
  if (key.isEmpty()) return {};
  if (const auto [f, n] = numbered(key); f) return claim(*f, n);
  TreeNode** entry = &byKey_[key];
  if (*entry) vb::raise(vb::err::KeyNotUnique, QStringLiteral("Key is not unique in collection"));
  return {entry, nullptr, 0};
}

TreeNode* TreeView::make(const Slot& slot, const QString& key, const QString* text, int image, int selectedImage,
                         TreeNode* parent) {
  ++revision_;
  // A node of the last fill taken again: every field set anew, its children's room kept.
  TreeNode& node = nodes_.reuseBack();
  node.family_ = slot.family;
  node.number_ = slot.family ? slot.number : 0;
  node.key_ = slot.family ? QString() : key;
  node.text_ = text ? *text : QString();
  node.madeText_ = !text;
  node.children_.clear();
  node.image_ = image;
  node.selectedImage_ = selectedImage;
  node.parent_ = parent;
  node.view_ = this;
  if (slot.entry) *slot.entry = &node;
  if (updating_) return &node;  // linked at EndUpdate
  // Outside an update every earlier node is linked: this one goes in now, the views told.
  std::vector<TreeNode*>& siblings = parent ? parent->children_ : roots_;
  const int row = static_cast<int>(siblings.size());
  model_->beginInsert(model_->indexOf(parent), row);
  node.row_ = row;
  siblings.push_back(&node);
  linked_ = nodes_.size();
  model_->endInsert();
  return &node;
}

TreeNode* TreeView::Add(const QString& key, const QString& text, int image, int selectedImage) {
  return make(claim(key), key, &text, image, selectedImage, nullptr);
}

TreeNode* TreeView::AddChild(const QString& relative, const QString& key, const QString& text, int image,
                             int selectedImage) {
  TreeNode* parent = NodeByKey(relative);
  if (!parent) vb::raise(vb::err::ElementNotFound, QStringLiteral("Element not found"));
  return make(claim(key), key, &text, image, selectedImage, parent);  // new nodes stay collapsed
}

int TreeView::addKeyFamily(const QString& keyPrefix, const QString& textPrefix) {
  families_.push_back({keyPrefix, textPrefix, {}});
  TreeKeyFamily& f = families_.back();
  // Nodes already holding a key of the new form are held by number from now on.
  for (auto it = byKey_.begin(); it != byKey_.end();) {
    const auto [owner, n] = numbered(it.key());
    if (owner != &f) {
      ++it;
      continue;
    }
    TreeNode* node = it.value();
    node->family_ = &f;
    node->number_ = n;
    node->key_.clear();
    f.nodes.insert(n, node);
    it = byKey_.erase(it);
  }
  return static_cast<int>(families_.size()) - 1;
}

TreeNode* TreeView::addNumbered(int handle, qint64 number, const QString& text, TreeNode* parent, int image,
                                int selectedImage) {
  return make(claim(family(handle), number), {}, &text, image, selectedImage, parent);
}

TreeNode* TreeView::addNumbered(int handle, qint64 number, TreeNode* parent, int image, int selectedImage) {
  return make(claim(family(handle), number), {}, nullptr, image, selectedImage, parent);
}

void TreeView::Clear() {
  ++revision_;
  if (!updating_) model_->beginReset();
  roots_.clear();
  byKey_.clear();
  for (TreeKeyFamily& f : families_) f.nodes.clear();
  nodes_.clear();
  linked_ = 0;
  if (!updating_) model_->endReset();
  scrollToStart();
}

TreeView::Place TreeView::place() const {
  linkPending();
  Place p;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const TreeNode& node = nodes_[i];
    if (!node.children_.empty() && isExpanded(indexOf(&node))) p.expanded << node.Key();
  }
  if (const TreeNode* selected = SelectedItem()) p.selected = selected->Key();
  p.vertical = verticalScrollBar()->value();
  p.horizontal = horizontalScrollBar()->value();
  return p;
}

void TreeView::restore(const Place& p) {
  for (const QString& key : p.expanded)
    if (TreeNode* node = NodeByKey(key)) node->setExpanded(true);
  if (TreeNode* node = p.selected.isEmpty() ? nullptr : NodeByKey(p.selected)) {
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    setCurrentIndex(indexOf(node));
    setAutoScroll(scrolls);
  }
  // The scroll bars keep their range until the next layout: lay out now when there is a place
  // to scroll back to.
  if (p.vertical == 0 && p.horizontal == 0) return;
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(p.vertical);
  horizontalScrollBar()->setValue(p.horizontal);
}

// A reset keeps the scroll bars where they were until the next layout; an emptied tree starts
// at its top.
void TreeView::scrollToStart() {
  verticalScrollBar()->setValue(verticalScrollBar()->minimum());
  horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

// Numbered nodes never reach byKey_, so it is left as it is: a hash reserved for a rebuild of
// numbered nodes would be allocated and emptied each time for nothing.
void TreeView::reserve(int nodes) {
  if (nodes <= 0) return;
  nodes_.reserve(static_cast<std::size_t>(nodes));
  for (TreeKeyFamily& f : families_) f.nodes.reserve(static_cast<std::size_t>(nodes));
}

void TreeView::BeginUpdate() {
  if (updating_) return;
  updating_ = true;
  model_->beginReset();
}

void TreeView::linkPending() const {
  if (!updating_) return;  // outside an update each node is linked as it is added
  auto& self = const_cast<TreeView&>(*this);
  const std::size_t end = nodes_.size();
  // The nodes of a large tree are far from the cache by now and each parent is anywhere among
  // them: they are asked for a few nodes ahead, so the waits for them overlap.
  constexpr std::size_t nodeAhead = 16, parentAhead = 8;
  for (; linked_ < end; ++linked_) {
    if (linked_ + nodeAhead < end) __builtin_prefetch(&nodes_[linked_ + nodeAhead]);
    if (linked_ + parentAhead < end)
      if (const TreeNode* parent = nodes_[linked_ + parentAhead].parent_) __builtin_prefetch(&parent->children_, 1);
    TreeNode& node = self.nodes_[linked_];
    std::vector<TreeNode*>& siblings = node.parent_ ? node.parent_->children_ : self.roots_;
    node.row_ = static_cast<int>(siblings.size());
    siblings.push_back(&node);
  }
}

void TreeView::EndUpdate() {
  if (!updating_) return;
  linkPending();
  updating_ = false;
  model_->endReset();
}

TreeNode* TreeView::Node(int index) const {
  if (index < 1 || index > Count()) vb::raiseIndexOutOfBounds();
  return const_cast<TreeNode*>(&nodes_[static_cast<std::size_t>(index - 1)]);
}

TreeNode* TreeView::NodeByKey(const QString& key) const {
  if (const auto [f, n] = numbered(key); f) return f->nodes.value(n);
  return byKey_.value(key, nullptr);
}

TreeNode* TreeView::numberedNode(int handle, qint64 number) const {
  if (handle < 0 || handle >= static_cast<int>(families_.size())) return nullptr;
  return families_[static_cast<std::size_t>(handle)].nodes.value(number);
}

TreeNode* TreeView::SelectedItem() const { return nodeAt(currentIndex()); }

void TreeView::setSelectedItem(TreeNode* node) {
  const QModelIndex index = indexOf(node);
  setCurrentIndex(index);
  if (index.isValid()) scrollTo(index);  // opens the node's parents
}

void TreeView::mousePressEvent(QMouseEvent* event) {
  pressedKey_.clear();
  QTreeView::mousePressEvent(event);
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
  const QString pressed = std::exchange(pressedKey_, QString());
  const QPoint at = event->position().toPoint();
  QTreeView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || pressed.isEmpty()) return;
  if (TreeNode* node = nodeAt(indexAt(at)); node && node->Key() == pressed) emit NodeClick(node);
}

void TreeView::keyPressEvent(QKeyEvent* event) {
  TreeNode* before = SelectedItem();
  QTreeView::keyPressEvent(event);
  if (TreeNode* now = SelectedItem(); now && now != before) emit NodeClick(now);
}

QModelIndex TreeView::indexOf(const TreeNode* node) const { return model_->indexOf(node); }

TreeNode* TreeView::nodeAt(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model_.get()) return nullptr;
  return static_cast<TreeNode*>(index.internalPointer());
}

QIcon TreeView::icon(int index) const {
  if (index < 1 || index > static_cast<int>(images_.size())) return {};
  return images_[static_cast<std::size_t>(index - 1)];
}

}  // namespace platform

#include "platform/ListView.h"

#include "platform/Twips.h"
#include "platform/VbError.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace platform {
namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

// ---- ListItem ----

ListView* ListItem::list() const { return static_cast<ListView*>(treeWidget()); }

void ListItem::setText(const vb::Value& v) {
  QTreeWidgetItem::setText(0, v.toText());
  if (ListView* l = list()) l->cellChanged(this, 0);
}

QString ListItem::SubItems(int i) const {
  const ListView* l = list();
  if (!l || i < 1 || i >= l->ColumnCount())
    vb::raiseInvalidPropertyValue();
  return text(i);
}

void ListItem::setSubItems(int i, const vb::Value& v) {
  ListView* l = list();
  if (!l || i < 1 || i >= l->ColumnCount())
    vb::raiseInvalidPropertyValue();
  QTreeWidgetItem::setText(i, v.toText());
  l->cellChanged(this, i);
}

int ListItem::Index() const {
  const ListView* l = list();
  return l ? l->indexOfTopLevelItem(const_cast<ListItem*>(this)) + 1 : 0;
}

void ListItem::setSelected(bool selected) {
  ListView* l = list();
  if (!l) return;
  if (selected) l->setSelectedItem(this);
  else QTreeWidgetItem::setSelected(false);
}

void ListItem::EnsureVisible() {
  if (ListView* l = list()) l->scrollToItem(this);
}

// ---- ListView ----

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);  // the list sorts itself, so that the numbering never lags behind
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  header()->setMinimumSectionSize(0);
  applyColumns();

  connect(header(), &QHeaderView::sectionClicked, this, [this](int logical) {
    SortByColumn(logical + 1);
    emit ColumnClick(logical + 1);
  });
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    emit ItemClick(static_cast<ListItem*>(item));
  });
}

int ListView::addColumn(const QString& text, int widthTwips) {
  headers_.push_back({text, std::max(0, widthTwips)});
  applyColumns();
  return ColumnCount();
}

int ListView::addColumnShare(const QString& text, double share) {
  const int pixels = share > 0 ? static_cast<int>(share * width() + 0.5) : 0;
  return addColumn(text, toTwips(pixels));
}

void ListView::clearColumns() {
  headers_.clear();
  applyColumns();
}

QString ListView::ColumnText(int index) const {
  if (index < 1 || index > ColumnCount()) vb::raiseIndexOutOfBounds();
  return headers_[static_cast<std::size_t>(index - 1)].text;
}

int ListView::columnWidthTwips(int index) const {
  if (index < 1 || index > ColumnCount()) vb::raiseIndexOutOfBounds();
  return headers_[static_cast<std::size_t>(index - 1)].widthTwips;
}

void ListView::applyColumns() {
  const int n = ColumnCount();
  setColumnCount(std::max(1, n));
  QStringList labels;
  for (const Header& h : headers_) labels << h.text;
  if (labels.isEmpty()) labels << QString();
  setHeaderLabels(labels);
  for (int i = 0; i < n; ++i) {
    const int w = headers_[static_cast<std::size_t>(i)].widthTwips;
    // A column of width 0 holds a key the user does not see; the search still reads it.
    setColumnHidden(i, w == 0);
    if (w > 0) setColumnWidth(i, std::max(1, twips(w)));
  }
  if (n == 0) setColumnHidden(0, false);
}

ListItem* ListView::Add(const vb::Value& text, const QIcon& smallIcon) {
  const QString t = text.toText();  // Null raises before anything is added
  const bool wasEmpty = topLevelItemCount() == 0;
  auto* item = new ListItem;
  item->QTreeWidgetItem::setText(0, t);
  if (!smallIcon.isNull()) item->setIcon(0, smallIcon);
  addTopLevelItem(item);
  place(item);
  // A filled list starts with its first row selected.
  if (wasEmpty && !SelectedItem()) setSelectedItem(item);
  return item;
}

ListItem* ListView::Item(int index) const {
  if (index < 1 || index > Count()) vb::raiseIndexOutOfBounds();
  return static_cast<ListItem*>(topLevelItem(index - 1));
}

void ListView::Remove(int index) { delete Item(index); }

void ListView::Clear() { clear(); }

ListItem* ListView::SelectedItem() const {
  const QList<QTreeWidgetItem*> sel = selectedItems();
  return sel.isEmpty() ? nullptr : static_cast<ListItem*>(sel.first());
}

ListItem& ListView::SelectedOrRaise() const {
  ListItem* item = SelectedItem();
  if (!item) vb::raiseObjectNotSet();
  return *item;
}

void ListView::setSelectedItem(ListItem* item) {
  if (!item) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  setCurrentItem(item);
  if (!item->isSelected()) item->QTreeWidgetItem::setSelected(true);
}

void ListView::setSorted(bool sorted) {
  sorted_ = sorted;
  resort();
}

void ListView::setSortKey(int key) {
  sortKey_ = std::max(0, key);
  resort();
}

void ListView::setSortOrder(ListSortOrder order) {
  sortOrder_ = order;
  resort();
}

void ListView::SortByColumn(int column) {
  const int key = std::max(0, column - 1);
  if (sorted_ && sortKey_ == key) {
    sortOrder_ = sortOrder_ == lvwAscending ? lvwDescending : lvwAscending;
  } else {
    sortKey_ = key;
    sortOrder_ = lvwAscending;
  }
  sorted_ = true;
  resort();
  if (ListItem* sel = SelectedItem()) scrollToItem(sel);
}

bool ListView::lessThan(const ListItem* a, const ListItem* b) const {
  // By the list's sort key, not through the items: an item being moved is out of the list.
  const int c = a->text(sortKey_).compare(b->text(sortKey_), Qt::CaseInsensitive);
  return sortOrder_ == lvwAscending ? c < 0 : c > 0;
}

void ListView::resort() {
  if (sorted_) {
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(sortKey_, sortOrder_ == lvwAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  } else {
    header()->setSortIndicatorShown(false);
  }
  if (!sorted_ || topLevelItemCount() < 2) return;
  ListItem* current = static_cast<ListItem*>(currentItem());
  ListItem* selected = SelectedItem();
  const QList<QTreeWidgetItem*> taken = invisibleRootItem()->takeChildren();
  std::vector<ListItem*> items;
  items.reserve(static_cast<std::size_t>(taken.size()));
  for (QTreeWidgetItem* i : taken) items.push_back(static_cast<ListItem*>(i));
  // Stable, so that rows of equal text keep their order.
  std::stable_sort(items.begin(), items.end(), [this](const ListItem* a, const ListItem* b) { return lessThan(a, b); });
  QList<QTreeWidgetItem*> back;
  for (ListItem* i : items) back << i;
  addTopLevelItems(back);
  if (current) setCurrentItem(current);
  clearSelection();
  if (selected) selected->QTreeWidgetItem::setSelected(true);
}

void ListView::place(ListItem* item) {
  if (!sorted_) return;
  const int from = indexOfTopLevelItem(item);
  const int n = topLevelItemCount();
  if (from < 0) return;
  auto at = [this](int i) { return static_cast<ListItem*>(topLevelItem(i)); };
  const bool inPlace = (from == 0 || !lessThan(item, at(from - 1))) && (from == n - 1 || !lessThan(at(from + 1), item));
  if (inPlace) return;
  const bool wasCurrent = currentItem() == item;
  const bool wasSelected = item->isSelected();
  takeTopLevelItem(from);
  int lo = 0, hi = n - 1;
  while (lo < hi) {  // after the rows that sort equal to it
    const int mid = (lo + hi) / 2;
    if (lessThan(item, at(mid))) hi = mid;
    else lo = mid + 1;
  }
  insertTopLevelItem(lo, item);
  if (wasCurrent) setCurrentItem(item);
  if (wasSelected) item->QTreeWidgetItem::setSelected(true);
}

void ListView::cellChanged(ListItem* item, int column) {
  if (sorted_ && column == sortKey_) place(item);
}

bool ListView::beginsWith(const QString& cell, const QString& text, ListFindMatch match) {
  if (text.isEmpty() || !cell.startsWith(text, Qt::CaseInsensitive)) return false;
  if (match == lvwPartial || cell.size() == text.size()) return true;
  // The text must end where a word of the cell ends.
  return !isWordChar(cell.at(text.size())) || !isWordChar(text.back());
}

ListItem* ListView::FindItem(const QString& text, ListFindWhere where, int start, ListFindMatch match) const {
  if (text.isEmpty()) return nullptr;
  for (int row = std::max(1, start) - 1; row < topLevelItemCount(); ++row) {
    auto* item = static_cast<ListItem*>(topLevelItem(row));
    if (where == lvwText) {
      if (beginsWith(item->text(0), text, match)) return item;
      continue;
    }
    for (int c = 1; c < ColumnCount(); ++c)
      if (beginsWith(item->text(c), text, match)) return item;
  }
  return nullptr;
}

void ListView::keyPressEvent(QKeyEvent* event) {
  QTreeWidgetItem* before = currentItem();
  QTreeWidget::keyPressEvent(event);
  if (currentItem() && currentItem() != before) emit ItemClick(static_cast<ListItem*>(currentItem()));
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  emit DblClick();
}

}  // namespace platform

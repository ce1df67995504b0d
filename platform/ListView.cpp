#include "platform/ListView.h"

#include "platform/FocusRepaint.h"
#include "platform/Format.h"
#include "platform/ListCellPainter.h"
#include "platform/Twips.h"
#include "platform/VbError.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {
namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

// A read-only table over the list's rows; every change goes through ListView, which tells the
// views here, except during an update (BeginUpdate to EndUpdate), which tells them everything
// once: as a reset, or, for a list the views saw empty, as the rows inserted (which leaves the
// header as it was laid out and drawn).
class ListModel : public QAbstractTableModel {
 public:
  explicit ListModel(ListView& list) : list_(list) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() || holding_ ? 0 : list_.Count();
  }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override {
    const ListItem* item = list_.itemAt(index);
    if (!item) return {};
    if (role == Qt::DisplayRole) return item->text(index.column());
    if (role == Qt::DecorationRole && index.column() == 0 && !item->icon_.isNull()) return item->icon_;
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= list_.ColumnCount()) return QString();
    return list_.headers_[static_cast<std::size_t>(section)].text;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
    if (parent.isValid() || row < 0 || column < 0 || row >= ListModel::rowCount(parent) || column >= columns_) return {};
    return createIndex(row, column);
  }

  bool resetting() const { return resetting_; }
  // An update of a list the views see empty: they hear of its rows at release().
  void hold() { holding_ = true; }
  void release() {
    const int rows = list_.Count();
    if (rows == 0) {
      holding_ = false;
      return;
    }
    beginInsertRows({}, 0, rows - 1);
    holding_ = false;
    endInsertRows();
  }
  void beginReset() {
    resetting_ = true;
    beginResetModel();
  }
  void endReset() {
    endResetModel();
    resetting_ = false;
  }
  template <class F>
  void inserting(int row, F&& insert) {
    if (resetting_ || holding_) return insert();
    beginInsertRows({}, row, row);
    insert();
    endInsertRows();
  }
  template <class F>
  void removing(int row, F&& remove) {
    removing(row, row, remove);
  }
  template <class F>
  void removing(int first, int last, F&& remove) {
    if (resetting_ || holding_) return remove();
    beginRemoveRows({}, first, last);
    remove();
    endRemoveRows();
  }
  void changed(int row, int column, int role) {
    if (resetting_ || holding_) return;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {role});
  }
  // Rows change places; the selection and the current row go with their rows.
  template <class F>
  void reorder(F&& move) {
    if (resetting_ || holding_) return move();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<const ListItem*, int>> held;
    held.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& i : before) held.emplace_back(list_.itemAt(i), i.column());
    move();
    QModelIndexList after;
    after.reserve(before.size());
    for (const auto& [item, column] : held) after << list_.indexOf(item, column);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }
  // Columns are counted here, so that the views hear of a change before they see it.
  void setColumns(int count) {
    if (count == columns_) {
      if (!resetting_) emit headerDataChanged(Qt::Horizontal, 0, count - 1);
      return;
    }
    if (resetting_) {
      columns_ = count;
      return;
    }
    if (count > columns_) {
      beginInsertColumns({}, columns_, count - 1);
      columns_ = count;
      endInsertColumns();
    } else {
      beginRemoveColumns({}, count, columns_ - 1);
      columns_ = count;
      endRemoveColumns();
    }
    emit headerDataChanged(Qt::Horizontal, 0, count - 1);
  }
  QModelIndex cell(int row, int column) const { return createIndex(row, column); }

 private:
  ListView& list_;
  int columns_ = 1;  // a list without columns still shows one
  bool resetting_ = false;
  bool holding_ = false;  // see hold()
};

// ---- ListItem ----

ListItem::ListItem(ListView& view, vb::Value&& text, const QIcon& icon) : view_(view) { reset(std::move(text), icon); }

void ListItem::reset(vb::Value&& text, const QIcon& icon) {
  if (text.isNull()) vb::raiseInvalidUseOfNull();
  const std::size_t columns = static_cast<std::size_t>(std::max(1, view_.ColumnCount()));
  cells_.resize(columns);
  for (Cell& c : cells_) {
    if (!c.value.isEmpty()) c.value = vb::Value();
    c.format = NoFormat;
  }
  cells_[0].value = std::move(text);
  row_ = 0;
  placed_ = 0;
  icon_ = icon;
  tag_.clear();
}

QString ListItem::text(int column) const {
  if (column < 0 || column >= static_cast<int>(cells_.size())) return QString();
  Cell& cell = cells_[static_cast<std::size_t>(column)];
  if (cell.format != NoFormat)
    cell.value = vb::Value(vb::Format(cell.value, view_.formats_[static_cast<std::size_t>(std::exchange(cell.format, NoFormat))]));
  else if (cell.value.type() != vb::VType::Text && !cell.value.isEmpty())
    cell.value = vb::Value(cell.value.toText());
  return cell.value.toText();
}

void ListItem::setCell(int column, vb::Value&& v, int format) {
  if (v.isNull() && format == NoFormat) vb::raiseInvalidUseOfNull();
  if (column >= static_cast<int>(cells_.size())) cells_.resize(static_cast<std::size_t>(column) + 1);
  Cell& cell = cells_[static_cast<std::size_t>(column)];
  cell.value = std::move(v);
  cell.format = format;
  view_.cellChanged(*this, column);
}

void ListItem::setText(vb::Value v) { setCell(0, std::move(v)); }

QString ListItem::SubItems(int i) const {
  if (i < 1 || i >= view_.ColumnCount()) vb::raiseInvalidPropertyValue();
  return text(i);
}

void ListItem::setSubItems(int i, vb::Value v) {
  if (i < 1 || i >= view_.ColumnCount()) vb::raiseInvalidPropertyValue();
  setCell(i, std::move(v));
}

void ListItem::setSubItems(int i, vb::Value v, const QString& format) {
  if (i < 1 || i >= view_.ColumnCount()) vb::raiseInvalidPropertyValue();
  setCell(i, std::move(v), format.isEmpty() ? NoFormat : view_.formatPlace(format));
}

int ListItem::Index() const { return view_.rowOf(*this) + 1; }

bool ListItem::Selected() const {
  if (view_.updating_) return view_.selectedInUpdate_ == this;
  return view_.selectionModel()->rowIntersectsSelection(view_.rowOf(*this), {});
}

void ListItem::setSelected(bool selected) {
  if (selected) return view_.setSelectedItem(this);
  if (view_.updating_) {
    if (view_.selectedInUpdate_ == this) view_.selectedInUpdate_ = nullptr;
    return;
  }
  view_.selectionModel()->select(view_.indexOf(this), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void ListItem::setSmallIcon(const QIcon& icon) {
  icon_ = icon;
  if (!view_.updating_) view_.model_->changed(view_.rowOf(*this), 0, Qt::DecorationRole);
}

void ListItem::EnsureVisible() {
  // Scrolled to by a column shown: the view scrolls to no cell of a hidden one.
  if (!view_.updating_) view_.scrollTo(view_.indexOf(this, view_.shownColumn()));
}

// ---- ListView ----

ListView::ListView(QWidget* parent) : QTableView(parent), model_(std::make_unique<ListModel>(*this)) {
  // A list of rows: no grid, no row headers, a text on one line, Tab to the next control.
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(0);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);  // the list sorts itself, so that the numbering never lags behind
  setModel(model_.get());
  setItemDelegate(new ListCellPainter(*this));
  // The header shows no selection, yet it draws all its sections again whenever the list's
  // selection changes: it is given a selection of its own, which nothing changes.
  header()->setSelectionModel(new QItemSelectionModel(model_.get(), header()));
  repaintOnlyWhatFocusChanges(this);  // a window opened over the list does not redraw it
  repaintOnlyWhatFocusChanges(header());
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header()->setHighlightSections(false);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  header()->setMinimumSectionSize(0);
  applyColumns();
  fitRowHeight(nullptr);

  connect(header(), &QHeaderView::sectionClicked, this, [this](int logical) {
    SortByColumn(logical + 1);
    emit ColumnClick(logical + 1);
  });
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (ListItem* item = itemAt(index)) emit ItemClick(item);
  });
}

ListView::~ListView() { setModel(nullptr); }

int ListView::addColumn(const QString& text, int widthTwips) {
  headers_.push_back({text, std::max(0, widthTwips)});
  applyColumns();
  return ColumnCount();
}

// Each share column ends where the shares so far end, rounded: shares that sum to 1 or less never
// take more than the base, so no horizontal bar appears.
int ListView::addColumnShare(const QString& text, double share) {
  if (share <= 0) return addColumn(text, 0);
  const double base = shareBase();
  const int pixels = qRound((shares_ + share) * base) - qRound(shares_ * base);
  shares_ += share;
  return addColumn(text, toTwips(pixels));
}

int ListView::shareBase() const {
  int base = width() - 2 * frameWidth();
  if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) base -= verticalScrollBar()->sizeHint().width();
  return std::max(0, base);
}

void ListView::clearColumns() {
  headers_.clear();
  shares_ = 0;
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
  {
    const QScopedValueRollback changing(columnsChanging_, true);
    model_->setColumns(std::max(1, ColumnCount()));
  }
  if (model_->resetting()) return;  // EndUpdate comes back here
  for (int i = 0; i < ColumnCount(); ++i) {
    const int w = headers_[static_cast<std::size_t>(i)].widthTwips;
    // A column of width 0 holds a key the user does not see; the search still reads it.
    setColumnHidden(i, w == 0);
    if (w > 0) setColumnWidth(i, std::max(1, twips(w)));
  }
  if (ColumnCount() == 0) setColumnHidden(0, false);
}

ListItem* ListView::Add(vb::Value text, const QIcon& smallIcon) {
  std::unique_ptr<ListItem> made;  // a Null text raises before the row is placed
  if (spare_.empty()) {
    made.reset(new ListItem(*this, std::move(text), smallIcon));
  } else {
    made = std::move(spare_.back());
    spare_.pop_back();
    made->reset(std::move(text), smallIcon);
  }
  ListItem* item = made.get();
  const bool wasEmpty = items_.empty();
  if (sorted_ && updating_) {
    // Its place is found once, when the order is next read.
    item->placed_ = ++placements_;
    items_.push_back(std::move(made));
    unsettled_ = true;
  } else {
    if (sorted_) item->placed_ = ++placements_;
    const auto at = sorted_ ? placeFor(*item) : items_.end();
    const int row = static_cast<int>(at - items_.begin());
    if (wasEmpty && !updating_) fitRowHeight(item);
    model_->inserting(row, [&] { items_.insert(at, std::move(made)); });
    numbered_ = std::min(numbered_, row);
  }
  // A filled list starts with its first row selected.
  if (wasEmpty && !SelectedItem()) setSelectedItem(item);
  return item;
}

ListItem* ListView::Item(int index) const {
  if (index < 1 || index > Count()) vb::raiseIndexOutOfBounds();
  settle();
  return items_[static_cast<std::size_t>(index - 1)].get();
}

void ListView::Remove(int index) {
  Item(index);  // raises for a row that is not there; settles the order
  const int row = index - 1;
  removed(row);
  model_->removing(row, [&] { items_.erase(items_.begin() + row); });
  numbered_ = std::min(numbered_, row);
}

void ListView::Clear() {
  selectedInUpdate_ = nullptr;
  if (updating_) {
    // The view hears of the rows at EndUpdate; the rows themselves wait to be taken again.
    if (spare_.empty()) {
      spare_.swap(items_);
    } else {
      spare_.reserve(spare_.size() + items_.size());  // room first: a failed growth moves no row
      std::move(items_.begin(), items_.end(), std::back_inserter(spare_));
    }
    items_.clear();
  } else if (!items_.empty()) {
    // Told as the rows gone, not as a reset: the header keeps its layout and is not redrawn.
    model_->removing(0, Count() - 1, [&] { items_.clear(); });
  }
  numbered_ = 0;
  unsettled_ = false;
}

void ListView::BeginUpdate() {
  if (updating_) return;
  selectedInUpdate_ = SelectedItem();
  updating_ = true;
  if (items_.empty()) model_->hold();
  else model_->beginReset();
}

void ListView::EndUpdate() {
  if (!updating_) return;
  spare_.clear();
  settle();
  fitRowHeight(items_.empty() ? nullptr : items_.front().get());
  const bool reset = model_->resetting();
  if (reset) model_->endReset();
  else model_->release();
  updating_ = false;
  if (reset) applyColumns();  // the header lays out its sections anew when their number changed
  setSelectedItem(std::exchange(selectedInUpdate_, nullptr));
}

void ListView::removed(int row) {
  // The row after the removed one takes its selection, else the one before. Chosen here, not by
  // the view, which would pass over every row when the current cell's column is hidden.
  const ListItem* gone = items_[static_cast<std::size_t>(row)].get();
  const int next = row + 1 < Count() ? row + 1 : row - 1;
  ListItem* successor = next >= 0 ? items_[static_cast<std::size_t>(next)].get() : nullptr;
  if (updating_) {
    if (selectedInUpdate_ == gone) selectedInUpdate_ = successor;
  } else if (SelectedItem() == gone) {
    setSelectedItem(successor);
  } else if (currentIndex().row() == row) {
    selectionModel()->setCurrentIndex(indexOf(successor, shownColumn()), QItemSelectionModel::NoUpdate);
  }
}

ListItem* ListView::SelectedItem() const {
  if (updating_) return selectedInUpdate_;
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? nullptr : itemAt(selected.first());
}

ListItem& ListView::selectedOrRaise() const {
  ListItem* item = SelectedItem();
  if (!item) vb::raiseObjectNotSet();
  return *item;
}

void ListView::setSelectedItem(ListItem* item) {
  if (updating_) {
    selectedInUpdate_ = item;
    return;
  }
  if (!item) return selectionModel()->clear();
  const QModelIndex at = indexOf(item, shownColumn());
  // Already the one selected and current row: nothing changes.
  if (currentIndex() == at && selectionModel()->selection().size() == 1 &&
      selectionModel()->isRowSelected(at.row(), {}))
    return;
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int ListView::shownColumn() const {
  // The current cell, from which the arrow keys move: they reach no other row from a hidden one.
  for (int i = 0; i < ColumnCount(); ++i)
    if (!isColumnHidden(i)) return i;
  return 0;
}

QModelIndex ListView::indexOf(const ListItem* item, int column) const {
  if (!item || &item->view_ != this) return {};
  return model_->cell(rowOf(*item), column);
}

ListItem* ListView::itemAt(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model_.get() || index.row() >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index.row())].get();
}

int ListView::rowOf(const ListItem& item) const {
  settle();
  if (item.row_ < numbered_ && items_[static_cast<std::size_t>(item.row_)].get() == &item) return item.row_;
  for (int n = Count(); numbered_ < n; ++numbered_) items_[static_cast<std::size_t>(numbered_)]->row_ = numbered_;
  return item.row_;
}

// ---- sorting ----

int ListView::order(const ListItem& a, const ListItem& b) const {
  const int c = a.text(sortKey_).compare(b.text(sortKey_), Qt::CaseInsensitive);
  return sortOrder_ == lvwAscending ? c : -c;
}

bool ListView::lessThan(const ListItem& a, const ListItem& b) const { return order(a, b) < 0; }

ListView::Rows::iterator ListView::placeFor(const ListItem& item) {
  // After the rows that sort equal to it.
  return std::upper_bound(items_.begin(), items_.end(), item,
                          [this](const ListItem& a, const std::unique_ptr<ListItem>& b) { return lessThan(a, *b); });
}

void ListView::settle() const {
  if (!unsettled_) return;
  unsettled_ = false;
  numbered_ = 0;
  // The order a row-by-row placing would have given: by text, then by when each row was placed.
  std::sort(items_.begin(), items_.end(), [this](const std::unique_ptr<ListItem>& a, const std::unique_ptr<ListItem>& b) {
    const int c = order(*a, *b);
    return c != 0 ? c < 0 : a->placed_ < b->placed_;
  });
}

void ListView::setSorted(bool sorted) {
  settle();
  sorted_ = sorted;
  resort();
}

void ListView::setSortKey(int key) {
  settle();
  sortKey_ = std::max(0, key);
  resort();
}

void ListView::setSortOrder(ListSortOrder order) {
  settle();
  sortOrder_ = order;
  resort();
}

void ListView::SortByColumn(int column) {
  settle();
  const int key = std::max(0, column - 1);
  if (sorted_ && sortKey_ == key) {
    sortOrder_ = sortOrder_ == lvwAscending ? lvwDescending : lvwAscending;
  } else {
    sortKey_ = key;
    sortOrder_ = lvwAscending;
  }
  sorted_ = true;
  resort();
  if (ListItem* sel = SelectedItem()) sel->EnsureVisible();
}

void ListView::resort() {
  if (sorted_) {
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(sortKey_, sortOrder_ == lvwAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  } else {
    header()->setSortIndicatorShown(false);
  }
  if (!sorted_) return;
  model_->reorder([&] {
    // Stable, so that rows of equal text keep their order.
    std::stable_sort(items_.begin(), items_.end(), [this](const std::unique_ptr<ListItem>& a,
                                                          const std::unique_ptr<ListItem>& b) {
      return lessThan(*a, *b);
    });
    numbered_ = 0;
    for (const std::unique_ptr<ListItem>& i : items_) i->placed_ = ++placements_;
  });
}

void ListView::cellChanged(ListItem& item, int column) {
  const bool moves = sorted_ && column == sortKey_;
  if (updating_) {
    if (moves) {
      item.placed_ = ++placements_;
      unsettled_ = true;
    }
    return;
  }
  const int from = rowOf(item);
  model_->changed(from, column, Qt::DisplayRole);
  if (!moves) return;
  model_->reorder([&] {
    std::unique_ptr<ListItem> taken = std::move(items_[static_cast<std::size_t>(from)]);
    items_.erase(items_.begin() + from);
    item.placed_ = ++placements_;
    const auto at = placeFor(item);
    numbered_ = std::min({numbered_, from, static_cast<int>(at - items_.begin())});
    items_.insert(at, std::move(taken));
  });
}

int ListView::formatPlace(const QString& format) {
  const auto at = std::find(formats_.begin(), formats_.end(), format);
  if (at != formats_.end()) return static_cast<int>(at - formats_.begin());
  formats_.push_back(format);
  return static_cast<int>(formats_.size()) - 1;
}

bool ListView::beginsWith(const QString& cell, const QString& text, ListFindMatch match) {
  if (text.isEmpty() || !cell.startsWith(text, Qt::CaseInsensitive)) return false;
  if (match == lvwPartial || cell.size() == text.size()) return true;
  // The text must end where a word of the cell ends.
  return !isWordChar(cell.at(text.size())) || !isWordChar(text.back());
}

ListItem* ListView::findAndSelect(const QString& text) {
  ListItem* hit = FindItem(text, lvwSubItem, 1, lvwWholeWord);
  if (!hit) return nullptr;
  setSelectedItem(hit);
  hit->EnsureVisible();
  return hit;
}

ListItem* ListView::FindItem(const QString& text, ListFindWhere where, int start, ListFindMatch match) const {
  if (text.isEmpty()) return nullptr;
  settle();
  for (int row = std::max(1, start) - 1; row < Count(); ++row) {
    ListItem* item = items_[static_cast<std::size_t>(row)].get();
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
  ListItem* before = itemAt(currentIndex());
  QTableView::keyPressEvent(event);
  if (ListItem* now = itemAt(currentIndex()); now && now != before) emit ItemClick(now);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  emit DblClick();
}

void ListView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  // While the list has the focus its current row is framed whole, across every column.
  const QModelIndex current = currentIndex();
  if (!hasFocus() || !current.isValid()) return;
  const QRect cell = visualRect(current);
  if (!cell.isValid()) return;
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.state |= QStyle::State_KeyboardFocusChange;
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
  frame.backgroundColor =
      palette().color(group, selectionModel()->isRowSelected(current.row(), {}) ? QPalette::Highlight : QPalette::Window);
  frame.rect = QRect(-horizontalOffset(), cell.top(), header()->length(), cell.height());
  QPainter painter(viewport());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  switch (action) {
    case MoveLeft:
    case MoveRight: {
      QScrollBar* bar = horizontalScrollBar();
      bar->setValue(bar->value() + (action == MoveLeft ? -bar->singleStep() : bar->singleStep()));
      return currentIndex();
    }
    case MoveHome:
    case MoveEnd: {
      if (Count() == 0) return {};
      const int column = currentIndex().isValid() ? currentIndex().column() : shownColumn();
      return model_->cell(action == MoveHome ? 0 : Count() - 1, column);
    }
    default:
      return QTableView::moveCursor(action, modifiers);
  }
}

void ListView::fitRowHeight(const ListItem* first) {
  // A row's height is that of a line of text in the list's font, or of its icon when taller: the
  // same for every row whose first cell has an icon, and for every other row. Each is measured once.
  const bool icon = first && !first->SmallIcon().isNull();
  int& height = rowHeights_[icon ? 1 : 0];
  if (height == 0) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    if (icon) {
      option.features |= QStyleOptionViewItem::HasDecoration;
      option.icon = first->SmallIcon();
      option.decorationSize = option.icon.actualSize(option.decorationSize);
    }
    height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
  }
  // Set before the rows reach the view where it can be: a change with rows there resizes each.
  if (height > 0 && height != verticalHeader()->defaultSectionSize()) verticalHeader()->setDefaultSectionSize(height);
}

// A column added or removed before the list's first showing is laid out with the others, by the
// resize that showing starts with (or at the next turn of the event loop), not at once: a window's
// set-up adds its columns one by one, and the table measured every header section again at each.
// A list shown before is laid out at once: laid out later, its bars would show a moment late.
void ListView::updateGeometries() {
  if (columnsChanging_ && !isVisible() && testAttribute(Qt::WA_PendingResizeEvent))
    return scheduleDelayedItemsLayout();
  QTableView::updateGeometries();
}

void ListView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    rowHeights_ = {};
    fitRowHeight(Count() > 0 ? Item(1) : nullptr);
  }
}

}  // namespace platform

#pragma once
// The list view in report view, numbered the original's way: items 1..n in the order shown;
// an item's text is column 1 and SubItems(1) is column 2, and so on. Columns are added in code,
// with widths in twips or as shares of the rows' width; a width of 0 makes a hidden key column.
// A header click sorts by that column's text (a second click on the same column reverses the
// order), and FindItem is the original's whole-word search of the sub-items.
//
// The rows live in the view's own item model, so filling thousands of rows between BeginUpdate
// and EndUpdate costs little more than reading them. The view is a table without a grid or row
// headers, not a tree: a row added to or removed from a long list costs the view that row, where
// a tree lays out every row again. Columns set before the list's first showing are laid out once,
// by that showing.
#include "platform/Value.h"

#include <QHeaderView>
#include <QIcon>
#include <QModelIndex>
#include <QString>
#include <QTableView>
#include <array>
#include <memory>
#include <vector>

namespace platform {

class ListView;
class ListModel;

enum ListSortOrder { lvwAscending = 0, lvwDescending = 1 };
enum ListFindWhere { lvwText = 0, lvwSubItem = 1 };
enum ListFindMatch { lvwWholeWord = 0, lvwPartial = 1 };

class ListItem {
 public:
  // The item's text: column 1.
  QString Text() const { return text(0); }
  // Assigning Null raises "Invalid use of Null"; other values are shown as their text.
  void setText(vb::Value v);
  // SubItems(i) is column i + 1. An index below 1 or past the last column raises 380.
  QString SubItems(int i) const;
  void setSubItems(int i, vb::Value v);
  // The cell shows vb::Format(v, format), a Null as the format gives it (an empty format is
  // none: a Null raises); the text is made when first read, so a fill of thousands of rows
  // formats only the rows shown, sorted or searched.
  void setSubItems(int i, vb::Value v, const QString& format);
  // The cell of a column counted from 0 (0 is the item's text); empty when never written.
  QString text(int column) const;
  // 1-based position in the list as shown.
  int Index() const;
  bool Selected() const;
  void setSelected(bool selected);
  const QIcon& SmallIcon() const { return icon_; }
  void setSmallIcon(const QIcon& icon);
  // Scrolls the row into view (nothing while the list is being updated).
  void EnsureVisible();
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

 private:
  friend class ListView;
  friend class ListModel;
  ListItem(ListView& view, vb::Value&& text, const QIcon& icon);
  // Makes the item a new row with that text, as a fresh one would be.
  void reset(vb::Value&& text, const QIcon& icon);
  void setCell(int column, vb::Value&& v, int format = NoFormat);

  // A cell as it was given, with the format it is to be shown in: its place among the list's
  // formats, or none for the value's own text.
  static constexpr int NoFormat = -1;
  struct Cell {
    vb::Value value;
    int format = NoFormat;
  };

  ListView& view_;
  int row_ = 0;          // its place as last numbered; see ListView::rowOf
  quint64 placed_ = 0;   // when it took its place in a sorted list: rows of equal text keep that order
  // Each cell as it was given; a number, a date or a formatted value becomes its text when
  // first read, so a fill of thousands of rows makes texts only for the rows shown, sorted or
  // searched.
  mutable std::vector<Cell> cells_;
  QIcon icon_;
  QString tag_;
};

class ListView : public QTableView {
  Q_OBJECT
 public:
  explicit ListView(QWidget* parent = nullptr);
  ~ListView() override;

  // The column headers.
  QHeaderView* header() const { return horizontalHeader(); }

  // ---- ColumnHeaders ----
  // A column of the given width in twips; 0 makes it hidden.
  int addColumn(const QString& text, int widthTwips);
  // A column whose width is a share of the width the rows have now beside a vertical bar (0.21
  // of it); 0 makes it hidden.
  int addColumnShare(const QString& text, double share);
  void clearColumns();
  int ColumnCount() const { return static_cast<int>(headers_.size()); }
  QString ColumnText(int index) const;  // 1-based, as ColumnHeaders(i)
  // The width in twips as set (0 for a hidden column).
  int columnWidthTwips(int index) const;

  // ---- ListItems ----
  // Adds a row at the end (or, while the list is sorted, at its place in the order).
  // The first row added to a list without a selected row becomes the selected row.
  ListItem* Add(vb::Value text, const QIcon& smallIcon = {});
  int Count() const { return static_cast<int>(items_.size()); }
  // ListItems(i), 1-based; raises 35600 "Index out of bounds".
  ListItem* Item(int index) const;
  // Removing the selected row selects the row after it, or the one before when it was the last.
  void Remove(int index);
  void Clear();
  // Between these the view is told of the rows once, at EndUpdate, as after a Clear (it shows
  // the top of the list); the numbering, the selection and the search work throughout. A Clear
  // between them keeps the rows it empties for the rows added next: a refill reuses its rows.
  void BeginUpdate();
  void EndUpdate();

  // The selected row, or null when no row is selected.
  ListItem* SelectedItem() const;
  // The selected row; raises 91 when there is none, as reading a field of no row does.
  ListItem& selectedOrRaise() const;
  void setSelectedItem(ListItem* item);

  // ---- sorting ----
  bool Sorted() const { return sorted_; }
  void setSorted(bool sorted);
  // 0 for the item text, i for SubItems(i).
  int SortKey() const { return sortKey_; }
  void setSortKey(int key);
  ListSortOrder SortOrder() const { return sortOrder_; }
  void setSortOrder(ListSortOrder order);
  // What a header click does: reverse the order when the list is sorted by that column already,
  // else sort ascending by it; then the selected row is scrolled into view. 1-based column.
  void SortByColumn(int column);

  // The first row from `start` (1-based) on whose sub-items (or text) match `text`: with
  // lvwWholeWord the cell begins with the text and the text ends where a word of the cell ends;
  // with lvwPartial the cell merely begins with it. Case is ignored; an empty text finds nothing.
  ListItem* FindItem(const QString& text, ListFindWhere where = lvwSubItem, int start = 1,
                     ListFindMatch match = lvwWholeWord) const;
  // The windows' find box: the first row from row 1 with a sub-item that begins with the text as
  // a whole word, selected and scrolled into view; null when there is none.
  ListItem* findAndSelect(const QString& text);
  static bool beginsWith(const QString& cell, const QString& text, ListFindMatch match);

  // The model index of a row's cell (invalid for null), and the row of an index.
  QModelIndex indexOf(const ListItem* item, int column = 0) const;
  ListItem* itemAt(const QModelIndex& index) const;

 signals:
  // The user clicked a row, or moved the selection with the keyboard (not when code selects).
  void ItemClick(platform::ListItem* item);
  // 1-based column; the sort has been done already.
  void ColumnClick(int column);
  void DblClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The keys of a list of rows: Home and End go to the first and the last row, Left and Right
  // scroll the columns.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void changeEvent(QEvent* event) override;
  void updateGeometries() override;

 private:
  friend class ListItem;
  friend class ListModel;
  struct Header {
    QString text;
    int widthTwips;
  };
  using Rows = std::vector<std::unique_ptr<ListItem>>;

  void applyColumns();
  // Every row as high as a line of the list's text, or as the first row's icon when taller.
  void fitRowHeight(const ListItem* first);
  // The viewport's width when the vertical bar shows.
  int shareBase() const;
  int shownColumn() const;
  void cellChanged(ListItem& item, int column);
  int formatPlace(const QString& format);
  void removed(int row);
  // Below 0 when a comes first in the sort order, 0 when they sort equal.
  int order(const ListItem& a, const ListItem& b) const;
  bool lessThan(const ListItem& a, const ListItem& b) const;
  Rows::iterator placeFor(const ListItem& item);
  void resort();
  // Puts rows added or re-keyed during an update at their places in the sorted order.
  void settle() const;
  int rowOf(const ListItem& item) const;

  std::array<int, 2> rowHeights_{};  // a row's height without and with an icon; 0 until measured
  std::vector<Header> headers_;
  double shares_ = 0;  // the sum of the shares of the columns so far
  // In the order shown, once settled; the order and the numbering are brought up to date when
  // first read, hence mutable.
  mutable Rows items_;
  // The rows a Clear during an update emptied, taken again by the rows added before EndUpdate
  // (those left over go then): a refill reuses the rows it emptied.
  Rows spare_;
  std::vector<QString> formats_;  // the formats cells were given, each once
  mutable int numbered_ = 0;      // items_[0, numbered_) know their row
  mutable bool unsettled_ = false;
  std::unique_ptr<ListModel> model_;
  bool updating_ = false;
  bool columnsChanging_ = false;  // the view is being told of columns added or removed
  ListItem* selectedInUpdate_ = nullptr;  // the selection while the view waits for EndUpdate
  quint64 placements_ = 0;
  bool sorted_ = false;
  int sortKey_ = 0;
  ListSortOrder sortOrder_ = lvwAscending;
};

// BeginUpdate while it lives and EndUpdate when it goes, also when the fill raises, so the list
// is never left waiting for an EndUpdate.
class ListUpdate {
 public:
  explicit ListUpdate(ListView& list) : list_(list) { list_.BeginUpdate(); }
  ~ListUpdate() { list_.EndUpdate(); }
  ListUpdate(const ListUpdate&) = delete;
  ListUpdate& operator=(const ListUpdate&) = delete;

 private:
  ListView& list_;
};

}  // namespace platform

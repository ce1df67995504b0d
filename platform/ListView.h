#pragma once
// The list view in report view, numbered the original's way: items 1..n in the order shown;
// an item's text is column 1 and SubItems(1) is column 2, and so on. Columns are added in code,
// with widths in twips or as shares of the list's width; a width of 0 makes a hidden key column.
// A header click sorts by that column's text (a second click on the same column reverses the
// order), and FindItem is the original's whole-word search of the sub-items.
#include "platform/Value.h"

#include <QIcon>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <vector>

namespace platform {

class ListView;

enum ListSortOrder { lvwAscending = 0, lvwDescending = 1 };
enum ListFindWhere { lvwText = 0, lvwSubItem = 1 };
enum ListFindMatch { lvwWholeWord = 0, lvwPartial = 1 };

class ListItem : public QTreeWidgetItem {
 public:
  // The item's text: column 1.
  QString Text() const { return text(0); }
  // Assigning Null raises "Invalid use of Null"; other values are written as their text.
  void setText(const vb::Value& v);
  // SubItems(i) is column i + 1. An index below 1 or past the last column raises 380.
  QString SubItems(int i) const;
  void setSubItems(int i, const vb::Value& v);
  // 1-based position in the list as shown.
  int Index() const;
  bool Selected() const { return isSelected(); }
  void setSelected(bool selected);
  void setSmallIcon(const QIcon& icon) { setIcon(0, icon); }
  void EnsureVisible();
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

 private:
  friend class ListView;
  ListItem() = default;
  ListView* list() const;
  QString tag_;
};

class ListView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit ListView(QWidget* parent = nullptr);

  // ---- ColumnHeaders ----
  // A column of the given width in twips; 0 makes it hidden.
  int addColumn(const QString& text, int widthTwips);
  // A column whose width is a share of the list's width now (0.21 of it); 0 makes it hidden.
  int addColumnShare(const QString& text, double share);
  void clearColumns();
  int ColumnCount() const { return static_cast<int>(headers_.size()); }
  QString ColumnText(int index) const;  // 1-based, as ColumnHeaders(i)
  // The width in twips as set (0 for a hidden column).
  int columnWidthTwips(int index) const;

  // ---- ListItems ----
  // Adds a row at the end (or, while the list is sorted, at its place in the order).
  // The first row added to a list without a selected row becomes the selected row.
  ListItem* Add(const vb::Value& text, const QIcon& smallIcon = {});
  int Count() const { return topLevelItemCount(); }
  // ListItems(i), 1-based; raises 35600 "Index out of bounds".
  ListItem* Item(int index) const;
  void Remove(int index);
  void Clear();

  // The selected row, or null when no row is selected.
  ListItem* SelectedItem() const;
  // The selected row; raises 91 when there is none, as reading a field of no row does.
  ListItem& SelectedOrRaise() const;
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
  static bool beginsWith(const QString& cell, const QString& text, ListFindMatch match);

  // Called by ListItem when a cell changes.
  void cellChanged(ListItem* item, int column);

 signals:
  // The user clicked a row, or moved the selection with the keyboard (not when code selects).
  void ItemClick(platform::ListItem* item);
  // 1-based column; the sort has been done already.
  void ColumnClick(int column);
  void DblClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Header {
    QString text;
    int widthTwips;
  };
  void applyColumns();
  void resort();
  void place(ListItem* item);
  bool lessThan(const ListItem* a, const ListItem* b) const;

  std::vector<Header> headers_;
  bool sorted_ = false;
  int sortKey_ = 0;
  ListSortOrder sortOrder_ = lvwAscending;
};

}  // namespace platform

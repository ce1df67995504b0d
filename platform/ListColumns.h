#pragma once
// A list's columns as one table: each column's caption, width, the field of a row it shows and
// the format it shows it in. One set-up adds the columns, one fill places a row's cells, and the
// cells code reads back are found by their field's name, so a column added or moved is one line
// of the table.
#include "platform/ListView.h"
#include "platform/VbError.h"

#include <QStringList>
#include <span>
#include <string_view>

namespace platform {

// How a cell shows its value: its text (Null as an empty cell), a Format made when the cell is
// first read, or what a function makes of its text.
class CellFormat {
 public:
  constexpr CellFormat() = default;
  // The format must outlive the table (vb::MoneyFormat).
  constexpr CellFormat(const QString& format) : format_(&format) {}
  CellFormat(const QString&&) = delete;
  constexpr CellFormat(QString (*shown)(const QString& text)) : shown_(shown) {}

  // The Format a sub-item is given, to be made when first read; null when it has none.
  const QString* format() const { return format_; }
  // The value as a cell takes it otherwise: formatted or shown at once, a Null or Empty as an
  // empty text, any other value as it is (its text made when first read).
  vb::Value cellValue(vb::Value&& v) const;
  // The text a cell given `v` shows.
  QString text(vb::Value v) const;

 private:
  const QString* format_ = nullptr;
  QString (*shown_)(const QString& text) = nullptr;
};

struct ListColumn {
  const char* caption;
  int widthTwips;      // 0: a hidden key column
  const char* source;  // the row's field it shows
  CellFormat format = {};
};
using ListColumns = std::span<const ListColumn>;

// Replaces the list's columns with the table's.
void setUpColumns(ListView& list, ListColumns columns);

// The fields the table shows, in its order: what a read by name is asked for.
QStringList sources(ListColumns columns);

// The place of the column showing `source`: 0 for the row's text, i for SubItems(i). A table
// without it does not compile (in a constant), or raises "Item not found".
constexpr int columnOf(ListColumns columns, std::string_view source) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (source == columns[i].source) return static_cast<int>(i);
  vb::raiseItemNotFound();
}

// Sets a row's cells by the table: each column's cell shows `valueAt(i)`, the row's value of the
// table's column i, in the column's format; the column `kept` (when there is one) is left as it is.
template <class ValueAt>
void setCells(ListItem& item, ListColumns columns, ValueAt&& valueAt, int kept = -1) {
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (static_cast<int>(i) == kept) continue;
    const CellFormat& f = columns[i].format;
    if (f.format()) item.setSubItems(static_cast<int>(i), valueAt(i), *f.format());
    else item.setSubItems(static_cast<int>(i), f.cellValue(valueAt(i)));
  }
}

// Adds a row to a list set up from the table, its cells set so.
template <class ValueAt>
ListItem* addRow(ListView& list, ListColumns columns, ValueAt&& valueAt) {
  ListItem* item = list.Add(columns[0].format.cellValue(valueAt(std::size_t{0})));
  setCells(*item, columns, valueAt);
  return item;
}

}  // namespace platform

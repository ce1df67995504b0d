/*
 * Makes a cell's shown value from its column's format, and turns a column table into the list's
 * columns and the field names read by name.
 */
#include "platform/ListColumns.h"

#include "platform/Format.h"

namespace platform {

vb::Value CellFormat::cellValue(vb::Value&& v) const {
  if (format_) return vb::Value(vb::Format(v, *format_));
  const bool none = v.isNull() || v.isEmpty();
  // A Null or Empty reaches the function as an empty text.
  if (shown_) return vb::Value(shown_(none ? QString() : v.toText()));
  if (none) return vb::Value(QString());
  return std::move(v);
}

QString CellFormat::text(vb::Value v) const {
  if (format_) return vb::Format(v, *format_);
  return cellValue(std::move(v)).toText();
}

void setUpColumns(ListView& list, ListColumns columns) {
  list.clearColumns();
  for (const ListColumn& c : columns) list.addColumn(QString::fromUtf8(c.caption), c.widthTwips);
}

QStringList sources(ListColumns columns) {
  QStringList names;
  for (const ListColumn& c : columns) names << QString::fromUtf8(c.source);
  return names;
}

}  // namespace platform

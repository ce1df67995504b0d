#pragma once
// A list view's rows as a test compares them: each row's cells, from the item text on, joined by
// "|"; or one column's cells, joined by ",".
#include "platform/ListView.h"

#include <QStringList>

namespace zbtest {

inline QStringList listRows(const platform::ListView& list) {
  QStringList out;
  for (int i = 1; i <= list.Count(); ++i) {
    QStringList cells;
    for (int c = 0; c < list.ColumnCount(); ++c) cells << list.Item(i)->text(c);
    out << cells.join(QLatin1Char('|'));
  }
  return out;
}

inline QString columnCells(const platform::ListView& list, int subItem) {
  QStringList cells;
  for (int i = 1; i <= list.Count(); ++i) cells << list.Item(i)->SubItems(subItem);
  return cells.join(QLatin1Char(','));
}

}  // namespace zbtest

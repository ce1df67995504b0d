#pragma once
// The count of rows written to each table by this program's connections, which TableMark reads.
// Not for use outside store/.
#include <QtGlobal>
#include <cstddef>
#include <sqlite3.h>

namespace store::detail {

// Counts every row the connection inserts, updates or deletes, by the table's name.
void countWrites(sqlite3* db);
// The place of the table's count; tables may share one (a write to either then shows for both).
std::size_t writeSlot(const char* table);
quint64 writesAt(std::size_t slot);
// The rows the update hooks have seen so far, of every table.
quint64 rowsSeen();
// A statement that changed more rows than the hooks saw while it ran (a DELETE without a WHERE
// empties a table without visiting its rows) counts as a write to every table.
void countUnseen(qint64 changed, quint64 seenBefore);
// A change that no hook sees (a restore copies pages, not rows) as a write to every table.
void countWriteToEveryTable();

}  // namespace store::detail

/*
 * Takes and checks marks of a table. A mark holds a weak reference to the connection, the table's
 * write-count slot, and that slot's count at the moment the mark was taken.
 */
#include "store/TableMark.h"

#include "store/Connection.h"
#include "store/TableWrites.h"

namespace store {

TableMark TableMark::of(const Database& db, const char* table) {
  TableMark m;
  m.connection_ = db.connection();
  m.slot_ = detail::writeSlot(table);
  m.writes_ = detail::writesAt(m.slot_);
  return m;
}

bool TableMark::current(const Database& db) const {
  const std::shared_ptr<detail::Connection> mine = connection_.lock();
  // A closed, reopened or replaced connection, or any counted write to the slot since, makes the
  // mark stale.
  return mine && mine->db && db.isOpen() && mine == db.connection() && detail::writesAt(slot_) == writes_;
}

void TableMark::markRead(const Database& db, const char* table, const std::function<void()>& read) {
  *this = TableMark();
  // Taken before the read, so a write made while the read runs leaves the held mark stale rather
  // than missed.
  const TableMark before = of(db, table);
  read();
  *this = before;
}

}  // namespace store

#pragma once
// What tells whether a table's rows may have changed since a moment without a look at the file:
// the connection they were read on (a reopen, a restore or a repair gives another) and the rows
// that every connection of this program has written to the table since, counted by each
// connection's update hook. Unlike a ChangeMark, a write to another table leaves it current; a
// write by another program on the file does not show.
#include "store/Database.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace store {

class TableMark {
 public:
  TableMark() = default;  // current for no database

  static TableMark of(const Database& db, const char* table);
  // Whether `db` is the connection the mark was taken on and no connection of the program has
  // written a row of the table since.
  bool current(const Database& db) const;
  // Runs `read` and then holds the mark taken just before it; holds no mark when `read` raises
  // (the error goes on to the caller).
  void markRead(const Database& db, const char* table, const std::function<void()>& read);

 private:
  std::weak_ptr<detail::Connection> connection_;
  std::size_t slot_ = 0;
  quint64 writes_ = 0;
};

}  // namespace store

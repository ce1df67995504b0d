#pragma once
// What tells whether a database may have changed since a moment: the connection, the rows it
// changed itself (sqlite3_total_changes64) and the commits of every other connection on the file
// (PRAGMA data_version). Two equal marks mean nothing was written in between; a mark taken on
// another connection, or on one that is gone, never equals.
#include "store/Database.h"

#include <functional>
#include <memory>

namespace store {

class ChangeMark {
 public:
  ChangeMark() = default;  // equals no mark

  // Raises as every statement on `db` does (never opened, closed).
  static ChangeMark of(const Database& db);

  bool sameAs(const ChangeMark& other) const;
  // Whether nothing was written on `db`'s file since this mark was taken on it; false when no
  // mark can be taken now.
  bool current(const Database& db) const;
  // Runs `read` and then holds the mark taken just before it, so a write during the read shows
  // as a change; holds no mark when `read` raises (the error goes on to the caller).
  void markRead(const Database& db, const std::function<void()>& read);

 private:
  std::weak_ptr<detail::Connection> connection_;
  qint64 ownChanges_ = -1;
  qint64 otherCommits_ = -1;
};

}  // namespace store

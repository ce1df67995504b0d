#pragma once
// What tells whether a database may have changed since a moment: the connection, the rows it
// changed itself (sqlite3_total_changes64) and the commits of every other connection on the file
// (PRAGMA data_version). Two equal marks mean nothing was written in between; a mark taken on
// another connection, or on one that is gone, never equals. sameFileAs also follows the file
// across the program's reopens of it (modMain::OpenDB replaces its connection often).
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

  // Whether nothing was written on the file between this mark and `later`: taken since on the
  // same connection, or on one Database::open opened on the same file after it while the
  // connection of this mark, still open, showed nothing written since (a reopen, however many
  // times over). A restore or a repair in between (forgetFileCheck) counts as a change.
  bool sameFileAs(const ChangeMark& later) const;
  // The same against the file as `db` shows it now; false when no mark can be taken.
  bool currentOnFile(const Database& db) const;

 private:
  std::weak_ptr<detail::Connection> connection_;
  quint64 serial_ = 0;      // the connection's number in the run; 0 for one Database::open did not open
  quint64 generation_ = 0;  // detail::fileGeneration() when taken
  qint64 ownChanges_ = -1;
  qint64 otherCommits_ = -1;
};

}  // namespace store

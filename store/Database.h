#pragma once
// The database file: one SQLite connection behind a small RAII handle.
//
// A file is opened only when it is this program's database: it must exist (nothing is ever
// created), carry the program's application id and a layout version it knows, hold the tables
// the program needs and pass a quick check, and it and its folder must be writable. A file of an
// older layout then gets this layout's views (store/Schema.h). Every statement is
// prepared, stepped to its end and finalized within one call, so no statement and no read lock
// stays open between calls; with the WAL journal the program's connections then never lock one
// another out.
#include "platform/Value.h"
#include "platform/VbError.h"
#include "store/Convert.h"
#include "store/Schema.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// The data layer's error numbers are the program's one list (platform/VbError.h).
namespace err {
using namespace vb::err;
}  // namespace err

// Values bound to the statement's "?" in order: Null and Empty as NULL, Currency as its
// ten-thousandths, Bool as 1/0, a date as "YYYY-MM-DD[ HH:MM:SS]", bytes as a blob.
using Params = std::vector<vb::Value>;
// Kinds a query declares for result columns by name (case-insensitive); they win over the
// declared type of the column, which computed columns (SQLite keeps none for them) lack.
using Kinds = std::vector<std::pair<QString, Kind>>;

struct Column {
  QString name;      // as the query names it
  QString table;     // the table a plain column comes from; empty for a computed one
  QString origin;    // the column's own name in that table
  QString declType;  // its declared type
  Kind kind = Kind::Auto;  // what its values are read as; Auto: by storage class
};

// All rows of a query, read at once.
struct Result {
  std::vector<Column> columns;
  std::vector<std::vector<vb::Value>> rows;

  int columnIndex(const QString& name) const;  // case-insensitive; -1 when there is none
  // Raises vb::err::ItemNotFound for an unknown column.
  const vb::Value& value(std::size_t row, const QString& column) const;
  std::size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
};

// What Database::open requires of a file; the defaults are the program's own database.
struct SchemaCheck {
  qint32 applicationId = schema::ApplicationId;
  int userVersion = schema::UserVersion;
  // A file of a layout from this one to userVersion is opened; a writing open brings an older
  // one up to date first (schema::bringUpToDate).
  int oldestVersion = schema::OldestVersion;
  QStringList tables = schema::requiredTables();  // tables (or views) that must exist
};

namespace detail {
struct Connection;
}

// The current row of a query read forward (Database::forEachRow), holding the columns asked for
// by name in the order they were named. Valid only inside the callback it is handed to.
class ForwardRow {
 public:
  // The value as Database::query reads a column of that name.
  vb::Value value(std::size_t wanted) const;
  // The value as text without a Value in between: Null as empty text, a number as its digits.
  QString text(std::size_t wanted) const;

 private:
  friend class Database;
  ForwardRow(sqlite3_stmt* st, const std::vector<std::pair<int, Kind>>& places) : st_(st), places_(places) {}
  sqlite3_stmt* st_;
  const std::vector<std::pair<int, Kind>>& places_;  // each wanted column's place and kind
};

// A handle on an open connection. Copies share the connection; it is closed by close() or
// when the last handle and the last record set opened on it are gone.
class Database {
 public:
  Database() = default;  // not open: every use raises err::ObjectNotSet

  // Opens an existing file read-write, never creating it, and brings a file of an older layout
  // up to this one (schema::bringUpToDate). A missing, empty, foreign or damaged file, or one of
  // a newer layout, raises vb::Error with a description that names the file (3024, err::NotADatabase); a
  // file or folder the program cannot write raises vb::err::PermissionDenied naming it. A refused
  // file, its -wal and its -journal are left byte for byte as they were; the one -journal played
  // back first is that of a switch to WAL cut off (store/DatabaseJournal.h).
  static Database open(const QString& path, const SchemaCheck& check = SchemaCheck());

  bool isOpen() const;
  QString path() const;
  // Closes the connection for every handle; record sets opened on it keep the rows they read
  // but can no longer write, seek or requery (err::ObjectInvalid).
  void close();

  // Runs one statement that returns no rows; gives the number of rows it changed.
  int execute(const QString& sql, const Params& params = {}) const;
  // Runs a query and reads all its rows.
  Result query(const QString& sql, const Params& params = {}, const Kinds& kinds = {}) const;
  // The first column of the first row, read as `kind` unless that is Auto; Null when there is
  // no row.
  vb::Value scalar(const QString& sql, const Params& params = {}, Kind kind = Kind::Auto) const;
  // Runs a query and hands its rows to `row` one at a time, forward only, none of them kept:
  // for a list of thousands filled without holding its rows twice. `columns` names the columns
  // the row gives, found by name once (case-insensitive; a missing one raises FieldNotFound).
  // The statement is finalized before the call returns, also when `row` raises.
  void forEachRow(const QString& sql, const Params& params, const QStringList& columns,
                  const std::function<void(const ForwardRow&)>& row, const Kinds& kinds = {}) const;
  qint64 lastInsertRowId() const;

  // For the parts of store/ that need the C API itself (backup, blob I/O).
  sqlite3* handle() const;
  const std::shared_ptr<detail::Connection>& connection() const;

  // Another handle on a connection already open (used inside store/).
  explicit Database(std::shared_ptr<detail::Connection> c) : conn_(std::move(c)) {}

 private:
  detail::Connection& conn() const;
  std::shared_ptr<detail::Connection> conn_;
};

// Reads a query forward into a struct of one member per column, for a list's fill: `fields`
// pairs each column's name with its member. A QString member takes the column's text (Null as
// empty), a vb::Value one its value. `row` is handed the same struct for every row and may take
// its members.
template <class Row, class Member, std::size_t N, class F>
void forEachInto(const Database& db, const QString& sql, const std::pair<QString, Member Row::*> (&fields)[N], F&& row) {
  QStringList columns;
  for (const auto& field : fields) columns << field.first;
  Row cells;
  db.forEachRow(sql, {}, columns, [&](const ForwardRow& r) {
    for (std::size_t i = 0; i < N; ++i) {
      if constexpr (std::is_same_v<Member, QString>)
        cells.*fields[i].second = r.text(i);
      else
        cells.*fields[i].second = r.value(i);
    }
    row(cells);
  });
}

// Several writes as one: committed by commit(), rolled back when it goes out of scope before.
// Nested transactions on the same connection become savepoints.
class Transaction {
 public:
  explicit Transaction(const Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  void rollback() noexcept;
  std::shared_ptr<detail::Connection> conn_;
  int level_ = 0;
  bool done_ = false;
};

// PRAGMA quick_check reads the whole file, so Database::open runs it once per file in a run:
// again only when the file's device, inode, size or modification time differ from what they
// were when it last passed (the program's own checkpoints move that record along).
// Forgets the check recorded for the file at the path: the next open checks it again (after
// the file was put back or repaired).
void forgetFileCheck(const QString& path);
// How many quick_checks have run in this process (for tests).
int quickCheckRuns();

// A table or column name for SQL text: quoted, so names with blanks work.
QString quoteName(const QString& name);

}  // namespace store

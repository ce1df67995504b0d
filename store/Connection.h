#pragma once
// The connection shared by Database handles and the record sets opened on them, and the
// primitives every statement of store/ goes through. Not for use outside store/.
#include "store/Database.h"
#include "store/Table.h"

#include <QHash>
#include <QSet>
#include <mutex>
#include <sqlite3.h>

namespace store::detail {

struct Connection {
  sqlite3* db = nullptr;
  QString path;
  int transactionDepth = 0;
  // Opened by Database::open: the checkpoints it makes itself keep the file's recorded check.
  bool keepsCheck = false;
  // What tells a reopen of the file from a change of it (ChangeMark::sameFileAs), set by
  // Database::open: the connection's number in the run (0: none), its own changes and the other
  // connections' commits as it first saw them, and the states the program's other connections on
  // the file were in at that moment.
  struct Carried {
    quint64 serial;
    qint64 ownChanges;
    qint64 otherCommits;
  };
  quint64 serial = 0;
  qint64 openChanges = 0;
  qint64 openCommits = 0;
  std::vector<Carried> carried;
  // The tables' columns read on this connection (tableInfo), by the name asked for, with the
  // schema they were read under: its schema_version and the run's count of restores and repairs.
  struct HeldTables {
    std::mutex lock;
    qint64 schemaVersion = -1;
    quint64 generation = 0;
    QHash<QString, TableInfo> byName;
  };
  HeldTables tables;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(); }

  // Raises err::ObjectInvalid once the connection was closed.
  sqlite3* handle() const;
  void close() noexcept;
};

// The tables a query reads, found while it is prepared.
struct Access {
  QSet<QString> tables;      // read directly by the query (lower case)
  bool throughView = false;  // some column comes through a view
};

// firstColumn, when not Auto, is the kind of the first result column whatever its name.
Result run(const Connection& c, const QString& sql, const Params& params, const Kinds& kinds,
           Access* access = nullptr, Kind firstColumn = Kind::Auto);
int exec(const Connection& c, const QString& sql, const Params& params = {});
[[noreturn]] void fail(sqlite3* db);
[[noreturn]] void notSet();

// A connection on a file with the given SQLite flags and none of the open checks (the restore's
// target, the integrity check of a file that may be damaged). A failure raises as Database::open
// tells it: an unwritable folder or file named, only corruption called damaged.
std::shared_ptr<Connection> connectRaw(const QString& path, int flags);

// OncePerRun: quick_check only when the file has not passed it in this run as it stands now
// (Database::open). Always: on every open, and nothing is recorded (a copy being checked).
enum class QuickCheck { OncePerRun, Always };

// Opens an existing file with the given SQLite flags (never creating it) and runs the open
// checks on it: the header before SQLite touches the file, then application id, layout
// version, the required tables and quick_check; a writing open then brings a file of an older
// layout up to date. With SQLITE_OPEN_READWRITE a file or folder
// that cannot be written is refused and the connection is switched to WAL. A refused open
// writes nothing: the checks run on a connection that does not checkpoint when it closes, and
// a journal beside the file is looked at through a read-only connection first. Raises as
// Database::open does.
std::shared_ptr<Connection> openChecked(const QString& path, const SchemaCheck& check, int flags,
                                        QuickCheck quick);

// Counts the restores and repairs of the run (forgetFileCheck): a mark taken before one never
// carries over to a connection opened after.
quint64 fileGeneration();
// Database::open's record of a connection it opened (see Connection::carried).
void noteOpened(const std::shared_ptr<Connection>& c);

// A table or column name without the brackets that may enclose it ("[Total Hours]").
QString bareName(const QString& name);
// The place of the column with that name (case-insensitive, brackets allowed); -1 when none.
int columnIndex(const std::vector<Column>& columns, const QString& name);

// How a value is bound and read back.
void bind(sqlite3_stmt* st, int index, const vb::Value& v);
// Only inside Database's reads, which hold the connection's lock around their steps.
vb::Value read(sqlite3_stmt* st, int column, Kind kind);

}  // namespace store::detail

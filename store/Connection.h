#pragma once
// The connection shared by Database handles and the record sets opened on them, and the
// primitives every statement of store/ goes through. Not for use outside store/.
#include "store/Database.h"

#include <QSet>
#include <sqlite3.h>

namespace store::detail {

struct Connection {
  sqlite3* db = nullptr;
  QString path;
  int transactionDepth = 0;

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

// How a value is bound and read back.
void bind(sqlite3_stmt* st, int index, const vb::Value& v);
vb::Value read(sqlite3_stmt* st, int column, Kind kind);

}  // namespace store::detail

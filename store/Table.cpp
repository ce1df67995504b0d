#include "store/Table.h"

#include "platform/VbError.h"
#include "store/Connection.h"

#include <memory>

namespace store {
namespace {

// Column names and converted values of the fields that are to be written.
std::vector<std::pair<QString, vb::Value>> converted(const TableInfo& t, const FieldValues& fields) {
  std::vector<std::pair<QString, vb::Value>> out;
  // Names resolve case-insensitively, and the column's own spelling is what gets written, so
  // "partid" is stored as PartID.
  for (const auto& [name, value] : fields) {
    const int i = t.column(name);
    // An unknown field name raises; no statement is run.
    if (i < 0) vb::raiseFieldNotFound(name);
    const TableColumn& c = t.columns[static_cast<std::size_t>(i)];
    // A value that converts to nothing is dropped here, which is what leaves the column at its
    // default or its current value.
    if (auto v = toColumn(c.kind, value, c.name)) out.emplace_back(c.name, *v);
  }
  return out;
}

// The UPDATE both updateRow and updateRowByRowid write; `where` is already quoted.
int updateWhere(const Database& db, const TableInfo& t, const QString& where, const vb::Value& id,
                const FieldValues& fields) {
  const auto values = converted(t, fields);
  // When every field was dropped there is nothing to SET, so no statement runs and 0 rows are
  // reported.
  if (values.empty()) return 0;
  QStringList sets;
  Params params;
  for (const auto& [name, v] : values) {
    sets << quoteName(name) + QStringLiteral(" = ?");
    params.push_back(v);
  }
  // The row's id binds to the last placeholder, the one in the WHERE clause.
  params.push_back(id);
  return db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                        .arg(quoteName(t.name), sets.join(QStringLiteral(", ")), where),
                    params);
}

}  // namespace

void TableInfo::requireKey() const {
  if (key.isEmpty()) vb::raise(vb::err::Sql, QStringLiteral("The table '%1' has no key.").arg(name));
}

int TableInfo::column(const QString& name) const {
  // The name is compared bare, so a qualified or bracketed spelling still finds its column.
  const QString n = detail::bareName(name);
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name.compare(n, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

namespace {

// The table's columns as the file declares them now.
TableInfo readTableInfo(const Database& db, const QString& bare) {
  const Result obj = db.query(
      QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"),
      {bare});
  if (obj.empty()) vb::raise(vb::err::Sql, QStringLiteral("no such table: %1").arg(bare));
  TableInfo t;
  t.name = obj.rows[0][0].toText();
  const Result cols = db.query(
      QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {t.name});
  int keys = 0;
  for (const auto& row : cols.rows) {
    TableColumn c;
    c.name = row[0].toText();
    c.declType = row[1].toText();
    c.kind = kindOfDeclType(c.declType);
    // pk is the column's place in the primary key, counting from 1, and 0 means no part in it.
    c.primaryKey = row[2].toLong() > 0;
    if (c.primaryKey) {
      ++keys;
      t.key = c.name;
    }
    t.columns.push_back(c);
  }
  // A composite key of two or more columns, like no key at all, gives an empty key, so updateRow
  // refuses the table.
  if (keys != 1) t.key.clear();
  return t;
}

}  // namespace

// A table's columns change only with the schema, so each connection reads them once for the
// schema it sees: SQLite moves schema_version at every change of it by any connection (a restore
// too), and a restore or repair of the run counts as a change besides.
TableInfo tableInfo(const Database& db, const QString& table) {
  const QString bare = detail::bareName(table);
  const qint64 schema = db.scalar(QStringLiteral("PRAGMA schema_version")).toLong();
  const quint64 generation = detail::fileGeneration();
  detail::Connection::HeldTables& held = db.connection()->tables;
  // The held tables belong to the connection, and the lock keeps two threads on it from clearing
  // and filling the map at once.
  const std::lock_guard guard(held.lock);
  // A new schema_version or file generation empties the map, so no description from before a
  // change is handed out.
  if (held.schemaVersion != schema || held.generation != generation) {
    held.byName.clear();
    held.schemaVersion = schema;
    held.generation = generation;
  }
  // The cache is keyed by the bare name, so every spelling of one table shares an entry.
  if (const auto it = held.byName.constFind(bare); it != held.byName.cend()) return *it;
  TableInfo t = readTableInfo(db, bare);
  held.byName.insert(bare, t);
  return t;
}

qint64 insertRow(const Database& db, const QString& table, const FieldValues& fields) {
  return insertRow(db, tableInfo(db, table), fields);
}

qint64 insertRow(const Database& db, const TableInfo& t, const FieldValues& fields) {
  const auto values = converted(t, fields);
  QString sql = QStringLiteral("INSERT INTO %1").arg(quoteName(t.name));
  Params params;
  // All fields dropped still inserts a row, made entirely of defaults.
  if (values.empty()) {
    sql += QStringLiteral(" DEFAULT VALUES");
  } else {
    QStringList names, marks;
    for (const auto& [name, v] : values) {
      names << quoteName(name);
      marks << QStringLiteral("?");
      params.push_back(v);
    }
    sql += QStringLiteral(" (%1) VALUES (%2)").arg(names.join(QStringLiteral(", ")),
                                                   marks.join(QStringLiteral(", ")));
  }
  db.execute(sql, params);
  // The rowid of the row just inserted on this connection, which is the key of a table keyed
  // INTEGER PRIMARY KEY.
  return db.lastInsertRowId();
}

int insertRows(const Database& db, const QString& table, const QStringList& columns,
               const std::vector<std::vector<vb::Value>>& rows) {
  // Columns are resolved once for all rows: {"A","B"} gives INSERT INTO t (A, B) VALUES (?, ?).
  const TableInfo t = tableInfo(db, table);
  std::vector<const TableColumn*> cols;
  QStringList names, marks;
  for (const QString& name : columns) {
    const int i = t.column(name);
    if (i < 0) vb::raiseFieldNotFound(name);
    cols.push_back(&t.columns[static_cast<std::size_t>(i)]);
    names << quoteName(cols.back()->name);
    marks << QStringLiteral("?");
  }
  const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(quoteName(t.name), names.join(QStringLiteral(", ")),
                                  marks.join(QStringLiteral(", ")))
                             .toUtf8();
  // Every row goes into one transaction, so a failure on any row leaves the transaction
  // uncommitted.
  Transaction tx(db);
  sqlite3* h = db.handle();
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(h, sql.constData(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
    detail::fail(h);
  // The statement is finalized on every path, a raise included.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
  for (const auto& row : rows) {
    // A row whose length differs from the column list raises before anything of it is bound.
    if (row.size() != cols.size())
      vb::raise(vb::err::Sql, QStringLiteral("A row has %1 values for %2 columns.")
                                  .arg(row.size())
                                  .arg(cols.size()));
    for (std::size_t i = 0; i < cols.size(); ++i) {
      const auto v = toColumn(cols[i]->kind, row[i], cols[i]->name);
      // Parameters count from 1, and a value that converts to nothing is bound as Null, since the
      // statement names its column.
      detail::bind(st.get(), static_cast<int>(i) + 1, v ? *v : vb::Value::Null());
    }
    if (sqlite3_step(st.get()) != SQLITE_DONE) detail::fail(h);
    // Resetting makes the prepared statement ready for the next row without preparing it again.
    sqlite3_reset(st.get());
  }
  // Finalized before the commit, so no statement of this function is still active when it runs.
  st.reset();
  tx.commit();
  // The count given is the rows passed in, and every one of them was stepped to SQLITE_DONE.
  return static_cast<int>(rows.size());
}

int updateRow(const Database& db, const QString& table, const vb::Value& key,
              const FieldValues& fields) {
  return updateRow(db, tableInfo(db, table), key, fields);
}

int updateRow(const Database& db, const TableInfo& t, const vb::Value& key,
              const FieldValues& fields) {
  // Raises when the table has no single-column key, before any field is converted.
  t.requireKey();
  return updateWhere(db, t, quoteName(t.key), key, fields);
}

int updateRowByRowid(const Database& db, const TableInfo& t, qint64 rowid,
                     const FieldValues& fields) {
  // rowid names the row even in a table without a key column.
  return updateWhere(db, t, QStringLiteral("rowid"), vb::Value(rowid), fields);
}

}  // namespace store

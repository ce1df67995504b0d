#include "store/Schema.h"

#include "platform/VbError.h"
#include "store/Connection.h"
#include "store/Database.h"

namespace store::schema {

const QStringList& requiredTables() {
  static const QStringList tables = {
      QStringLiteral("Customers"),       QStringLiteral("Vendors"),
      QStringLiteral("CompanySetup"),    QStringLiteral("Parts"),
      QStringLiteral("Categories"),      QStringLiteral("StockTrack"),
      QStringLiteral("Workorder Parts"), QStringLiteral("Payments"),
      QStringLiteral("Payment Methods"), QStringLiteral("Workorders"),
      QStringLiteral("Workorder Labor"), QStringLiteral("Employees"),
      QStringLiteral("EmpsTimeTable"),   QStringLiteral("Tax"),
  };
  return tables;
}

// The schema is run whole on a database in memory, which then holds each statement as SQLite
// parsed it: no second reading of SQL here.
QStringList viewStatements() {
  const auto memory = detail::connectRaw(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (sqlite3_exec(memory->db, fileText, nullptr, nullptr, nullptr) != SQLITE_OK) detail::fail(memory->db);
  const Result made = detail::run(
      *memory,
      QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'view' OR (type = 'trigger' AND tbl_name IN "
                     "(SELECT name FROM sqlite_schema WHERE type = 'view')) ORDER BY rowid"),
      {}, {});
  QStringList statements;
  for (const auto& row : made.rows) statements << row[0].toText();
  return statements;
}

void bringUpToDate(const Database& db) {
  const QString version = QStringLiteral("PRAGMA user_version");
  if (db.scalar(version).toLong() == UserVersion) return;
  const QStringList statements = viewStatements();
  Transaction t(db);
  // Another connection may have changed it since the read above.
  const qint64 found = db.scalar(version).toLong();
  if (found == UserVersion) return;
  if (found < OldestVersion || found > UserVersion)
    vb::raise(vb::err::Sql, QStringLiteral("Its data layout became version %1 while it was opened").arg(found));
  for (const auto& row : db.query(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'view'")).rows)
    db.execute(QStringLiteral("DROP VIEW ") + quoteName(row[0].toText()));
  for (const QString& sql : statements) db.execute(sql);
  db.execute(QStringLiteral("PRAGMA user_version = %1").arg(UserVersion));
  t.commit();
}

}  // namespace store::schema

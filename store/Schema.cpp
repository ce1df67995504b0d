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

namespace {

// The views of this layout, each with the statements that make it and its triggers. The schema
// is run whole on a database in memory, which then holds each statement as SQLite parsed it: no
// second reading of SQL here.
struct LayoutViews {
  QStringList names;
  QStringList statements;
};

LayoutViews layoutViews() {
  const auto memory = detail::connectRaw(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (sqlite3_exec(memory->db, fileText, nullptr, nullptr, nullptr) != SQLITE_OK) detail::fail(memory->db);
  const Result made = detail::run(
      *memory,
      QStringLiteral("SELECT type, name, sql FROM sqlite_schema WHERE type = 'view' OR (type = 'trigger' AND "
                     "tbl_name IN (SELECT name FROM sqlite_schema WHERE type = 'view')) ORDER BY rowid"),
      {}, {});
  LayoutViews views;
  for (std::size_t row = 0; row < made.size(); ++row) {
    if (made.value(row, QStringLiteral("type")).toText() == QLatin1String("view"))
      views.names << made.value(row, QStringLiteral("name")).toText();
    views.statements << made.value(row, QStringLiteral("sql")).toText();
  }
  return views;
}

// The views of the layouts before this one. Each is also one of this layout's, as it stands.
const QStringList& earlierLayoutsViews() {
  static const QStringList views = {
      QStringLiteral("Sum Of Payments Query"), QStringLiteral("Parts Totals by Workorder"),
      QStringLiteral("Labor Totals by Workorder"), QStringLiteral("TotalTax"),
      QStringLiteral("Total"), QStringLiteral("StockTotal"),
      QStringLiteral("Emp_Hours"), QStringLiteral("OTime"),
      QStringLiteral("Tax_Query"),
  };
  return views;
}

}  // namespace

QStringList viewStatements() { return layoutViews().statements; }

void bringUpToDate(const Database& db) {
  const QString version = QStringLiteral("PRAGMA user_version");
  if (db.scalar(version).toLong() == UserVersion) return;
  const LayoutViews views = layoutViews();
  const QStringList programs = views.names + earlierLayoutsViews();
  Transaction t(db);
  // Another connection may have changed it since the read above.
  const qint64 found = db.scalar(version).toLong();
  if (found == UserVersion) return;
  if (found < OldestVersion || found > UserVersion)
    vb::raise(vb::err::Sql, QStringLiteral("Its data layout became version %1 while it was opened").arg(found));
  // A view of the user's own (a report of theirs) stays; SQLite's names ignore case.
  const Result held = db.query(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'view'"));
  for (std::size_t row = 0; row < held.size(); ++row) {
    const QString name = held.value(row, QStringLiteral("name")).toText();
    if (programs.contains(name, Qt::CaseInsensitive)) db.execute(QStringLiteral("DROP VIEW ") + quoteName(name));
  }
  for (const QString& sql : views.statements) db.execute(sql);
  db.execute(QStringLiteral("PRAGMA user_version = %1").arg(UserVersion));
  t.commit();
}

}  // namespace store::schema

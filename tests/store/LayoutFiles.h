#pragma once
// Files of the program's layouts as the store tests make and read them: a file of the layout
// before this one (fixtures/db2-version1.sql) with a few rows, the shipped file, and reads of a
// file with the plain C API, outside the code under test.
#include "StoreFixture.h"
#include "support/Files.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <sqlite3.h>

namespace storetest {

// Ann's week of 2.3 h at $18.75, and order 1 at 7.25 % sales tax with three labour lines, two of
// them halves of a cent that the older views counted a cent low: $43.13 + $12.08 + $20.36 =
// $75.57, tax $5.48, total due $81.05. Part 1 sells at $99 trillion.
inline const char* const kRows = R"sql(
INSERT INTO Customers (CustomerID, CompanyName) VALUES (1, 'Acme');
INSERT INTO Employees (EmployeeID, FullName, BillingRate) VALUES (1, 'Ann', 187500);
INSERT INTO EmpsTimeTable (EmployeeID, Mon) VALUES (1, 2.3);
INSERT INTO Workorders (WorkorderID, CustomerID, EmployeeID, SalesTaxRate) VALUES (1, 1, 1, 7.25);
INSERT INTO "Workorder Labor" (WorkorderID, EmployeeID, Comment, BillableHours, BillingRate) VALUES
  (1, 1, 'Wiring', 2.3, 187500), (1, 1, 'Fitting', 0.7, 172500), (1, 1, 'Testing', 4, 50900);
INSERT INTO Parts (PartID, PartName, UnitPrice, UnitsStock) VALUES (1, 'Turbine', 990000000000000000, 10);
)sql";

// A file as the version before this one made it, with the rows, then `change` run on it.
inline void makeOlderFile(const QString& path, const QByteArray& change = {}) {
  const QByteArray schema = zbtest::readFile(QStringLiteral(ZB_TESTS_DIR "/store/fixtures/db2-version1.sql"));
  QVERIFY(schema.contains("PRAGMA user_version = 1;"));
  rawExec(path, schema.constData());
  rawExec(path, kRows);
  if (!change.isEmpty()) rawExec(path, change.constData());
}

// The rows of a query as text ("type:value" cells joined by "|"), read with the plain C API on a
// file no connection holds.
inline QStringList rawRows(const QString& path, const QString& sql) {
  sqlite3* db = nullptr;
  QStringList rows;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return {QStringLiteral("cannot open")};
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
    rows << QString::fromUtf8(sqlite3_errmsg(db));
  while (st && sqlite3_step(st) == SQLITE_ROW) {
    QStringList cells;
    for (int i = 0; i < sqlite3_column_count(st); ++i)
      cells << QString::number(sqlite3_column_type(st, i)) + QLatin1Char(':') +
                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    rows << cells.join(QLatin1Char('|'));
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

inline QString rawValue(const QString& path, const QString& sql) {
  const QStringList rows = rawRows(path, sql);
  return rows.isEmpty() ? QString() : rows.first().section(QLatin1Char(':'), 1);
}

// The views and the triggers on views: what a bringing up to date replaces.
inline QStringList views(const QString& path) {
  return rawRows(path, QStringLiteral("SELECT type, name, sql FROM sqlite_schema WHERE type = 'view' OR "
                                      "(type = 'trigger' AND tbl_name IN (SELECT name FROM sqlite_schema "
                                      "WHERE type = 'view')) ORDER BY type, name"));
}

// Everything else: the tables, their indexes and triggers, and every row of every table.
inline QStringList tablesAndRows(const QString& path) {
  QStringList all = rawRows(path, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE NOT ("
                                                 "type = 'view' OR (type = 'trigger' AND tbl_name IN (SELECT name "
                                                 "FROM sqlite_schema WHERE type = 'view'))) ORDER BY type, name"));
  for (const QString& table :
       rawRows(path, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))) {
    const QString name = table.section(QLatin1Char(':'), 1);
    for (const QString& row : rawRows(path, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name)))
      all << name + QLatin1String(": ") + row;
  }
  return all;
}

inline QString shippedFile() { return QStringLiteral(ZB_PROGRAM_DIR "/ZeltoDat/db2.mdb"); }

}  // namespace storetest

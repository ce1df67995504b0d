#pragma once
// A small database of this program's kind, made in a temporary folder for the store tests:
// the program's application id and version, and a few tables typed as the program types them.
#include "store/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace storetest {

// Its layout version is set apart, from the program's (makeFile).
inline const char* const kSchema = R"sql(
PRAGMA application_id = 1516589908;
CREATE TABLE Orders (
  OrderID INTEGER PRIMARY KEY AUTOINCREMENT,
  Customer TEXT COLLATE NOCASE,
  Quantity LONG DEFAULT 0 CHECK (typeof(Quantity) IN ('integer', 'null')),
  Price CURRENCY DEFAULT 0 CHECK (typeof(Price) IN ('integer', 'null')),
  Rate DOUBLE CHECK (typeof(Rate) IN ('real', 'null')),
  Paid YESNO DEFAULT 0 CHECK (typeof(Paid) IN ('integer', 'null')),
  Received DATETIME CHECK (typeof(Received) IN ('text', 'null')),
  Photo BLOB);
CREATE TABLE Lines (
  LineID INTEGER PRIMARY KEY AUTOINCREMENT,
  OrderID LONG,
  Amount CURRENCY DEFAULT 0);
CREATE VIEW OrderTotals AS
  SELECT o.OrderID, o.Customer, CAST(ROUND(SUM(l.Amount)) AS INTEGER) AS Total
  FROM Orders o JOIN Lines l ON l.OrderID = o.OrderID GROUP BY o.OrderID;
INSERT INTO Orders (Customer, Quantity, Price, Received) VALUES
  ('Acme', 5, 125000, '2024-03-01'), ('Bolt', 2, 9900, '2024-03-02'), ('Cog', 7, 0, NULL);
INSERT INTO Lines (OrderID, Amount) VALUES (1, 100000), (1, 25000), (2, 9900);
)sql";

inline store::SchemaCheck fixtureCheck() {
  store::SchemaCheck c;
  c.tables = {QStringLiteral("Orders"), QStringLiteral("Lines")};
  return c;
}

// Runs SQL on a file with the plain C API (creating it), outside the code under test.
inline void rawExec(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  QVERIFY(sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK);
  char* msg = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  const QString error = QString::fromUtf8(msg ? msg : "");
  sqlite3_free(msg);
  sqlite3_close(db);
  QVERIFY2(rc == SQLITE_OK, qPrintable(error));
}

// A file of kSchema at the program's layout version.
inline void makeFile(const QString& path) {
  rawExec(path, kSchema);
  rawExec(path, QByteArray("PRAGMA user_version = " + QByteArray::number(store::schema::UserVersion)).constData());
}

// Every file of the folder with its bytes and modification time.
inline QMap<QString, QByteArray> snapshot(const QString& dir) {
  QMap<QString, QByteArray> files;
  QDirIterator it(dir, QDir::Files | QDir::Hidden);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    files.insert(QFileInfo(path).fileName(),
                 hash + QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch()));
  }
  return files;
}

struct Fixture {
  QTemporaryDir dir;
  QString path;
  Fixture() : path(dir.filePath(QStringLiteral("db2.mdb"))) { makeFile(path); }
  store::Database open() const { return store::Database::open(path, fixtureCheck()); }
};

}  // namespace storetest

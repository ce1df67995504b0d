/*
 * Sets up the main program for window benchmarks. programFolder makes one filled database folder
 * per key and reuses it for later calls. Program builds a Registry over a folder with MDIForm1 and
 * frmTree loaded. openBare and readForward are the bare SQLite reads the windows are measured
 * against.
 */
#include "support/Program.h"

#include "support/Generator.h"
#include "support/QuietSeams.h"

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace bench {

QString programFolder(int orders, int customers) {
  Sizes s;
  s.orders = orders;
  s.customers = customers;
  return programFolder(s);
}

QString programFolder(const Sizes& s) {
  static QTemporaryDir root;
  static std::map<std::pair<int, int>, QString> made;
  // The key is orders and employees only, so calls differing just in customers get the first
  // folder made.
  const std::pair<int, int> key{s.orders, s.employees};
  if (auto it = made.find(key); it != made.end()) return it->second;
  const QString dir = root.filePath(QStringLiteral("p%1-e%2").arg(s.orders).arg(s.employees));
  QDir().mkpath(dir + QLatin1Char('/') + paths::DataDir);
  const QString file = dir + QLatin1Char('/') + paths::Database;
  if (!copyShippedDatabase(file)) std::fputs("could not copy the shipped database\n", stderr);
  auto db = store::Database::open(file);
  fill(db, makeRows(s));
  db.close();
  made[key] = dir;
  return dir;
}

Program::Program(const QString& dir, bool realClock)
    : registry_(std::make_unique<platform::Registry>(std::make_unique<QuietSeams>(realClock), dir)) {
  registry_->setTitle(QStringLiteral("ZeltoBilling"));
  ::MDIForm1().Load();
  ::frmTree().Load();
}

Program::~Program() {
  registry_.reset();
  // Deletions posted with deleteLater during the teardown run now, without waiting for an event
  // loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void openBare(const char* file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file, &db, SQLITE_OPEN_READWRITE, nullptr);
  for (const char* sql : {"PRAGMA application_id", "PRAGMA user_version", "SELECT name FROM sqlite_schema"})
    readForward(db, sql);
  sqlite3_close(db);
}

std::int64_t readForward(sqlite3* db, const char* sql) { return readForward(db, sql, -1); }

std::int64_t readForward(sqlite3* db, const char* sql, std::int64_t key) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  // A key is bound only when the query has a parameter, so the two-argument form's -1 is never
  // bound.
  if (sqlite3_bind_parameter_count(st) > 0) sqlite3_bind_int64(st, 1, key);
  std::int64_t sum = 0;
  const int n = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < n; ++c) {
      if (sqlite3_column_type(st, c) == SQLITE_TEXT)
        sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                 sqlite3_column_bytes(st, c)).size();
      else
        sum += sqlite3_column_int64(st, c);
    }
  }
  sqlite3_finalize(st);
  return sum;
}

}  // namespace bench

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
  static QTemporaryDir root;
  static std::map<int, QString> made;
  if (auto it = made.find(orders); it != made.end()) return it->second;
  const QString dir = root.filePath(QStringLiteral("p%1").arg(orders));
  QDir().mkpath(dir + QLatin1Char('/') + paths::DataDir);
  const QString file = dir + QLatin1Char('/') + paths::Database;
  Sizes s;
  s.orders = orders;
  s.customers = customers;
  if (!copyShippedDatabase(file)) std::fputs("could not copy the shipped database\n", stderr);
  auto db = store::Database::open(file);
  fill(db, makeRows(s));
  db.close();
  made[orders] = dir;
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
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::int64_t readForward(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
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

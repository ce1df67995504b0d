// The navigation form's table set: opening Workorders as a table set over the set already open,
// choosing the key index and one Seek, on 200,000 orders against 1,000, one after the other in
// each iteration. Nothing is drawn: the program runs offscreen.
#include "support/Generator.h"
#include "support/SideBySide.h"

#include "store/Database.h"
#include "store/Keys.h"
#include "store/Recordset.h"

#include <QTemporaryDir>
#include <cstdio>
#include <map>

namespace {

// One generated file per number of orders, made once per run.
QString sampleFile(int orders) {
  static QTemporaryDir root;
  static std::map<int, QString> made;
  if (auto it = made.find(orders); it != made.end()) return it->second;
  const QString file = root.filePath(QStringLiteral("db2-%1.mdb").arg(orders));
  bench::Sizes s;
  s.orders = orders;
  s.customers = orders / 5;
  if (!bench::copyShippedDatabase(file)) std::fputs("could not copy the shipped database\n", stderr);
  auto db = store::Database::open(file);
  bench::fill(db, bench::makeRows(s));
  db.close();
  made[orders] = file;
  return file;
}

bench::Figures g_figures;

// A file's connection, the table set open on it and the order in its middle.
struct Sample {
  store::Database db;
  QString id;
  store::Recordset rs;
  explicit Sample(int orders) : db(store::Database::open(sampleFile(orders))) {
    id = db.scalar(QStringLiteral("SELECT WorkorderID FROM Workorders ORDER BY WorkorderID LIMIT 1 OFFSET ?"),
                   {qint64(orders / 2)})
             .toText();
    rs = store::Recordset::openTable(db, QStringLiteral("Workorders"));
  }
  // As the form's activation and the node click do it: a new table set replaces the open one,
  // then the order is sought.
  void openAndSeek() {
    rs = store::Recordset::openTable(db, QStringLiteral("Workorders"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), store::keyParam(id));
  }
};

void BM_OpenTableSeek(benchmark::State& state) {
  Sample big(200000), small(1000);
  bench::Figure& f = g_figures.start("openTable + setIndex + Seek, 200000 / 1000 orders", 1.5);
  bench::alternate(state, f, [&big] { big.openAndSeek(); }, [&small] { small.openAndSeek(); });
  if (big.rs.NoMatch() || small.rs.NoMatch()) state.SkipWithError("the order was not found");
}

BENCHMARK(BM_OpenTableSeek)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); }, bench::Drawn::No);
}

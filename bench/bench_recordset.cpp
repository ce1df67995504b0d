// The navigation form's table set: opening Workorders as a table set over the set already open,
// choosing the key index and one Seek, on 200,000 orders against 1,000.
#include "support/Generator.h"

#include "store/Database.h"
#include "store/Keys.h"
#include "store/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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

double g_small = 0, g_big = 0;

// As the form's activation and the node click do it: a new table set replaces the open one,
// then the order in the middle of the file is sought.
void openAndSeek(benchmark::State& state, int orders, double& result) {
  const store::Database db = store::Database::open(sampleFile(orders));
  const QString id = db.scalar(QStringLiteral("SELECT WorkorderID FROM Workorders ORDER BY WorkorderID "
                                              "LIMIT 1 OFFSET ?"),
                               {qint64(orders / 2)})
                         .toText();
  store::Recordset rs = store::Recordset::openTable(db, QStringLiteral("Workorders"));
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    rs = store::Recordset::openTable(db, QStringLiteral("Workorders"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), store::keyParam(id));
    ns += static_cast<double>(t.nsecsElapsed());
  }
  if (rs.NoMatch()) state.SkipWithError("the order was not found");
  // The best of the repetitions: the machine's other load only ever adds.
  const double perCall = ns / static_cast<double>(state.iterations());
  if (result == 0 || perCall < result) result = perCall;
}

void BM_OpenTableSeek1000(benchmark::State& state) { openAndSeek(state, 1000, g_small); }
void BM_OpenTableSeek200000(benchmark::State& state) { openAndSeek(state, 200000, g_big); }

BENCHMARK(BM_OpenTableSeek1000)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_OpenTableSeek200000)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_small > 0)
    std::printf("openTable + setIndex + Seek, 200,000 / 1,000 orders: %.2f (goal: within 1.5); "
                "best %.1f / %.1f us\n",
                g_big / g_small, g_big / 1e3, g_small / 1e3);
  return 0;
}

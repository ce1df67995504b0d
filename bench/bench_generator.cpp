// Filling a copy of the shipped database through the data layer, against a bare loop of
// prepared inserts of the same rows. `bench_generator --write PATH` only writes a sample file.
#include "support/Generator.h"

#include "store/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace {

bench::Sizes sizes() {
  bench::Sizes s;
  if (const char* n = std::getenv("ZB_BENCH_ORDERS")) {
    s.orders = std::atoi(n);
    s.customers = s.orders / 5;
  }
  return s;
}

double g_layer = 0, g_bare = 0;

void BM_FillThroughDataLayer(benchmark::State& state) {
  const auto rows = bench::makeRows(sizes());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("db2.mdb"));
  for (auto _ : state) {
    state.PauseTiming();
    bench::copyShippedDatabase(path);
    auto db = store::Database::open(path);
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    bench::fill(db, rows);
    g_layer += static_cast<double>(t.nsecsElapsed());
  }
}

void BM_FillBareInserts(benchmark::State& state) {
  const auto rows = bench::makeRows(sizes());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("db2.mdb"));
  for (auto _ : state) {
    state.PauseTiming();
    bench::copyShippedDatabase(path);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    bench::fillBare(db, rows);
    g_bare += static_cast<double>(t.nsecsElapsed());
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_FillBareInserts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FillThroughDataLayer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (!bench::copyShippedDatabase(path)) return 1;
    bench::fill(store::Database::open(path), bench::makeRows(sizes()));
    std::printf("wrote %s\n", argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_bare > 0) std::printf("data layer / bare inserts: %.2f (goal: within 2)\n", g_layer / g_bare);
  return 0;
}

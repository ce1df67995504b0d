// Filling a copy of the shipped database through the data layer, against a bare loop of
// prepared inserts of the same rows, one after the other in each iteration (offscreen: nothing is
// drawn). `bench_generator --write PATH` only writes a sample file; ZB_BENCH_ORDERS sets its
// number of orders.
#include "support/Generator.h"
#include "support/SideBySide.h"

#include "store/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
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

bench::Figures g_figures;

// Each iteration fills a fresh copy through the data layer, then another one bare; the copies
// are made untimed.
void BM_FillThroughDataLayer(benchmark::State& state) {
  const auto rows = bench::makeRows(sizes());
  QTemporaryDir dir;
  const QString layerPath = dir.filePath(QStringLiteral("layer.mdb"));
  const QString barePath = dir.filePath(QStringLiteral("bare.mdb"));
  std::optional<store::Database> layer;
  sqlite3* bare = nullptr;
  bench::Figure& f = g_figures.start("sample fill through the data layer / bare prepared inserts", 2);
  bench::alternate(
      state, f, [&] { bench::fill(*layer, rows); }, [&] { bench::fillBare(bare, rows); },
      [&] {
        if (layer) layer->close();
        if (bare) sqlite3_close(bare);
        bench::copyShippedDatabase(layerPath);
        bench::copyShippedDatabase(barePath);
        layer = store::Database::open(layerPath);
        sqlite3_open_v2(barePath.toUtf8().constData(), &bare, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(bare, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
      });
  if (layer) layer->close();
  sqlite3_close(bare);
}

BENCHMARK(BM_FillThroughDataLayer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
    QCoreApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (!bench::copyShippedDatabase(path)) return 1;
    bench::fill(store::Database::open(path), bench::makeRows(sizes()));
    std::printf("wrote %s\n", argv[2]);
    return 0;
  }
  return bench::runWithQt(argc, argv, [] { g_figures.report(); }, bench::Drawn::No);
}

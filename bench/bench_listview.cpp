// The list view's fill: 10,000 rows of 8 text columns read through the data layer and added with
// their sub-items to a hidden, unsorted list between BeginUpdate and EndUpdate, against the same
// query read forward-only with each column into a QString. Reported beside it: the same fill into
// a sorted list, and emptying the list, which a window's rebuild does first.
#include "support/ListSample.h"
#include "support/Run.h"

#include "platform/ListView.h"
#include "store/Database.h"

#include <cstdio>
#include <sqlite3.h>

namespace {

using bench::list::Rows;
using bench::list::Sql;
using bench::list::sample;
using bench::list::setUp;

double g_fill = 0, g_fillSorted = 0, g_read = 0, g_query = 0, g_clear = 0;

void BM_ReadForwardOnly(benchmark::State& state) {
  sqlite3* db = sample().handle();
  bench::Stopwatch w;
  for (auto _ : state) {
    w.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, Sql, -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    qsizetype chars = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < n; ++c) {
        const QString cell = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                               sqlite3_column_bytes(st, c));
        chars += cell.size();
      }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(chars);
    w.stop();
  }
  g_read = w.mean(state);
}

void fillTimed(benchmark::State& state, bool sorted, double& result) {
  const store::Database& db = sample();
  platform::ListView lvw;
  setUp(lvw);
  if (sorted) lvw.SortByColumn(2);  // as after a click on the name's header
  bench::Stopwatch w;
  for (auto _ : state) {
    lvw.Clear();  // each fill starts on an empty list; emptying it is measured on its own below
    w.start();
    bench::list::fill(lvw, db);
    w.stop();
  }
  result = w.mean(state);
  state.counters["rows"] = lvw.Count();
}

void BM_FillListView(benchmark::State& state) { fillTimed(state, false, g_fill); }
void BM_FillSortedListView(benchmark::State& state) { fillTimed(state, true, g_fillSorted); }

// What a window's rebuild adds to the fill: emptying a list of 10,000 rows, which releases
// their 80,000 texts.
void BM_ClearListView(benchmark::State& state) {
  const store::Database& db = sample();
  platform::ListView lvw;
  setUp(lvw);
  bench::Stopwatch w;
  for (auto _ : state) {
    bench::list::fill(lvw, db);
    w.start();
    lvw.Clear();
    w.stop();
  }
  g_clear = w.mean(state);
}

// Where the fill's time goes: the data layer's read alone.
void BM_QueryThroughDataLayer(benchmark::State& state) {
  const store::Database& db = sample();
  bench::Stopwatch w;
  for (auto _ : state) {
    w.start();
    benchmark::DoNotOptimize(db.query(QString::fromLatin1(Sql)));
    w.stop();
  }
  g_query = w.mean(state);
}

BENCHMARK(BM_ReadForwardOnly)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QueryThroughDataLayer)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FillListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FillSortedListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ClearListView)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] {
    if (g_read <= 0) return;
    std::printf("list fill of %d rows / forward-only read: %.2f (goal: within 2)\n", Rows, g_fill / g_read);
    std::printf("  of which the data layer's read / forward-only read: %.2f\n", g_query / g_read);
    std::printf("the same fill into a list sorted by a column / forward-only read: %.2f (reported)\n",
                g_fillSorted / g_read);
    std::printf("emptying the list / forward-only read: %.2f (reported)\n", g_clear / g_read);
  });
}

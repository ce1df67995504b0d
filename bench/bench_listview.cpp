// The list view's fill: 10,000 rows of 8 text columns read through the data layer and added with
// their sub-items to a hidden, unsorted list between BeginUpdate and EndUpdate, against the same
// query read forward-only with each column into a QString, one after the other in each
// iteration. Reported beside it, against the same read: the same fill into a sorted list,
// emptying the list (which a window's rebuild does first), and the data layer's read alone.
// Nothing is drawn: the program runs offscreen.
#include "support/ListSample.h"
#include "support/SideBySide.h"

#include "platform/ListView.h"
#include "store/Database.h"

#include <sqlite3.h>

namespace {

using bench::list::Sql;
using bench::list::sample;
using bench::list::setUp;

bench::Figures g_figures;

void readForwardOnly() {
  sqlite3* db = sample().handle();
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
}

// Each fill starts on an empty list, emptied untimed.
void fillAgainstRead(benchmark::State& state, const std::string& name, double bound, bool sorted) {
  const store::Database& db = sample();
  platform::ListView lvw;
  setUp(lvw);
  if (sorted) lvw.SortByColumn(2);  // as after a click on the name's header
  bench::Figure& f = g_figures.start(name, bound);
  bench::alternate(
      state, f, [&] { bench::list::fill(lvw, db); }, readForwardOnly, [&] { lvw.Clear(); });
  state.counters["rows"] = lvw.Count();
}

void BM_FillListView(benchmark::State& state) {
  fillAgainstRead(state, "list view fill, 10000 rows, hidden / forward read", 2, false);
}
void BM_FillSortedListView(benchmark::State& state) {
  fillAgainstRead(state, "  the same into a list sorted by a column / forward read", 0, true);
}

// Emptying a list of 10,000 rows, which releases their 80,000 texts.
void BM_ClearListView(benchmark::State& state) {
  const store::Database& db = sample();
  platform::ListView lvw;
  setUp(lvw);
  bench::Figure& f = g_figures.start("  emptying the list / forward read", 0);
  bench::alternate(
      state, f, [&] { lvw.Clear(); }, readForwardOnly, [&] { bench::list::fill(lvw, db); });
}

// Where the fill's time goes: the data layer's read alone.
void BM_QueryThroughDataLayer(benchmark::State& state) {
  const store::Database& db = sample();
  bench::Figure& f = g_figures.start("  the data layer's read alone / forward read", 0);
  bench::alternate(
      state, f, [&] { benchmark::DoNotOptimize(db.query(QString::fromLatin1(Sql))); }, readForwardOnly);
}

BENCHMARK(BM_FillListView)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_FillSortedListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ClearListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QueryThroughDataLayer)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); }, bench::Drawn::No);
}

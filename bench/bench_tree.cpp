// The navigation form on a large file, the frame shown: where a rebuild's time goes (emptying the
// tree, the data layer's reads, a rebuild with nothing written), each against the bare read of
// the columns the rebuild reads on the same connection; one order click, to idle, at 50,000
// orders against 1,000 (two programs cannot run at once: timed in turns of the two); and at 100,000
// orders the form's activation with nothing written against one order click, and the share of
// the activation's table set. (The rebuild after a write, and the order progress box, are in
// bench_waits.)
#include "support/Program.h"
#include "support/SideBySide.h"

#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/OrderTotals.h"
#include "store/Recordset.h"

#include <cstdint>
#include <utility>
#include <sqlite3.h>

namespace {

using bench::Program;
using bench::programFolder;

bench::Figures g_figures;

void readTreeRows() {
  sqlite3* db = modMain::MainDB().handle();
  benchmark::DoNotOptimize(bench::readForward(db, "SELECT CustomerID, CompanyName FROM Customers ORDER BY CustomerID"));
  benchmark::DoNotOptimize(bench::readForward(db, "SELECT WorkorderID, CustomerID FROM Workorders ORDER BY WorkorderID"));
}

// The frame shown on a file of that size, the events run at each yield.
struct Shown {
  Program program;
  explicit Shown(int orders) : program(programFolder(orders, orders / 5), false, true) {
    ::MDIForm1().Show();
    bench::untilShown(::frmTree().TvwCustomer.get());
  }
};

// Emptying a tree of 60,000 nodes, which each rebuild does first; the tree rebuilt untimed.
void BM_TreeClear(benchmark::State& state) {
  Shown shown(50000);
  bench::Figure& f = g_figures.start("emptying the tree, 50000 orders / bare read", 0);
  bench::alternate(
      state, f, [] { ::frmTree().TvwCustomer->Clear(); }, readTreeRows,
      [] {
        modMain::MainDB().execute(QStringLiteral("UPDATE Customers SET CompanyName = CompanyName WHERE CustomerID = 1"));
        ::frmTree().UpdateTree();
      });
}

// The two reads through the data layer, as the rebuild reads them: forward, each value made.
void BM_TreeQueriesThroughDataLayer(benchmark::State& state) {
  Shown shown(50000);
  bench::Figure& f = g_figures.start("the tree's reads through the data layer, 50000 orders / bare read", 0);
  bench::alternate(
      state, f,
      [] {
        std::int64_t sum = 0;
        store::orders::forEachCustomer(modMain::MainDB(), [&sum](const store::ForwardRow& row) {
          sum += row.value(0).toLong() + row.text(1).size();
        });
        store::orders::forEachWorkorder(modMain::MainDB(), [&sum](const store::ForwardRow& row) {
          sum += row.value(0).toLong() + row.value(1).toLong();
        });
        benchmark::DoNotOptimize(sum);
      },
      readTreeRows);
}

// Nothing written since the last rebuild: the nodes stay.
void BM_UpdateTreeUnchanged(benchmark::State& state) {
  Shown shown(50000);
  ::frmTree().UpdateTree();
  bench::Figure& f = g_figures.start("UpdateTree with nothing written, shown, to idle, 50000 orders / bare read", 0);
  bench::alternate(
      state, f,
      [] {
        ::frmTree().UpdateTree();
        bench::toIdle();
      },
      readTreeRows);
}

// Two neighbouring orders in the middle of the file, with their parts, labour and payment lines.
// A click alternates between them: the form holds an order's reads until a write or another
// order, and a click is on another order.
std::pair<QString, QString> middleOrders(int orders) {
  const store::Result r = modMain::MainDB().query(
      QStringLiteral("SELECT WorkorderID FROM Workorders ORDER BY WorkorderID LIMIT 2 OFFSET ?"), {qint64(orders / 2)});
  return {r.rows[0][0].toText(), r.rows[1][0].toText()};
}

// A click on the other of the two orders, to idle.
void clickTheOther(const std::pair<QString, QString>& ids, bool& onFirst) {
  onFirst = !onFirst;
  bench::selectOrder(onFirst ? ids.first : ids.second);
  bench::toIdle();
}

// A turn of order clicks on a file of that size.
void orderClicks(int orders, int iterations, bench::Times& out) {
  Shown shown(orders);
  const auto ids = middleOrders(orders);
  bool onFirst = false;
  clickTheOther(ids, onFirst);
  bench::timeEach(iterations, out, [&] { clickTheOther(ids, onFirst); });
}

void BM_OrderClick(benchmark::State& state) {
  bench::inTurns(state, g_figures.start("one order click, shown, to idle, 50000 orders / 1000 orders (in turns)", 1.5),
                 10, [](int iterations, bench::Times& out) { orderClicks(1000, iterations, out); },
                 [](int iterations, bench::Times& out) { orderClicks(50000, iterations, out); });
}

// The form activated again with nothing written since, against one order click on the same
// file; and the activation's first step alone, its table set over Workorders.
void activationAgainstClick(benchmark::State& state, const std::string& name, double bound, bool tableSetOnly) {
  Shown shown(100000);
  auto& tree = ::frmTree();
  const auto ids = middleOrders(100000);
  bool onFirst = false;
  clickTheOther(ids, onFirst);
  tree.runActivate();
  bench::toIdle();
  store::Recordset rs;
  bench::Figure& f = g_figures.start(name, bound);
  bench::alternate(
      state, f,
      [&] {
        if (tableSetOnly) {
          rs = store::Recordset::openTable(modMain::MainDB(), QStringLiteral("Workorders"));
          return;
        }
        tree.runActivate();
        bench::toIdle();
      },
      [&] { clickTheOther(ids, onFirst); });
  state.counters["nodes"] = tree.TvwCustomer->Count();
}

void BM_FormActivateUnchanged(benchmark::State& state) {
  activationAgainstClick(state, "frmTree activation with nothing written, to idle, 100000 orders / one order click", 3,
                         false);
}
void BM_ActivateTableSet(benchmark::State& state) {
  activationAgainstClick(state, "  its Workorders table set / one order click", 0, true);
}

BENCHMARK(BM_TreeClear)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TreeQueriesThroughDataLayer)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UpdateTreeUnchanged)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OrderClick)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FormActivateUnchanged)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ActivateTableSet)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); });
}

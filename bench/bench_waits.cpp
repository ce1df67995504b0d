// What a large business waits for, each against its floor timed in the same iteration, one
// after the other, so both meet the same load of the machine: the tree's rebuild after one
// written row against the bare read of the columns it reads (hidden, and shown to idle), with
// its cost per order at each size beside the read's; the order and customer boxes' 100 steps,
// shown to idle, against 100 of their waits, and the whole customer save at 200,000 orders, its box
// included, against the same waits; and the order row's refill against its queries. (The orders
// window's opening is in bench_customers.)
// Every figure is the median of the iterations' ratios, with their min and max, on the thread's
// CPU clock and on the wall clock.
#include "support/Program.h"
#include "support/QuietSeams.h"
#include "support/Run.h"
#include "support/SideBySide.h"

#include "orders/frmProgress.h"
#include "orders/frmWorkorders.h"
#include "platform/Clock.h"
#include "records/frmCustProg.h"
#include "records/frmCustomers.h"
#include "shell/MDIForm1.h"
#include "shell/TimedBox.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/Keys.h"
#include "store/OrderTotals.h"

#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using bench::Program;
using bench::programFolder;
using bench::toIdle;
using bench::untilShown;

bench::Figures g_figures;
// The rebuild's and the bare read's CPU time per order (ns), by number of orders.
std::map<int, std::pair<double, double>> g_perOrder;

// One row written on the program's connection, so the tree cannot keep its nodes.
void writeOneRow() {
  modMain::MainDB().execute(QStringLiteral("UPDATE Customers SET CompanyName = CompanyName WHERE CustomerID = 1"));
}

// The columns the rebuild reads, read bare on the program's connection.
void readTreeRows() {
  sqlite3* db = modMain::MainDB().handle();
  benchmark::DoNotOptimize(bench::readForward(db, "SELECT CustomerID, CompanyName FROM Customers ORDER BY CustomerID"));
  benchmark::DoNotOptimize(bench::readForward(db, "SELECT WorkorderID, CustomerID FROM Workorders ORDER BY WorkorderID"));
}

// frmTree.UpdateTree after one written row, the tree hidden (the frame loaded, never shown).
void BM_UpdateTreeHidden(benchmark::State& state) {
  const int orders = static_cast<int>(state.range(0));
  Program program(programFolder(orders, orders / 5));
  ::frmTree().UpdateTree();
  bench::Figure& f = g_figures.start("UpdateTree hidden, " + std::to_string(orders) + " orders / bare read", 2.5);
  bench::alternate(state, f, [] { ::frmTree().UpdateTree(); }, readTreeRows, writeOneRow);
  g_perOrder[orders] = {1e6 * bench::median(f.subjectMs) / orders, 1e6 * bench::median(f.floorMs) / orders};
  state.counters["nodes"] = ::frmTree().TvwCustomer->Count();
}

// The same with the frame shown, the events run to idle after the rebuild.
void BM_UpdateTreeShown(benchmark::State& state) {
  const int orders = static_cast<int>(state.range(0));
  Program program(programFolder(orders, orders / 5), false, true);
  ::MDIForm1().Show();
  untilShown(::frmTree().TvwCustomer.get());
  bench::Figure& f = g_figures.start("UpdateTree shown, to idle, " + std::to_string(orders) + " orders / bare read", 0);
  bench::alternate(
      state, f,
      [] {
        ::frmTree().UpdateTree();
        toIdle();
      },
      readTreeRows, writeOneRow);
  state.counters["nodes"] = ::frmTree().TvwCustomer->Count();
  state.counters["visible"] = ::frmTree().TvwCustomer->isVisible() ? 1 : 0;
}

BENCHMARK(BM_UpdateTreeHidden)->Arg(1000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_UpdateTreeShown)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(15);

// What a box's 100 steps cannot go below: 100 of its waits on the same clock.
void boxWaits(std::uint32_t waitMs) {
  for (int step = 0; step < shell::TimedBox::Steps; ++step) platform::Wait(waitMs);
}

// The box's count from its show to idle against 100 of its waits.
void boxAgainstWaits(benchmark::State& state, const std::string& name, shell::TimedBox& box) {
  bench::Figure& f = g_figures.start(name, 1.3);
  f.byWall = true;  // its floor is a wait on the clock
  const std::uint32_t wait = box.waitMs();
  bench::alternate(
      state, f,
      [&box] {
        box.Show();
        toIdle();
      },
      [wait] { boxWaits(wait); });
}

// The order box over the orders window, shown on the last order (one with an amount), the frame
// shown and every yield running the events to idle.
void BM_OrderProgressBox(benchmark::State& state) {
  Program program(programFolder(50000, 10000), true, true);
  ::MDIForm1().Show();
  auto& tree = ::frmTree();
  const QString id = modMain::MainDB().scalar(QStringLiteral("SELECT MAX(WorkorderID) FROM Workorders")).toText();
  bench::selectOrder(id);
  ::frmWorkorders().Show();
  untilShown(::frmWorkorders().windowIfLoaded());
  state.counters["amount shown"] = tree.Label18->text().isEmpty() ? 0 : 1;
  boxAgainstWaits(state, "frmProgress, 100 steps over the orders window, shown, to idle / 100 x its waits", ::frmProgress());
}
BENCHMARK(BM_OrderProgressBox)->Unit(benchmark::kMillisecond)->Iterations(9);

// The customer box at 10,000 customers and 50,000 orders as a save in the customers window shows
// it: the frame and the customers window shown, the orders window loaded hidden (as the box's
// picker refresh leaves it), every yield running the events to idle.
void BM_CustomerProgressBox(benchmark::State& state) {
  Program program(programFolder(50000, 10000), true, true);
  ::MDIForm1().Show();
  ::frmCustomers().Show();
  ::frmWorkorders().Load();
  untilShown(::frmCustomers().windowIfLoaded());
  state.counters["orders window shown"] = ::frmWorkorders().windowIfLoaded()->isVisible() ? 1 : 0;
  boxAgainstWaits(state, "frmCustProg, 100 steps, shown, to idle, orders window hidden / 100 x its waits", ::frmCustProg());
}
BENCHMARK(BM_CustomerProgressBox)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole customer save at 200,000 orders (40,000 customers) as the user waits for it: the frame
// and the customers window shown, the orders window loaded hidden, one customer put in edit and
// its city changed untimed; then "&Save" from the click until its box has counted and the events
// have run to idle, against 100 of the box's waits.
void BM_CustomerSave(benchmark::State& state) {
  const int orders = 200000;
  Program program(programFolder(orders, orders / 5), true, true);
  ::MDIForm1().Show();
  auto& customers = ::frmCustomers();
  customers.Show();
  ::frmWorkorders().Load();
  untilShown(customers.windowIfLoaded());
  bench::Figure& f = g_figures.start("whole customer save, shown, to idle, 200000 orders / 100 x its box's waits", 1.3);
  f.byWall = true;  // its floor is a wait on the clock
  const std::uint32_t wait = ::frmCustProg().waitMs();
  int edits = 0;
  bench::alternate(
      state, f,
      [&customers] {
        customers.cmdSave_Click();
        toIdle();
      },
      [wait] { boxWaits(wait); },
      [&customers, &edits] {
        customers.cmdUpdate_Click();
        customers.txtCity->setText(QStringLiteral("City %1").arg(++edits));
        toIdle();
      });
  state.counters["saved"] = customers.unsaved ? 0 : 1;
  state.counters["customers"] = customers.lvwCustomer->Count();
}
BENCHMARK(BM_CustomerSave)->Unit(benchmark::kMillisecond)->Iterations(5);

// The navigation form's order row filled again on the shown frame, to idle, on an order with an
// amount, after one row written (the form holds the row it read until a write), against its
// queries as the program runs them; and the same after a Clear, the fill from empty that every
// refill was before.
void orderRowAgainstItsQueries(benchmark::State& state, const std::string& name, bool fromEmpty) {
  Program program(programFolder(50000, 10000), false, true);
  ::MDIForm1().Show();
  const QString id = modMain::MainDB().scalar(QStringLiteral("SELECT MAX(WorkorderID) FROM Workorders")).toText();
  bench::selectOrder(id);
  untilShown(::frmTree().LvwOrders.get());
  const vb::Value key = store::keyParam(id);
  bench::Figure& f = g_figures.start(name, 1.3);
  bench::alternate(
      state, f,
      [fromEmpty] {
        if (fromEmpty) ::frmTree().LvwOrders->Clear();
        ::frmTree().FillListView();
        toIdle();
      },
      [key] {
        const store::Database& db = modMain::MainDB();
        store::Result r = store::orders::rowWithPayments(db, key);
        if (r.empty()) r = store::orders::rowWithoutPayments(db, key);
        benchmark::DoNotOptimize(r.size());
      },
      writeOneRow);
  state.counters["rows"] = ::frmTree().LvwOrders->Count();
}
void BM_OrderRowRefill(benchmark::State& state) {
  orderRowAgainstItsQueries(state, "frmTree.FillListView shown, to idle / its queries", false);
}
void BM_OrderRowFillFromEmpty(benchmark::State& state) {
  orderRowAgainstItsQueries(state, "frmTree.FillListView after a Clear, shown, to idle / its queries", true);
}
BENCHMARK(BM_OrderRowRefill)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OrderRowFillFromEmpty)->Unit(benchmark::kMillisecond)->Iterations(50);

void report() {
  g_figures.report();
  // The node store's growth beside the read's: per order at each size, and from the smallest
  // to the largest the rebuild's growth over the read's.
  for (const auto& [orders, cost] : g_perOrder)
    std::printf("UpdateTree hidden, %d orders: %.3f us CPU per order; the bare read %.3f us\n", orders, cost.first / 1e3,
                cost.second / 1e3);
  if (g_perOrder.size() >= 2) {
    const auto& [small, big] = std::pair{g_perOrder.begin()->second, g_perOrder.rbegin()->second};
    const double growth = (big.first / small.first) / (big.second / small.second);
    std::printf("FIGURE\tUpdateTree cost per order, growth %d to %d orders / the bare read's growth\t1.5\t%.2f\t%.2f\t%.2f\t0\t0\t0\t1\tCPU\n",
                g_perOrder.begin()->first, g_perOrder.rbegin()->first, growth, growth, growth);
  }
}

}  // namespace

int main(int argc, char** argv) { return bench::runWithQt(argc, argv, report); }

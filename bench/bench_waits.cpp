// What a large business waits for, each against its floor timed in the same iteration, one
// after the other, so both meet the same load of the machine: the tree's rebuild after one
// written row against the bare read of its two queries, the order and customer boxes' 100 steps
// against 100 of their waits, the order row's refill against its queries, and the orders
// window's load against the read of one order and its pickers' rows.
// Every figure is the median of the iterations' ratios, with their min and max, on the wall
// clock and on the thread's CPU clock.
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

#include <QComboBox>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using bench::Program;
using bench::programFolder;
using bench::toIdle;

bench::Figures g_figures;

// One row written on the program's connection, so the tree cannot keep its nodes.
void writeOneRow() {
  modMain::MainDB().execute(QStringLiteral("UPDATE Customers SET CompanyName = CompanyName WHERE CustomerID = 1"));
}

void readTreeRows() {
  sqlite3* db = modMain::MainDB().handle();
  benchmark::DoNotOptimize(bench::readForward(db, "SELECT CustomerID, CompanyName FROM Customers ORDER BY CustomerID"));
  benchmark::DoNotOptimize(bench::readForward(
      db, "SELECT WorkorderID, CustomerID, PurchaseOrderNumber FROM Workorders ORDER BY WorkorderID"));
}

// frmTree.UpdateTree after one written row, the tree hidden (the frame loaded, never shown).
void BM_UpdateTreeHidden(benchmark::State& state) {
  const int orders = static_cast<int>(state.range(0));
  Program program(programFolder(orders, orders / 5));
  ::frmTree().UpdateTree();
  bench::Figure& f = g_figures.start("UpdateTree hidden, " + std::to_string(orders) + " orders / bare read", 2.5);
  bench::alternate(state, f, [] { ::frmTree().UpdateTree(); }, readTreeRows, writeOneRow);
  state.counters["nodes"] = ::frmTree().TvwCustomer->Count();
}

// The same with the frame shown, the events run to idle after the rebuild.
void BM_UpdateTreeShown(benchmark::State& state) {
  const int orders = static_cast<int>(state.range(0));
  Program program(programFolder(orders, orders / 5), false, true);
  ::MDIForm1().Show();
  toIdle();
  bench::Figure& f = g_figures.start("UpdateTree shown, to idle, " + std::to_string(orders) + " orders / bare read", 3);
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
  toIdle();
  state.counters["amount shown"] = tree.Label18->text().isEmpty() ? 0 : 1;
  boxAgainstWaits(state, "frmProgress, 100 steps over the orders window / 100 x its waits", ::frmProgress());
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
  toIdle();
  state.counters["orders window shown"] = ::frmWorkorders().windowIfLoaded()->isVisible() ? 1 : 0;
  boxAgainstWaits(state, "frmCustProg, 100 steps, orders window hidden / 100 x its waits", ::frmCustProg());
}
BENCHMARK(BM_CustomerProgressBox)->Unit(benchmark::kMillisecond)->Iterations(5);

// The navigation form's order row filled again on the shown frame, to idle, on an order with an
// amount, against its queries as the program runs them; and the same after a Clear, the fill
// from empty that every refill was before.
void orderRowAgainstItsQueries(benchmark::State& state, const std::string& name, bool fromEmpty) {
  Program program(programFolder(50000, 10000), false, true);
  ::MDIForm1().Show();
  const QString id = modMain::MainDB().scalar(QStringLiteral("SELECT MAX(WorkorderID) FROM Workorders")).toText();
  bench::selectOrder(id);
  toIdle();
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
      });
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

// Reads the picker's rows forward only and adds each name (column 1) to the box.
void fillCombo(sqlite3* db, const char* sql, QComboBox& box) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
    box.addItem(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                  sqlite3_column_bytes(st, 1)));
  }
  sqlite3_finalize(st);
}

// The orders window opened on the order in the middle of 200,000, from closed to idle, against
// the forward read of that order and of its two pickers' rows into two hidden combo boxes.
void BM_OrdersWindowLoad(benchmark::State& state) {
  const int orders = 200000;
  Program program(programFolder(orders, orders / 5), false, true);
  ::MDIForm1().Show();
  const qint64 id = modMain::MainDB()
                        .scalar(QStringLiteral("SELECT WorkorderID FROM Workorders ORDER BY WorkorderID "
                                               "LIMIT 1 OFFSET ?"),
                                {qint64(orders / 2)})
                        .toLong();
  bench::selectOrder(QString::number(id));
  toIdle();
  sqlite3* db = modMain::MainDB().handle();
  bench::Figure& f = g_figures.start("orders window load to idle, 200000 orders / one order and two pickers", 1.5);
  bench::alternate(
      state, f,
      [] {
        ::frmWorkorders().Show();
        toIdle();
      },
      [db, id] {
        benchmark::DoNotOptimize(bench::readForward(db, "SELECT * FROM Workorders WHERE WorkorderID = ?", id));
        QComboBox customers, employees;
        fillCombo(db, "SELECT CustomerID, CompanyName FROM Customers ORDER BY CustomerID", customers);
        fillCombo(db, "SELECT EmployeeID, FullName FROM Employees ORDER BY EmployeeID", employees);
        benchmark::DoNotOptimize(customers.count() + employees.count());
      },
      [] {
        ::frmWorkorders().Unload();
        toIdle();
      });
  state.counters["order shown"] = ::frmWorkorders().Text2->text().isEmpty() ? 0 : 1;
}
BENCHMARK(BM_OrdersWindowLoad)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) { return bench::runWithQt(argc, argv, [] { g_figures.report(); }); }

// The navigation form on a large file: one tree rebuild against a forward-only read of the same
// queries on the same connection, one order click on 50,000 orders against 1,000, the order
// progress box's 100 steps, each refreshing the form, against 100 x (wait + 1 ms), and on
// 100,000 orders the form's activation with nothing written since the last against one order
// click (with the share of the activation's table set).
#include "support/Program.h"

#include "orders/frmProgress.h"
#include "orders/frmWorkorders.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Seams.h"
#include "shell/MDIForm1.h"
#include "shell/TimedBox.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/OrderTotals.h"
#include "store/Recordset.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

using bench::Program;
using bench::programFolder;
using bench::readForward;

double g_activate = 0, g_activateTable = 0, g_clickLarge = 0, g_treeKept = 0, g_treeKeptLarge = 0;
double g_progress = 0, g_progressWaits = 0, g_tree = 0, g_treeClear = 0, g_treeLayer = 0, g_treeBase = 0, g_clickBig = 0, g_clickSmall = 0;

// A full rebuild: a write before each one, so that the tree cannot keep its nodes.
void BM_UpdateTree(benchmark::State& state) {
  Program program(programFolder(50000, 10000));
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    modMain::MainDB().execute(QStringLiteral("UPDATE Customers SET CompanyName = CompanyName WHERE CustomerID = 1"));
    state.ResumeTiming();
    t.start();
    ::frmTree().UpdateTree();
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_tree = ns / static_cast<double>(state.iterations());
  state.counters["nodes"] = ::frmTree().TvwCustomer->Count();
}

// Nothing written since the last rebuild: the nodes stay.
void updateTreeUnchanged(benchmark::State& state, int orders, int customers, double& result) {
  Program program(programFolder(orders, customers));
  ::frmTree().UpdateTree();
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    ::frmTree().UpdateTree();
    ns += static_cast<double>(t.nsecsElapsed());
  }
  result = ns / static_cast<double>(state.iterations());
}
void BM_UpdateTreeUnchanged(benchmark::State& state) { updateTreeUnchanged(state, 50000, 10000, g_treeKept); }
// What the activation does besides its table set, on the file of the activation case.
void BM_UpdateTreeUnchanged100000(benchmark::State& state) {
  updateTreeUnchanged(state, 100000, 20000, g_treeKeptLarge);
}

// Where the rebuild's time goes: emptying a tree of 60,000 nodes, which each rebuild does first.
void BM_TreeClear(benchmark::State& state) {
  Program program(programFolder(50000, 10000));
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ::frmTree().UpdateTree();
    state.ResumeTiming();
    t.start();
    ::frmTree().TvwCustomer->Clear();
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_treeClear = ns / static_cast<double>(state.iterations());
}

void BM_TreeQueriesForwardOnly(benchmark::State& state) {
  Program program(programFolder(50000, 10000));
  sqlite3* db = modMain::MainDB().handle();
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    benchmark::DoNotOptimize(readForward(db, "SELECT CustomerID, CompanyName FROM Customers ORDER BY CustomerID"));
    benchmark::DoNotOptimize(readForward(
        db, "SELECT WorkorderID, CustomerID, PurchaseOrderNumber FROM Workorders ORDER BY WorkorderID"));
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_treeBase = ns / static_cast<double>(state.iterations());
}

// Where the rebuild's time goes: the two reads through the data layer, without the tree.
void BM_TreeQueriesThroughDataLayer(benchmark::State& state) {
  Program program(programFolder(50000, 10000));
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    // Read as the rebuild reads them: forward, each value made.
    std::int64_t sum = 0;
    store::orders::customers(modMain::MainDB(), [&sum](const store::ForwardRow& row) {
      sum += row.value(0).toLong() + row.text(1).size();
    });
    store::orders::workorders(modMain::MainDB(), [&sum](const store::ForwardRow& row) {
      sum += row.value(0).toLong() + row.value(1).toLong();
    });
    benchmark::DoNotOptimize(sum);
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_treeLayer = ns / static_cast<double>(state.iterations());
}

// The order in the middle of the file, with its parts, labour and payment lines.
void orderClick(benchmark::State& state, int orders, int customers, double& result) {
  Program program(programFolder(orders, customers));
  auto& tree = ::frmTree();
  const QString id = modMain::MainDB()
                         .scalar(QStringLiteral("SELECT WorkorderID FROM Workorders ORDER BY WorkorderID "
                                                "LIMIT 1 OFFSET ?"),
                                 {qint64(orders / 2)})
                         .toText();
  tree.txtWorkorderID->setText(id);
  tree.CurrentOrderID = id;
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    tree.FillListView();
    tree.FillInfo();
    tree.GetTax();
    ns += static_cast<double>(t.nsecsElapsed());
  }
  result = ns / static_cast<double>(state.iterations());
  state.counters["rows"] = tree.LvwOrders->Count();
}

void BM_OrderClick1000(benchmark::State& state) { orderClick(state, 1000, 200, g_clickSmall); }
void BM_OrderClick50000(benchmark::State& state) { orderClick(state, 50000, 10000, g_clickBig); }
void BM_OrderClick100000(benchmark::State& state) { orderClick(state, 100000, 20000, g_clickLarge); }

// The form activated again with nothing written since: the frame shown, so the tree was built
// once by the first activation.
void BM_FormActivateUnchanged(benchmark::State& state) {
  Program program(programFolder(100000, 20000));
  ::MDIForm1().Show();
  auto& tree = ::frmTree();
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    tree.runActivate();
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_activate = ns / static_cast<double>(state.iterations());
  state.counters["nodes"] = tree.TvwCustomer->Count();
}

// The activation's first step alone: the table set over Workorders.
void BM_ActivateTableSet(benchmark::State& state) {
  Program program(programFolder(100000, 20000));
  store::Recordset rs;
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    rs = store::Recordset::openTable(modMain::MainDB(), QStringLiteral("Workorders"));
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_activateTable = ns / static_cast<double>(state.iterations());
}

// The order progress box as the orders window shows it, the window loaded on an order: every
// step requeries the window's order, rebuilds the tree, refills the order row and, while an
// amount is shown, the tax and amount labels.
void BM_OrderProgressBox(benchmark::State& state) {
  Program program(programFolder(50000, 10000), true);
  auto& tree = ::frmTree();
  const QString id = modMain::MainDB().scalar(QStringLiteral("SELECT MAX(WorkorderID) FROM Workorders")).toText();
  bench::selectOrder(id);
  ::frmWorkorders().Show();
  state.counters["amount shown"] = tree.Label18->text().isEmpty() ? 0 : 1;
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    ::frmProgress().Show();
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_progress = ns / static_cast<double>(state.iterations());
  // Each step lasts until the clock has moved on by more than the wait: at least wait + 1 ms.
  g_progressWaits = 1e6 * shell::TimedBox::Steps * (::frmProgress().waitMs() + 1);
}

BENCHMARK(BM_TreeQueriesForwardOnly)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TreeQueriesThroughDataLayer)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TreeClear)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_UpdateTree)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UpdateTreeUnchanged)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_OrderClick1000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OrderClick50000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OrderProgressBox)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OrderClick100000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_FormActivateUnchanged)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ActivateTableSet)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UpdateTreeUnchanged100000)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_treeBase > 0)
    std::printf("UpdateTree / forward-only read: %.2f (goal: within 5)\n", g_tree / g_treeBase);
  if (g_treeBase > 0)
    std::printf("  of which the data layer's reads / forward-only read: %.2f\n", g_treeLayer / g_treeBase);
  if (g_treeBase > 0)
    std::printf("  of which emptying the tree / forward-only read: %.2f\n", g_treeClear / g_treeBase);
  if (g_treeBase > 0)
    std::printf("UpdateTree, nothing written / forward-only read: %.4f (reported)\n", g_treeKept / g_treeBase);
  if (g_clickSmall > 0)
    std::printf("order click 50,000 / 1,000 orders: %.2f (goal: within 1.5)\n", g_clickBig / g_clickSmall);
  if (g_progressWaits > 0)
    std::printf("order progress box, 100 steps / 100 x (wait + 1 ms): %.2f (goal: within 1.5)\n",
                g_progress / g_progressWaits);
  if (g_clickLarge > 0)
    std::printf("Form_Activate, nothing written / order click, 100,000 orders: %.2f (goal: within 3)\n",
                g_activate / g_clickLarge);
  if (g_activate > 0)
    std::printf("  of which the Workorders table set: %.0f%%\n", 100 * g_activateTable / g_activate);
  if (g_clickLarge > 0)
    std::printf("  the rest (UpdateTree, nothing written) / order click: %.3f\n", g_treeKeptLarge / g_clickLarge);
  return 0;
}

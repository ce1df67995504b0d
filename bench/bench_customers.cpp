// The customers window on a large file: one LoadCustomerListView (the query, the fill, row 1
// selected and shown; the list unsorted) of 10,000 customers against a bare forward-only read of
// the same query on the same connection; the same rebuild with the list sorted by name; and one
// run of the customers' progress box at 10,000 customers and 50,000 orders against the sum of
// its waits.
#include "support/Program.h"
#include "support/Run.h"

#include "orders/frmWorkorders.h"
#include "records/frmCustProg.h"
#include "records/frmCustomers.h"
#include "shell/modMain.h"
#include "store/Customers.h"

namespace {

constexpr int kOrders = 50000;
constexpr int kCustomers = 10000;

double g_load = 0, g_base = 0, g_sorted = 0, g_prog = 0, g_progWaits = 0;

void listRebuild(benchmark::State& state, bool sorted, double& result) {
  bench::Program program(bench::programFolder(kOrders, kCustomers));
  auto& f = ::frmCustomers();
  f.Load();
  if (sorted) f.lvwCustomer->SortByColumn(2);
  bench::Stopwatch t;
  for (auto _ : state) {
    t.start();
    f.LoadCustomerListView();
    t.stop();
  }
  result = t.mean(state);
  state.counters["rows"] = f.lvwCustomer->Count();
}

void BM_LoadCustomerListView(benchmark::State& state) { listRebuild(state, false, g_load); }
void BM_LoadCustomerListViewSorted(benchmark::State& state) { listRebuild(state, true, g_sorted); }

void BM_CustomerListForwardOnly(benchmark::State& state) {
  bench::Program program(bench::programFolder(kOrders, kCustomers));
  const QByteArray sql = store::customers::listQuery().toUtf8();
  bench::Stopwatch t;
  for (auto _ : state) {
    t.start();
    benchmark::DoNotOptimize(bench::readForward(modMain::MainDB().handle(), sql.constData()));
    t.stop();
  }
  g_base = t.mean(state);
}

// As after a save: the customers window and the orders window open, the clock the real one.
void BM_CustProg(benchmark::State& state) {
  bench::Program program(bench::programFolder(kOrders, kCustomers), true);
  ::frmCustomers().Show();
  ::frmWorkorders().Load();
  bench::Stopwatch t;
  for (auto _ : state) {
    t.start();
    ::frmCustProg().Show();
    t.stop();
  }
  g_prog = t.mean(state);
  g_progWaits = 1e6 * shell::TimedBox::Steps * (::frmCustProg().waitMs() + 1);
}

BENCHMARK(BM_CustomerListForwardOnly)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadCustomerListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadCustomerListViewSorted)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CustProg)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] {
    if (g_base > 0) {
      std::printf("LoadCustomerListView / forward-only read, 10,000 customers: %.2f (goal: within 2.5)\n",
                  g_load / g_base);
      std::printf("  sorted by name / forward-only read: %.2f (reported)\n", g_sorted / g_base);
    }
    if (g_progWaits > 0)
      std::printf("frmCustProg, 100 steps at 10,000 customers / 50,000 orders: %.0f ms, %.2f of its waits (reported)\n",
                  g_prog / 1e6, g_prog / g_progWaits);
  });
}

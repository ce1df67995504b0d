// The customers window on a large file, shown: one LoadCustomerListView (the query, the fill,
// row 1 selected and shown; the list unsorted) of 10,000 customers, to idle, against a bare
// forward-only read of the same query on the same connection, one after the other in each
// iteration; and the same rebuild with the list sorted by name. (The customers' progress box is
// in bench_waits.)
#include "support/Program.h"
#include "support/SideBySide.h"

#include "records/frmCustomers.h"
#include "shell/MDIForm1.h"
#include "shell/modMain.h"
#include "store/Customers.h"
#include "store/Database.h"

namespace {

constexpr int kOrders = 50000;
constexpr int kCustomers = 10000;

bench::Figures g_figures;

void listRebuild(benchmark::State& state, const std::string& name, double bound, bool sorted) {
  bench::Program program(bench::programFolder(kOrders, kCustomers), false, true);
  ::MDIForm1().Show();
  auto& f = ::frmCustomers();
  f.Show();
  bench::untilShown(f.windowIfLoaded());
  if (sorted) f.lvwCustomer->SortByColumn(2);
  const QByteArray sql = store::customers::listQuery().toUtf8();
  bench::Figure& figure = g_figures.start(name, bound);
  bench::alternate(
      state, figure,
      [&f] {
        f.LoadCustomerListView();
        bench::toIdle();
      },
      [&sql] { benchmark::DoNotOptimize(bench::readForward(modMain::MainDB().handle(), sql.constData())); });
  state.counters["rows"] = f.lvwCustomer->Count();
}

void BM_LoadCustomerListView(benchmark::State& state) {
  listRebuild(state, "LoadCustomerListView shown, to idle, 10000 customers / forward read", 2.5, false);
}
void BM_LoadCustomerListViewSorted(benchmark::State& state) {
  listRebuild(state, "  the same sorted by name / forward read", 0, true);
}

BENCHMARK(BM_LoadCustomerListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadCustomerListViewSorted)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); });
}

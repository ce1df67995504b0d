// The products window on 5,000 parts with 20,000 receipts, shown: its list filled up to the
// selection of row 1 (LoadPartListView), to idle, against a forward-only read of the same query
// on the window's own connection, one after the other in each iteration; the same fill into a
// list sorted by a column; and, reported, the show of row 1 (its stock value reopens the
// database) against the same read.
#include "support/Generator.h"
#include "support/Program.h"
#include "support/SideBySide.h"

#include "inventory/frmParts.h"
#include "shell/MDIForm1.h"
#include "store/Database.h"
#include "store/Parts.h"

namespace {

bench::Figures g_figures;

QString folder() {
  bench::Sizes s;
  s.customers = 200;
  s.orders = 1000;
  s.parts = 5000;
  s.receiptsPerPart = 4;
  return bench::programFolder(s);
}

// The frame and the products window shown, every yield running the events to idle.
forms::frmParts& shownParts() {
  ::MDIForm1().Show();
  ::frmParts().Show();
  bench::untilShown(::frmParts().windowIfLoaded());
  return ::frmParts();
}

void readList(forms::frmParts& parts) {
  static const QByteArray sql = store::parts::listQuery().toUtf8();
  benchmark::DoNotOptimize(bench::readForward(parts.connection().handle(), sql.constData()));
}

void fillAgainstRead(benchmark::State& state, const std::string& name, double bound, bool sorted) {
  bench::Program program(folder(), false, true);
  auto& parts = shownParts();
  if (sorted) parts.lvwParts->SortByColumn(4);  // a header click on "Item Name"
  bench::Figure& f = g_figures.start(name, bound);
  bench::alternate(
      state, f,
      [&parts] {
        parts.LoadPartListView();
        bench::toIdle();
      },
      [&parts] { readList(parts); });
  state.counters["rows"] = parts.lvwParts->Count();
}

void BM_LoadPartListView(benchmark::State& state) {
  fillAgainstRead(state, "products LoadPartListView to row 1, shown, to idle / forward read", 2, false);
}
void BM_LoadPartListViewSorted(benchmark::State& state) {
  fillAgainstRead(state, "  the same into a list sorted by a column / forward read", 0, true);
}

void BM_ShowFirstRow(benchmark::State& state) {
  bench::Program program(folder(), false, true);
  auto& parts = shownParts();
  bench::Figure& f = g_figures.start("  the show of row 1, to idle / the list's forward read", 0);
  bench::alternate(
      state, f,
      [&parts] {
        parts.lvwParts_ItemClick(parts.lvwParts->Item(1));
        bench::toIdle();
      },
      [&parts] { readList(parts); });
}

BENCHMARK(BM_LoadPartListView)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_LoadPartListViewSorted)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ShowFirstRow)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); });
}

// The products window on 5,000 parts with 20,000 receipts: its list filled up to the selection
// of row 1 against a forward-only read of the same query on the window's own connection, the
// same fill into a list sorted by a column, and the show of row 1 (its stock value reopens the
// database) on its own. Each iteration times the fill and the read one after the other on the
// thread's CPU clock, so both meet the same load of the machine and other programs' turns are
// not counted; the figure is the median of the iterations' ratios.
#include "support/Program.h"
#include "support/Generator.h"
#include "support/QuietSeams.h"
#include "support/Run.h"

#include "inventory/frmParts.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "store/Database.h"
#include "store/Parts.h"
#include "platform/Format.h"

#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

QString programFolder() {
  static QTemporaryDir root;
  static QString made;
  if (!made.isEmpty()) return made;
  const QString dir = root.filePath(QStringLiteral("parts"));
  QDir().mkpath(dir + QLatin1Char('/') + paths::DataDir);
  const QString file = dir + QLatin1Char('/') + paths::Database;
  bench::Sizes s;
  s.customers = 200;
  s.orders = 1000;
  s.parts = 5000;
  s.receiptsPerPart = 4;
  if (!bench::copyShippedDatabase(file)) std::fputs("could not copy the shipped database\n", stderr);
  auto db = store::Database::open(file);
  bench::fill(db, bench::makeRows(s));
  db.close();
  made = dir;
  return dir;
}

// The program over the folder with the products window loaded.
class Program {
 public:
  Program()
      : registry_(std::make_unique<platform::Registry>(std::make_unique<bench::QuietSeams>(), programFolder())) {
    registry_->setTitle(QStringLiteral("ZeltoBilling"));
    ::frmParts().Load();
  }
  ~Program() {
    registry_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private:
  std::unique_ptr<platform::Registry> registry_;
};

struct Figures {
  double ratio = 0;  // median of the iterations' fill / read
  double fillMs = 0, readMs = 0;  // medians
};
Figures g_plain, g_sorted;
double g_showMs = 0;

using bench::cpuNow;
using bench::median;

void fillAgainstRead(benchmark::State& state, bool sorted, Figures& out) {
  Program program;
  auto& parts = ::frmParts();
  if (sorted) parts.lvwParts->SortByColumn(4);  // a header click on "Item Name"
  sqlite3* db = parts.connection().handle();
  const QByteArray sql = store::parts::listQuery().toUtf8();
  std::vector<double> ratios, fills, reads;
  for (auto _ : state) {
    double t = cpuNow();
    parts.FillPartList();
    const double fill = cpuNow() - t;
    t = cpuNow();
    benchmark::DoNotOptimize(bench::readForward(db, sql.constData()));
    const double read = cpuNow() - t;
    ratios.push_back(fill / read);
    fills.push_back(fill / 1e6);
    reads.push_back(read / 1e6);
  }
  out = {median(ratios), median(fills), median(reads)};
  state.counters["rows"] = parts.lvwParts->Count();
  state.counters["ratio"] = out.ratio;
}

void BM_Parts(benchmark::State& state) {
  Program program;
  auto& parts = ::frmParts();
  sqlite3* db = parts.connection().handle();
  const QByteArray sql = store::parts::listQuery().toUtf8();
  double q = 0, f = 0, l = 0, r = 0, c = 0;
  for (auto _ : state) {
    double t = cpuNow();
    std::vector<store::parts::ListedPart> rows;
    store::parts::forEachListed(parts.connection(), [&rows](store::parts::ListedPart& r) { rows.push_back(r); });
    q += cpuNow() - t;
    t = cpuNow();
    std::vector<QString> money;
    for (auto& row : rows) money.push_back(vb::Format(row.price, vb::MoneyFormat));
    f += cpuNow() - t;
    t = cpuNow();
    parts.lvwParts->Clear();
    c += cpuNow() - t;
    t = cpuNow();
    parts.lvwParts->BeginUpdate();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto& row = rows[i];
      platform::ListItem* it = parts.lvwParts->Add(row.id.toDisplayText());
      it->setSubItems(7, row.category.toDisplayText());
      it->setSubItems(2, row.code.toDisplayText());
      it->setSubItems(3, row.name.toDisplayText());
      it->setSubItems(4, row.description.toDisplayText());
      it->setSubItems(5, money[i]);
      it->setSubItems(6, row.stock.toDisplayText());
    }
    parts.lvwParts->EndUpdate();
    l += cpuNow() - t;
    t = cpuNow();
    benchmark::DoNotOptimize(bench::readForward(db, sql.constData()));
    r += cpuNow() - t;
  }
  std::printf("query %.2f format %.2f clear %.2f list %.2f read %.2f (ms)\n", q / state.iterations() / 1e6, f / state.iterations() / 1e6, c / state.iterations() / 1e6, l / state.iterations() / 1e6, r / state.iterations() / 1e6);
}
BENCHMARK(BM_Parts)->Iterations(40);

void BM_LoadPartListView(benchmark::State& state) { fillAgainstRead(state, false, g_plain); }
void BM_LoadPartListViewSorted(benchmark::State& state) { fillAgainstRead(state, true, g_sorted); }

void BM_ShowFirstRow(benchmark::State& state) {
  Program program;
  auto& parts = ::frmParts();
  std::vector<double> shows;
  for (auto _ : state) {
    const double t = cpuNow();
    parts.lvwParts_ItemClick(parts.lvwParts->Item(1));
    shows.push_back((cpuNow() - t) / 1e6);
  }
  g_showMs = median(shows);
}

BENCHMARK(BM_LoadPartListView)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_LoadPartListViewSorted)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ShowFirstRow)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] {
    std::printf("LoadPartListView to row 1 / forward-only read: %.2f (goal: within 2); %.1f ms against %.1f ms\n",
                g_plain.ratio, g_plain.fillMs, g_plain.readMs);
    std::printf("  into a list sorted by a column / forward-only read: %.2f (reported); %.1f ms against %.1f ms\n",
                g_sorted.ratio, g_sorted.fillMs, g_sorted.readMs);
    std::printf("show of row 1 (its stock value reopens the database): %.2f ms (reported)\n", g_showMs);
  });
}

// What a user waits for when a list fills, each figure against its floor timed in the same
// iteration, one after the other, on the shown window, to idle: the products window's fill over
// 5,000 parts with 20,000 receipts against the forward read of its query, the same window's list
// up to row 1 against a forward read of the products list query as it read when these figures
// were first taken (its text fixed here, so a cheaper query counts for the list), and the
// start-up from the splash's hand-over to the tree filled and painted on the display at 50,000
// and 200,000 orders against one quick_check of the file and the bare read of the tree's columns, each
// start in a fresh process. (The 10,000-row list fill is in bench_listview.)
// Every figure is the median of the iterations' ratios, with their min and max, on the thread's
// CPU clock and on the wall clock.
#include "support/Generator.h"
#include "support/Program.h"
#include "support/QuietSeams.h"
#include "support/Run.h"
#include "support/SideBySide.h"

#include "inventory/frmParts.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/TreeView.h"
#include "shell/MDIForm1.h"
#include "shell/frmSplash.h"
#include "shell/frmTree.h"
#include "store/Database.h"
#include "store/Parts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace {

using bench::cpuNow;
using bench::toIdle;

bench::Figures g_figures;

// The products list query as the window read it when these figures were first taken.
const char* const ProductsListSql =
    "SELECT CategoryID, StockTotal.StockTotal, Parts.PartID, Parts.UnitsStock, Parts.PartName, "
    "Parts.PartDescription, Parts.UnitPrice, Parts.PartCode "
    "FROM Parts, StockTotal WHERE Parts.PartID = StockTotal.PartID ORDER BY Parts.PartID";

// 5,000 parts with four receipts each.
QString partsFolder() {
  bench::Sizes s;
  s.customers = 200;
  s.orders = 1000;
  s.parts = 5000;
  s.receiptsPerPart = 4;
  return bench::programFolder(s);
}

// The frame and the products window shown, every yield running the events to idle.
void showParts() {
  ::MDIForm1().Show();
  ::frmParts().Show();
  bench::untilShown(::frmParts().windowIfLoaded());
}

void BM_FillPartList(benchmark::State& state) {
  bench::Program program(partsFolder(), false, true);
  showParts();
  auto& parts = ::frmParts();
  sqlite3* db = parts.connection().handle();
  const QByteArray sql = store::parts::listQuery().toUtf8();
  bench::Figure& f = g_figures.start("frmParts::FillPartList, 20000 receipts, to idle / forward read of its query", 1.5);
  bench::alternate(
      state, f,
      [&parts] {
        parts.FillPartList();
        toIdle();
      },
      [db, &sql] { benchmark::DoNotOptimize(bench::readForward(db, sql.constData())); });
  state.counters["rows"] = parts.lvwParts->Count();
}
BENCHMARK(BM_FillPartList)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ProductsListToRow1(benchmark::State& state) {
  bench::Program program(partsFolder(), false, true);
  showParts();
  auto& parts = ::frmParts();
  sqlite3* db = parts.connection().handle();
  bench::Figure& f = g_figures.start("products list to row 1 shown, to idle / forward read of its first query text", 2);
  bench::alternate(
      state, f,
      [&parts] {
        parts.LoadPartListView();
        toIdle();
      },
      [db] { benchmark::DoNotOptimize(bench::readForward(db, ProductsListSql)); });
  state.counters["row 1 shown"] = parts.Text2->text().isEmpty() ? 0 : 1;
}
BENCHMARK(BM_ProductsListToRow1)->Unit(benchmark::kMillisecond)->Iterations(40);

// ---- the start-up, one fresh process per run ----

constexpr const char* StartUpChild = "--start-up-child";

// Counts the paint events a widget receives.
class PaintCount : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

void quickCheck(const QByteArray& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  benchmark::DoNotOptimize(bench::readForward(db, "PRAGMA quick_check"));
  sqlite3_close(db);
}

// The columns the tree reads, read bare on a connection of its own.
void readTreeRows(const QByteArray& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  benchmark::DoNotOptimize(bench::readForward(db, "SELECT CustomerID, CompanyName FROM Customers ORDER BY CustomerID"));
  benchmark::DoNotOptimize(bench::readForward(db, "SELECT WorkorderID, CustomerID FROM Workorders ORDER BY WorkorderID"));
  sqlite3_close(db);
}

// The program started as main starts it, the splash's animation shown on the display; then
// timed: the hand-over until the tree is filled and painted once, and after it the floor.
// Prints the four times in nanoseconds.
int startUpChild(int argc, char** argv, const QString& dir) {
  bench::choosePlatform(bench::Drawn::Yes);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::installFontSubstitutions();
  {
    platform::Registry registry(std::make_unique<bench::QuietSeams>(false, true), dir);
    registry.setTitle(QStringLiteral("ZeltoBilling"));
    registry.followWindowFocus();
    ::frmSplash().Load();
    ::frmSplash().Timer2->stop();  // the hand-over is called below, not after its 8 seconds
    bench::untilShown(::frmSplash().windowIfLoaded());

    QElapsedTimer t;
    double c = cpuNow();
    t.start();
    ::frmSplash().Timer2_Timer();
    PaintCount painted;
    QWidget* viewport = ::frmTree().TvwCustomer->viewport();
    viewport->installEventFilter(&painted);
    viewport->update();  // a paint that comes after the fill
    bench::waitUntil([&painted] { return painted.count > 0; }, 60000);
    const double subjectWall = static_cast<double>(t.nsecsElapsed());
    const double subjectCpu = cpuNow() - c;
    viewport->removeEventFilter(&painted);

    const QByteArray file = QFile::encodeName(dir + QLatin1Char('/') + paths::Database);
    c = cpuNow();
    t.start();
    quickCheck(file);
    readTreeRows(file);
    const double floorWall = static_cast<double>(t.nsecsElapsed());
    const double floorCpu = cpuNow() - c;
    std::printf("%.0f %.0f %.0f %.0f %d %d\n", subjectWall, floorWall, subjectCpu, floorCpu,
                ::frmTree().TvwCustomer->Count(), painted.count);
    std::fflush(stdout);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}

void BM_StartUpFreshProcess(benchmark::State& state) {
  const int orders = static_cast<int>(state.range(0));
  const QString dir = bench::programFolder(orders, orders / 5);
  bench::Figure& f = g_figures.start("start-up, hand-over to the tree filled and painted, " + std::to_string(orders) +
                                         " orders, fresh process / quick_check + bare read",
                                     2);
  int nodes = 0;
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(StartUpChild), dir});
    child.waitForFinished(120000);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() < 6) {
      state.SkipWithError("the start-up child gave no times");
      return;
    }
    f.add(parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble());
    nodes = parts[4].toInt();
  }
  state.counters["nodes"] = nodes;
}
BENCHMARK(BM_StartUpFreshProcess)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], StartUpChild) == 0)
    return startUpChild(argc, argv, QString::fromLocal8Bit(argv[2]));
  return bench::runWithQt(argc, argv, [] { g_figures.report(); });
}

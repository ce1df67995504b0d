// The payments window on the 50,000-order sample with one payment per order, shown: its "View
// Payments" tab filled, to idle, (LoadPaymentList and its total) against, in the same iteration on the same
// connection, a forward read of the same query whose six cells go as texts into a hidden,
// unsorted list between BeginUpdate and EndUpdate with their amounts summed, plus one bare open
// with the three reads of every open (the tab's reopen). Beside it: the fill against the forward
// read alone and the bare open alone, the payments summary's load, and one "&Apply" against one
// LoadPaymentList. Each figure times its subject and its floor one after the other in every
// iteration (support/SideBySide.h).
#include "support/Program.h"
#include "support/QuietSeams.h"
#include "support/Run.h"
#include "support/SideBySide.h"

#include "orders/frmPayments.h"
#include "orders/frmViewPayments.h"
#include "platform/Format.h"
#include "platform/ListView.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/MDIForm1.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/Payments.h"

#include <sqlite3.h>


namespace {

constexpr int kOrders = 50000;
bench::Figures g_figures;

QString columnText(sqlite3_stmt* st, int c) {
  if (sqlite3_column_type(st, c) == SQLITE_NULL) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
}

// The list's query read forward; its six cells added as texts (the amount through Format) and
// the amounts summed.
vb::Currency readIntoList(sqlite3* db, platform::ListView& list) {
  const QByteArray sql = store::payments::listQuery().toUtf8();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
  const QString money = vb::MoneyFormat;
  vb::Currency total;
  list.BeginUpdate();
  list.Clear();
  while (sqlite3_step(st) == SQLITE_ROW) {
    const vb::Currency amount = vb::Currency::fromTicks(sqlite3_column_int64(st, 4));
    total += amount;
    platform::ListItem* it = list.Add(columnText(st, 0));
    it->setSubItems(1, columnText(st, 2));
    it->setSubItems(2, columnText(st, 3));
    it->setSubItems(3, columnText(st, 6));
    it->setSubItems(4, vb::Format(vb::Value(amount), money));
    it->setSubItems(5, columnText(st, 7));
  }
  list.EndUpdate();
  sqlite3_finalize(st);
  return total;
}

// The program on the sample with the payments window shown on an order in the middle, and a
// hidden list of six columns for the floors.
struct Setup {
  bench::Program program{bench::programFolder(kOrders, kOrders / 5), false, true};
  platform::ListView hidden;
  QByteArray file = paths::inProgram(paths::Database).toUtf8();
  Setup() {
    bench::selectOrder(QString::number(kOrders / 2));
    ::MDIForm1().Show();
    ::frmPayments().Show();
    bench::untilShown(::frmPayments().windowIfLoaded());
    for (const char* header : {"WOID", "CustomerName", "Date", "Payment Method", "Paid Amount", "Description"})
      hidden.addColumn(QString::fromLatin1(header), 1400);
  }
  void floor() {
    benchmark::DoNotOptimize(readIntoList(modMain::MainDB().handle(), hidden));
    bench::openBare(file.constData());
  }
};

void loadToIdle() {
  ::frmPayments().LoadPaymentList();
  bench::toIdle();
}

void BM_LoadPaymentList(benchmark::State& state) {
  Setup s;
  bench::Figure& f = g_figures.start(
      "View Payments tab filled (LoadPaymentList + total), shown, to idle, 50000 payments / forward read into a list + bare open", 1.5);
  bench::alternate(state, f, loadToIdle, [&] { s.floor(); });
}

void BM_LoadPaymentListToRead(benchmark::State& state) {
  Setup s;
  const QByteArray sql = store::payments::listQuery().toUtf8();
  bench::Figure& f = g_figures.start("  the same tab / the forward read alone", 0);
  bench::alternate(state, f, loadToIdle,
                   [&] { benchmark::DoNotOptimize(bench::readForward(modMain::MainDB().handle(), sql.constData())); });
}

void BM_BareOpen(benchmark::State& state) {
  Setup s;
  bench::Figure& f = g_figures.start("  the bare open alone / the forward read into a list", 0);
  bench::alternate(state, f, [&] { bench::openBare(s.file.constData()); },
                   [&] { benchmark::DoNotOptimize(readIntoList(modMain::MainDB().handle(), s.hidden)); });
}

// The summary shown as "Payment summary View" shows it (two opens, the columns, the fill), drawn; unloaded again
// untimed before each iteration.
void BM_SummaryLoad(benchmark::State& state) {
  Setup s;
  bench::Figure& f = g_figures.start("payments summary shown, drawn / the tab's floor", 0);
  bench::alternate(
      state, f,
      [] {
        ::frmViewPayments().Show();
        bench::untilShown(::frmViewPayments().windowIfLoaded());
      },
      [&] { s.floor(); },
      [] {
        ::frmViewPayments().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      });
}

// One "&Apply" of $10.00, its list reload included, against one LoadPaymentList.
void BM_Apply(benchmark::State& state) {
  Setup s;
  auto& payments = ::frmPayments();
  bench::Figure& f = g_figures.start("one \"&Apply\" / one LoadPaymentList", 0);
  bench::alternate(
      state, f,
      [&] {
        payments.cmdSave_Click();
        bench::toIdle();
      },
      loadToIdle,
      [&] {
        payments.cmdAdd_Click();
        payments.dcbPaymentMeth->setText(QStringLiteral("Method 1"));
        payments.Text4->setText(QStringLiteral("$10.00"));
      });
}

BENCHMARK(BM_LoadPaymentList)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_LoadPaymentListToRead)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SummaryLoad)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); });
}

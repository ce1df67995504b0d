// The payments window on the 50,000-order sample with one payment per order, shown: its "View
// Payments" tab filled, to idle, (LoadPaymentList and its total, after a bare write that leaves no
// rows kept) against, in the same iteration on the same connection, a forward read of the same
// query whose six cells go as texts into a hidden, unsorted list between BeginUpdate and EndUpdate
// with their amounts summed, plus one bare open with the three reads of every open (the tab's
// reopen). Beside it: the fill against the forward read alone and the bare open alone, and one
// "&Apply" against one LoadPaymentList. At 1,000, 50,000 and 200,000 orders: the list's tab shown
// after an "&Apply" against the bare forward read of its query, and against the same at 1,000;
// the payments summary's first opening against the fill's floor; its next opening, with an
// "&Apply" since or no write, against that floor and against the same at 1,000. At 50,000 and
// 200,000 orders: one "&Apply", "&Update" and "&Delete" made on the payments tab, each against the
// same write run bare plus one order click, and opening the window against opening it at 1,000
// orders. Each figure times its subject and its floor one after the other in every iteration
// (support/SideBySide.h); the figures of two sizes are timed in turns of a few iterations, a
// program at 1000 orders and then one at the larger size, paired within the turn.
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

#include <functional>
#include <map>
#include <string>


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

// The floor of a fill of the list: the list's query read forward into a hidden, unsorted list of
// six columns, plus one bare open (the fill's reopen).
struct FillFloor {
  platform::ListView hidden;
  QByteArray file = paths::inProgram(paths::Database).toUtf8();
  FillFloor() {
    for (const char* header : {"WOID", "CustomerName", "Date", "Payment Method", "Paid Amount", "Description"})
      hidden.addColumn(QString::fromLatin1(header), 1400);
  }
  void operator()() {
    benchmark::DoNotOptimize(readIntoList(modMain::MainDB().handle(), hidden));
    bench::openBare(file.constData());
  }
};

// The program on the sample with the payments window shown on an order in the middle.
struct Setup {
  bench::Program program{bench::programFolder(kOrders, kOrders / 5), false, true};
  FillFloor floor;
  Setup() {
    bench::selectOrder(QString::number(kOrders / 2));
    ::MDIForm1().Show();
    ::frmPayments().Show();
    ::frmPayments().SSTab1->setCurrentIndex(1);  // the tab whose fill is timed
    bench::untilShown(::frmPayments().windowIfLoaded());
  }
};

// "&Add" and a payment of $10.00 typed, as the user leaves it before "&Apply".
void addTyped(forms::frmPayments& f) {
  f.cmdAdd_Click();
  f.dcbPaymentMeth->setText(QStringLiteral("Method 1"));
  f.Text4->setText(QStringLiteral("$10.00"));
}

void loadToIdle() {
  ::frmPayments().LoadPaymentList();
  bench::toIdle();
}

// A payment of the order changed by a bare write, which this program's lists do not follow: the
// next showing reads every payment.
void changeBehindTheLists(int& n) {
  sqlite3* h = modMain::MainDB().handle();
  sqlite3_exec(h, (n++ % 2) ? "UPDATE Payments SET PaymentAmount = 100000 WHERE PaymentID = 1"
                            : "UPDATE Payments SET PaymentAmount = 100001 WHERE PaymentID = 1",
               nullptr, nullptr, nullptr);
}

void BM_LoadPaymentList(benchmark::State& state) {
  Setup s;
  bench::Figure& f = g_figures.start(
      "View Payments tab filled (LoadPaymentList + total), shown, to idle, 50000 payments / forward read into a list + bare open", 1.5);
  int n = 0;
  bench::alternate(state, f, loadToIdle, [&] { s.floor(); }, [&] { changeBehindTheLists(n); });
}

void BM_LoadPaymentListToRead(benchmark::State& state) {
  Setup s;
  const QByteArray sql = store::payments::listQuery().toUtf8();
  bench::Figure& f = g_figures.start("  the same tab / the forward read alone", 0);
  int n = 0;
  bench::alternate(
      state, f, loadToIdle,
      [&] { benchmark::DoNotOptimize(bench::readForward(modMain::MainDB().handle(), sql.constData())); },
      [&] { changeBehindTheLists(n); });
}

void BM_BareOpen(benchmark::State& state) {
  Setup s;
  bench::Figure& f = g_figures.start("  the bare open alone / the forward read into a list", 0);
  bench::alternate(state, f, [&] { bench::openBare(s.floor.file.constData()); },
                   [&] { benchmark::DoNotOptimize(readIntoList(modMain::MainDB().handle(), s.floor.hidden)); });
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
        addTyped(payments);
      });
}

// ---- one payment at every size ----

// A sample of that many orders (one payment each) with the frame shown and the order in its
// middle made current as a click makes it.
struct Sample {
  bench::Program program;
  QString order;
  explicit Sample(int orders)
      : program{bench::programFolder(orders, orders / 5), false, true}, order(QString::number(orders / 2)) {
    bench::selectOrder(order);
    ::MDIForm1().Show();
    bench::toIdle();
  }
  // The payments window shown on the order, on its payments tab.
  forms::frmPayments& payments() {
    ::frmPayments().Show();
    bench::untilShown(::frmPayments().windowIfLoaded());
    return ::frmPayments();
  }
  // One order click, as the floor of each write has it.
  void click() {
    bench::selectOrder(order);
    bench::toIdle();
  }
};

// One statement with whole-number parameters, alone in its transaction, on the program's
// connection.
void bareWrite(const char* sql, std::initializer_list<std::int64_t> values) {
  sqlite3* h = modMain::MainDB().handle();
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
  int i = 0;
  for (const std::int64_t v : values) sqlite3_bind_int64(st, ++i, v);
  sqlite3_step(st);
  sqlite3_finalize(st);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

constexpr const char* kBareInsert =
    "INSERT INTO Payments (WorkorderID, PaymentMethodID, PaymentAmount) VALUES (?, 1, 100000)";

// The order's payment of the highest key.
std::int64_t lastPayment(const QString& order) {
  return modMain::MainDB()
      .scalar(QStringLiteral("SELECT MAX(PaymentID) FROM Payments WHERE WorkorderID = ?"), {order.toLongLong()})
      .toLong();
}

std::string atSize(const char* what, int orders) { return std::string(what) + ", " + std::to_string(orders) + " orders"; }

// "&Add" with a $10.00 cash-like payment typed, untimed, then "&Apply" timed to idle.
void BM_ApplyAt(benchmark::State& state, int orders) {
  Sample s(orders);
  auto& f = s.payments();
  const std::int64_t order = s.order.toLongLong();
  bench::Figure& fig = g_figures.start(
      atSize("one \"&Apply\" on the payments tab, shown, to idle / bare INSERT + one order click", orders), 2);
  bench::alternate(
      state, fig,
      [&] {
        f.cmdSave_Click();
        bench::toIdle();
      },
      [&] {
        bareWrite(kBareInsert, {order});
        s.click();
      },
      [&] {
        addTyped(f);
        bench::toIdle();
      });
}

// "&Edit" and a new amount, untimed, then "&Update" timed to idle.
void BM_UpdateAt(benchmark::State& state, int orders) {
  Sample s(orders);
  auto& f = s.payments();
  // The floor rewrites the payment each Update rewrites, the one the window shows: another payment
  // of the order (one an earlier figure added) would change nothing the click shows.
  const std::int64_t payment = f.Text9->text().toLongLong();
  bench::Figure& fig = g_figures.start(
      atSize("one \"&Update\" on the payments tab, shown, to idle / bare UPDATE + one order click", orders), 2);
  int n = 0;
  bench::alternate(
      state, fig,
      [&] {
        f.cmdUpdate_Click();
        bench::toIdle();
      },
      [&] {
        bareWrite("UPDATE Payments SET PaymentAmount = ? WHERE PaymentID = ?", {std::int64_t(100000 + n), payment});
        s.click();
      },
      [&] {
        f.cmdEdit_Click();
        f.Text4->setText(QStringLiteral("$%1.00").arg(10 + (++n % 2)));
        f.Text5->setText(QStringLiteral("7/4/2024"));  // the sample's payments have no date and time
        f.Text8->setText(QStringLiteral("10:15:00 AM"));
        bench::toIdle();
      });
}

// A payment applied untimed (it is then the one shown) and another written bare for the floor,
// then "&Delete" of the shown one, its question answered Yes, timed to idle.
void BM_DeleteAt(benchmark::State& state, int orders) {
  Sample s(orders);
  auto& f = s.payments();
  static_cast<bench::QuietSeams&>(platform::seams()).answerQuestions(platform::vbYes);
  const std::int64_t order = s.order.toLongLong();
  std::int64_t spare = 0;
  bench::Figure& fig = g_figures.start(
      atSize("one \"&Delete\" on the payments tab, shown, to idle / bare DELETE + one order click", orders), 2);
  bench::alternate(
      state, fig,
      [&] {
        f.cmdDelete_Click();
        bench::toIdle();
      },
      [&] {
        bareWrite("DELETE FROM Payments WHERE PaymentID = ?", {spare});
        s.click();
      },
      [&] {
        bareWrite(kBareInsert, {order});
        spare = lastPayment(s.order);
        addTyped(f);
        f.cmdSave_Click();
        bench::toIdle();
      });
}

// Times `subject` in `out` as well as in the figure.
std::function<void()> timedInto(bench::Times& out, std::function<void()> subject) {
  return [&out, subject = std::move(subject)] { bench::timeOnce(out, subject, {}); };
}

// A showing against the read of every payment: at 1000 payments the read is a millisecond and the
// window's drawing all there is, so the figure is the base of the larger sizes' and has no bound.
double readBound(int orders) { return orders == 1000 ? 0 : 1.5; }

// Iterations of a turn of a figure against the same at 1000 orders, and its turns (3 x 5 pairs).
constexpr int kPerTurn = 5;
constexpr int kTurns = 3;

// The figure of a larger size against the same at 1000 orders, timed in turns of the two.
void againstThousand(benchmark::State& state, const std::string& what, int orders,
                     const std::function<void(int orders, int iterations, bench::Times&)>& turn) {
  bench::Figure& fig = g_figures.start(atSize((what + " / the same at 1000 orders").c_str(), orders), 1.5);
  bench::inTurns(
      state, fig, kPerTurn, [&](int iterations, bench::Times& out) { turn(1000, iterations, out); },
      [&](int iterations, bench::Times& out) { turn(orders, iterations, out); });
}

// "&Add", a payment of $10.00 and "&Apply" on the payments tab, to idle.
void applyOne(forms::frmPayments& f) {
  f.SSTab1->setCurrentIndex(0);
  addTyped(f);
  f.cmdSave_Click();
  bench::toIdle();
}

const std::string kShowList = "the \"View Payments\" tab shown after an \"&Apply\", to idle";

// A turn of the list's tab shown after an "&Apply" made on the payments tab (untimed), to idle,
// against the bare forward read of the list's query; the showings timed into `shown`.
void showListTurn(int orders, int iterations, bench::Times& shown) {
  Sample s(orders);
  auto& f = s.payments();
  f.SSTab1->setCurrentIndex(1);  // the first fill, of a run's first showing
  bench::toIdle();
  const QByteArray sql = store::payments::listQuery().toUtf8();
  bench::Figure& fig =
      g_figures.extend(atSize((kShowList + " / bare forward read of its query").c_str(), orders), readBound(orders));
  bench::alternate(
      iterations, fig, timedInto(shown, [&] {
        f.SSTab1->setCurrentIndex(1);
        bench::toIdle();
      }),
      [&] { benchmark::DoNotOptimize(bench::readForward(modMain::MainDB().handle(), sql.constData())); },
      [&] { applyOne(f); });
}

// At the larger sizes against the bare read and against the same at 1000, in turns.
void BM_ShowListAt(benchmark::State& state, int orders) { againstThousand(state, kShowList, orders, showListTurn); }

void showSummary() {
  ::frmViewPayments().Show();
  bench::untilShown(::frmViewPayments().windowIfLoaded());
  bench::toIdle();
}

void closeSummary() {
  ::frmViewPayments().Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  bench::toIdle();
}

// The summary's first opening (its load: two opens, the columns, the fill, its reopen), drawn,
// to idle, against the fill's floor; each iteration first closes it and changes a payment with a
// bare write, so no rows are kept.
void BM_SummaryFirstAt(benchmark::State& state, int orders) {
  Sample s(orders);
  FillFloor floor;
  bench::Figure& fig = g_figures.start(
      atSize("payments summary first shown, drawn, to idle / forward read into a list + bare open", orders),
      readBound(orders));
  int n = 0;
  bench::alternate(state, fig, showSummary, [&] { floor(); }, [&] {
    closeSummary();
    changeBehindTheLists(n);
  });
}

std::string summaryAgain(bool written) {
  return std::string("payments summary shown again, ") + (written ? "an \"&Apply\" since" : "no write since") +
         ", drawn, to idle";
}

// A turn of the summary opened again in the same run, drawn, to idle: with an "&Apply" made on
// the payments window since it closed, or with no write; against the fill's floor, the openings
// timed into `shown`.
void summaryAgainTurn(int orders, bool written, int iterations, bench::Times& shown) {
  Sample s(orders);
  auto& f = s.payments();
  FillFloor floor;
  showSummary();  // the first opening of the run
  bench::Figure& fig = g_figures.extend(
      atSize((summaryAgain(written) + " / forward read into a list + bare open").c_str(), orders), readBound(orders));
  bench::alternate(iterations, fig, timedInto(shown, showSummary), [&] { floor(); }, [&] {
    closeSummary();
    if (written) applyOne(f);
  });
}

// At the larger sizes against the fill's floor and against the same at 1000, in turns.
void BM_SummaryAgainAt(benchmark::State& state, int orders, bool written) {
  againstThousand(state, summaryAgain(written), orders, [written](int size, int iterations, bench::Times& shown) {
    summaryAgainTurn(size, written, iterations, shown);
  });
}

// A turn of opening the payments window on the order, until drawn and idle; closed again untimed.
void openingTurn(int orders, int iterations, bench::Times& out) {
  Sample s(orders);
  const auto close = [] {
    ::frmPayments().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bench::toIdle();
  };
  s.payments();  // the first opening of a run makes what later ones reuse
  bench::timeEach(iterations, out, [&s] { s.payments(); }, close);
}

void BM_OpenAt(benchmark::State& state, int orders) {
  againstThousand(state, "opening the payments window, drawn, to idle", orders, openingTurn);
}

BENCHMARK(BM_LoadPaymentList)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_LoadPaymentListToRead)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_SummaryFirstAt, 1000, 1000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_OpenAt, 50000, 50000)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK_CAPTURE(BM_ApplyAt, 50000, 50000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_UpdateAt, 50000, 50000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_DeleteAt, 50000, 50000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_ShowListAt, 50000, 50000)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK_CAPTURE(BM_SummaryFirstAt, 50000, 50000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_SummaryAgainAt, 50000_written, 50000, true)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK_CAPTURE(BM_SummaryAgainAt, 50000_none, 50000, false)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK_CAPTURE(BM_OpenAt, 200000, 200000)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK_CAPTURE(BM_ApplyAt, 200000, 200000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_UpdateAt, 200000, 200000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_DeleteAt, 200000, 200000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_ShowListAt, 200000, 200000)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK_CAPTURE(BM_SummaryFirstAt, 200000, 200000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_SummaryAgainAt, 200000_written, 200000, true)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK_CAPTURE(BM_SummaryAgainAt, 200000_none, 200000, false)->Unit(benchmark::kMillisecond)->Iterations(kTurns);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); });
}

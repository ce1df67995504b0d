// The payments window on the 50,000-order sample with one payment per order: its "View
// Payments" tab filled (LoadPaymentList and its total) against, in the same iteration on the same
// connection, a forward read of the same query whose six cells go as texts into a hidden,
// unsorted list between BeginUpdate and EndUpdate with their amounts summed, plus one bare open
// with the three reads of every open (the tab's reopen). Beside it: the fill against the forward
// read alone and the bare open alone, the payments summary's load, and one "&Apply". Each
// iteration times the window and its baseline one after the other, on the thread's CPU clock and
// on the wall clock; a figure is the median of the iterations' ratios, with their min and max.
#include "support/Program.h"
#include "support/QuietSeams.h"
#include "support/Run.h"

#include "orders/frmPayments.h"
#include "orders/frmViewPayments.h"
#include "platform/Format.h"
#include "platform/ListView.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/Payments.h"

#include <QElapsedTimer>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::cpuNow;
using bench::median;

constexpr int kOrders = 50000;

double wallNow() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return static_cast<double>(clock.nsecsElapsed());
}

// One figure's iterations: the median of the ratios with their least and greatest.
struct Spread {
  std::vector<double> values;
  void add(double v) { values.push_back(v); }
  double mid() const { return median(values); }
  double min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
  double max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};
void print(const char* what, const Spread& s, const char* goal) {
  std::printf("  %-44s %5.2f (min %.2f, max %.2f)%s\n", what, s.mid(), s.min(), s.max(), goal);
}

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
  const QString money = QStringLiteral("$#,##0.00;(#,##0.00)");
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

struct TabFigures {
  Spread cpu, wall, toRead, openShare;
  double fillMs = 0, baselineMs = 0, readMs = 0, openMs = 0;
  int rows = 0;
};
TabFigures g_tab;

void BM_LoadPaymentList(benchmark::State& state) {
  bench::Program program(bench::programFolder(kOrders, kOrders / 5));
  auto& payments = ::frmPayments();
  payments.Load();
  platform::ListView hidden;
  for (const char* header : {"WOID", "CustomerName", "Date", "Payment Method", "Paid Amount", "Description"})
    hidden.addColumn(QString::fromLatin1(header), 1400);
  const QByteArray file = paths::inProgram(paths::Database).toUtf8();
  const QByteArray sql = store::payments::listQuery().toUtf8();
  std::vector<double> fills, baselines, reads, opens;
  for (auto _ : state) {
    double c = cpuNow(), w = wallNow();
    payments.LoadPaymentList();
    const double fillCpu = cpuNow() - c, fillWall = wallNow() - w;

    sqlite3* db = modMain::MainDB().handle();
    c = cpuNow(), w = wallNow();
    benchmark::DoNotOptimize(readIntoList(db, hidden));
    bench::openBare(file.constData());
    const double baseCpu = cpuNow() - c, baseWall = wallNow() - w;

    c = cpuNow();
    benchmark::DoNotOptimize(bench::readForward(db, sql.constData()));
    const double read = cpuNow() - c;
    c = cpuNow();
    bench::openBare(file.constData());
    const double open = cpuNow() - c;

    g_tab.cpu.add(fillCpu / baseCpu);
    g_tab.wall.add(fillWall / baseWall);
    g_tab.toRead.add(fillCpu / read);
    g_tab.openShare.add(open / baseCpu);
    fills.push_back(fillCpu / 1e6);
    baselines.push_back(baseCpu / 1e6);
    reads.push_back(read / 1e6);
    opens.push_back(open / 1e6);
  }
  g_tab.fillMs = median(fills);
  g_tab.baselineMs = median(baselines);
  g_tab.readMs = median(reads);
  g_tab.openMs = median(opens);
  g_tab.rows = payments.LvwPaymentList->Count();
  state.counters["rows"] = g_tab.rows;
  state.counters["ratio"] = g_tab.cpu.mid();
}

struct SummaryFigures {
  Spread cpu;
  double loadMs = 0, wallMs = 0;
};
SummaryFigures g_summary;

// The load as "Payment summary View" runs it: two opens, the columns and the fill; against the
// tab's baseline.
void BM_SummaryLoad(benchmark::State& state) {
  bench::Program program(bench::programFolder(kOrders, kOrders / 5));
  auto& summary = ::frmViewPayments();
  platform::ListView hidden;
  for (int i = 0; i < 6; ++i) hidden.addColumn(QStringLiteral("c"), 1400);
  const QByteArray file = paths::inProgram(paths::Database).toUtf8();
  std::vector<double> loads, walls;
  for (auto _ : state) {
    double c = cpuNow(), w = wallNow();
    summary.Load();
    const double load = cpuNow() - c, wall = wallNow() - w;
    state.PauseTiming();
    summary.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
    c = cpuNow();
    benchmark::DoNotOptimize(readIntoList(modMain::MainDB().handle(), hidden));
    bench::openBare(file.constData());
    g_summary.cpu.add(load / (cpuNow() - c));
    loads.push_back(load / 1e6);
    walls.push_back(wall / 1e6);
  }
  g_summary.loadMs = median(loads);
  g_summary.wallMs = median(walls);
}

struct ApplyFigures {
  Spread listShare;
  double applyMs = 0, wallMs = 0;
};
ApplyFigures g_apply;

// One "&Apply" of $10.00 on an order in the middle of the sample, the list's reload included.
void BM_Apply(benchmark::State& state) {
  bench::Program program(bench::programFolder(kOrders, kOrders / 5));
  bench::selectOrder(QString::number(kOrders / 2));
  auto& payments = ::frmPayments();
  payments.Load();
  std::vector<double> applies, walls;
  for (auto _ : state) {
    payments.cmdAdd_Click();
    payments.dcbPaymentMeth->setText(QStringLiteral("Method 1"));
    payments.Text4->setText(QStringLiteral("$10.00"));
    double c = cpuNow(), w = wallNow();
    payments.cmdSave_Click();
    const double apply = cpuNow() - c, wall = wallNow() - w;
    c = cpuNow();
    payments.LoadPaymentList();
    g_apply.listShare.add((cpuNow() - c) / apply);
    applies.push_back(apply / 1e6);
    walls.push_back(wall / 1e6);
  }
  g_apply.applyMs = median(applies);
  g_apply.wallMs = median(walls);
  state.counters["rows"] = payments.LvwPaymentList->Count();
}

BENCHMARK(BM_LoadPaymentList)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SummaryLoad)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] {
    std::printf("View Payments tab filled (LoadPaymentList + total), %d rows, %d orders:\n", g_tab.rows, kOrders);
    print("against forward read into a list + bare open, CPU", g_tab.cpu, "  (goal: within 1.5)");
    print("the same, wall", g_tab.wall, "");
    print("against the forward read alone, CPU", g_tab.toRead, "  (reported)");
    print("bare open's share of the baseline, CPU", g_tab.openShare, "  (reported)");
    std::printf("  medians: fill %.1f ms, baseline %.1f ms, forward read %.1f ms, bare open %.2f ms\n", g_tab.fillMs,
                g_tab.baselineMs, g_tab.readMs, g_tab.openMs);
    std::printf("payments summary's load: %.1f ms CPU, %.1f ms wall (median)\n", g_summary.loadMs, g_summary.wallMs);
    print("against the tab's baseline, CPU", g_summary.cpu, "  (reported)");
    std::printf("one \"&Apply\": %.1f ms CPU, %.1f ms wall (median)\n", g_apply.applyMs, g_apply.wallMs);
    print("a LoadPaymentList against it, CPU", g_apply.listShare, "  (reported)");
  });
}

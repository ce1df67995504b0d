// The employees window's pay side on the 50,000-order sample with 200 employees: the loads an
// employee pick runs (time sheet, regular pay, overtime pay, deductions with the net pay) for
// each employee, against the same statements read forward only plus the two bare opens the
// time sheet's reopens stand for; the reopens of a pick are counted. Beside it: "&Print Check"
// with the words of its amount for each employee.
#include "support/Generator.h"
#include "support/Program.h"
#include "support/Run.h"

#include "payroll/frmCheck.h"
#include "payroll/frmEmployees.h"
#include "payroll/modCurr.h"
#include "platform/DataCombo.h"
#include "platform/Paths.h"
#include "shell/modMain.h"

#include <QFile>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kEmployees = 200;

QString folder() {
  bench::Sizes s;
  s.orders = 50000;
  s.customers = 10000;
  s.employees = kEmployees;
  return bench::programFolder(s);
}

const char* const kStatements[] = {
    "SELECT EmployeeID, Mon, Tues, Wed, Thurs, Fri, Sat, Sun FROM EmpsTimeTable WHERE EmployeeID = ?",
    "SELECT EmployeeID, \"Total Hours\", THours FROM Emp_Hours WHERE EmployeeID = ?",
    "SELECT EmployeeID, OTHours, OTotal, RHours, TWages FROM OTime WHERE EmployeeID = ?",
    "SELECT * FROM Tax WHERE EmpID = ?",
    "SELECT EmpID, TotalDED FROM Tax_Query WHERE EmpID = ?",
};

double g_pick = 0, g_floor = 0, g_print = 0, g_words = 0;
long g_reopens = 0, g_picks = 0, g_wrongPicks = 0;

// The pay side of one pick; gives how many times MainDB was opened anew during it.
int payLoads(forms::frmEmployees& w) {
  int reopens = 0;
  const auto counted = [&](void (forms::frmEmployees::*load)()) {
    sqlite3* before = modMain::MainDB().handle();
    (w.*load)();
    if (modMain::MainDB().handle() != before) ++reopens;
  };
  counted(&forms::frmEmployees::LoadTimeSheet);
  counted(&forms::frmEmployees::LoadRegularPay);
  counted(&forms::frmEmployees::LoadOvertimePay);
  counted(&forms::frmEmployees::LoadDeductions);
  return reopens;
}

void BM_PayPick(benchmark::State& state) {
  bench::Program program(folder());
  forms::frmEmployees& w = frmEmployees();
  w.Load();
  bench::Stopwatch watch;
  for (auto _ : state) {
    for (int id = 1; id <= kEmployees; ++id) {
      w.Text7->setText(QString::number(id));
      watch.start();
      const int reopens = payLoads(w);
      watch.stop();
      g_reopens += reopens;
      ++g_picks;
      if (reopens != 2) ++g_wrongPicks;
    }
  }
  g_pick = watch.mean(state);
}

// The same reads on one connection, forward only, and two bare opens per pick, while another
// connection stays open as MainDB does.
void BM_PayPickFloor(benchmark::State& state) {
  const QByteArray file = QFile::encodeName(folder() + QLatin1Char('/') + paths::Database);
  sqlite3* held = nullptr;
  sqlite3_open_v2(file.constData(), &held, SQLITE_OPEN_READWRITE, nullptr);
  bench::readForward(held, "PRAGMA user_version");
  bench::Stopwatch watch;
  for (auto _ : state) {
    for (int id = 1; id <= kEmployees; ++id) {
      watch.start();
      bench::openBare(file.constData());
      bench::openBare(file.constData());
      for (const char* sql : kStatements) benchmark::DoNotOptimize(bench::readForward(held, sql, id));
      watch.stop();
    }
  }
  sqlite3_close(held);
  g_floor = watch.mean(state);
}

// "&Print Check" for each employee: the check filled and its amount spelled.
void BM_PrintCheck(benchmark::State& state) {
  bench::Program program(folder());
  forms::frmEmployees& w = frmEmployees();
  w.Load();
  bench::Stopwatch watch;
  for (auto _ : state) {
    for (int id = 1; id <= kEmployees; ++id) {
      w.Text7->setText(QString::number(id));
      payLoads(w);
      watch.start();
      w.cmdPrintCheck_Click();
      watch.stop();
      benchmark::DoNotOptimize(frmCheck().Text1->text());
    }
  }
  g_print = watch.mean(state);
}

void BM_CurrencyToWords(benchmark::State& state) {
  bench::Program program(folder());
  bench::Stopwatch watch;
  for (auto _ : state) {
    watch.start();
    for (int id = 1; id <= kEmployees; ++id)
      benchmark::DoNotOptimize(modCurr::CurrencyToWords(vb::Currency::fromTicks(id * 49999999LL % 9999999900LL)));
    watch.stop();
  }
  g_words = watch.mean(state);
}

BENCHMARK(BM_PayPick)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PayPickFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PrintCheck)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CurrencyToWords)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// With ZB_BENCH_SHOTS naming a folder: the time sheet, the deductions being edited and the check
// of an employee with overtime on the sample, as the windows draw them.
void shots() {
  const QString dir = qEnvironmentVariable("ZB_BENCH_SHOTS");
  if (dir.isEmpty()) return;
  bench::Program program(folder());
  forms::frmEmployees& w = frmEmployees();
  w.Show();
  platform::DataCombo* combo = w.dcbEmp.get();
  const int row = combo->findText(QStringLiteral("Employee 8"));
  combo->setCurrentIndex(row);
  emit combo->activated(row);
  w.SSTab1->setCurrentIndex(1);
  w.window()->grab().save(dir + QStringLiteral("/timesheet.png"));
  w.cmdAddDed->click();
  w.Text33->setText(QStringLiteral("Child Support"));
  w.Text34->setText(QStringLiteral("Garnishment"));
  w.window()->grab().save(dir + QStringLiteral("/deductions.png"));
  w.cmdPrintCheck->click();
  frmCheck().window()->grab().save(dir + QStringLiteral("/check.png"));
}

void report() {
  shots();
  std::printf("pay side of %d picks: %.2f ms; floor (same reads forward + 2 bare opens each): %.2f ms; ratio %.2f "
              "(goal <= 1.5)\n",
              kEmployees, g_pick / 1e6, g_floor / 1e6, g_floor > 0 ? g_pick / g_floor : 0.0);
  std::printf("reopens: %ld over %ld picks (%.2f a pick; picks with other than 2: %ld)\n", g_reopens, g_picks,
              g_picks ? double(g_reopens) / double(g_picks) : 0.0, g_wrongPicks);
  std::printf("\"&Print Check\" with its words for %d employees: %.2f ms (%.1f us each); the words alone: %.1f us\n",
              kEmployees, g_print / 1e6, g_print / 1e3 / kEmployees, g_words / 1e3);
}

}  // namespace

int main(int argc, char** argv) { return bench::runWithQt(argc, argv, report); }

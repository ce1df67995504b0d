// The employees window's pay side on the 50,000-order sample with 200 employees: the loads an
// employee pick runs (time sheet, regular pay, overtime pay, deductions with the net pay) on the
// shown window, to idle, against the same statements read forward only plus the two bare opens
// the time sheet's reopens stand for, one after the other in each iteration; the reopens of a
// pick are counted. Beside it: "&Print Check" with the words of its amount, and the words alone.
#include "support/Generator.h"
#include "support/Program.h"
#include "support/SideBySide.h"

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

bench::Figures g_figures;
double g_print = 0, g_words = 0;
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

// One pick's pay side on the shown window, to idle, against the same statements read forward on
// the program's connection plus the two bare opens its reopens stand for, one after the other in
// each iteration; the employees taken in turn.
void BM_PayPick(benchmark::State& state) {
  bench::Program program(folder());
  forms::frmEmployees& w = frmEmployees();
  w.Show();
  bench::untilShown(w.windowIfLoaded());
  const QByteArray file = QFile::encodeName(folder() + QLatin1Char('/') + paths::Database);
  bench::Figure& f = g_figures.start("employee pick, pay side, shown, to idle, 200 employees / its reads + 2 bare opens", 1.5);
  int id = 0;
  bench::alternate(
      state, f,
      [&] {
        const int reopens = payLoads(w);
        bench::toIdle();
        g_reopens += reopens;
        ++g_picks;
        if (reopens != 2) ++g_wrongPicks;
      },
      [&] {
        bench::openBare(file.constData());
        bench::openBare(file.constData());
        sqlite3* db = modMain::MainDB().handle();
        for (const char* sql : kStatements) benchmark::DoNotOptimize(bench::readForward(db, sql, id));
      },
      [&] {
        id = id % kEmployees + 1;
        w.Text7->setText(QString::number(id));
      });
}

// "&Print Check" for each employee in turn: the check filled and its amount spelled (CPU time).
void BM_PrintCheck(benchmark::State& state) {
  bench::Program program(folder());
  forms::frmEmployees& w = frmEmployees();
  w.Load();
  bench::Times times;
  int id = 0;
  bench::timeEach(
      state, times,
      [&] {
        w.cmdPrintCheck_Click();
        benchmark::DoNotOptimize(frmCheck().Text1->text());
      },
      [&] {
        id = id % kEmployees + 1;
        w.Text7->setText(QString::number(id));
        payLoads(w);
      });
  g_print = bench::median(times.cpu);
}

void BM_CurrencyToWords(benchmark::State& state) {
  bench::Program program(folder());
  bench::Times times;
  int id = 0;
  bench::timeEach(state, times, [&] {
    id = id % kEmployees + 1;
    benchmark::DoNotOptimize(modCurr::CurrencyToWords(vb::Currency::fromTicks(id * 49999999LL % 9999999900LL)));
  });
  g_words = bench::median(times.cpu);
}

BENCHMARK(BM_PayPick)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_PrintCheck)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK(BM_CurrencyToWords)->Unit(benchmark::kMicrosecond)->Iterations(2000);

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
  g_figures.report();
  std::printf("reopens: %ld over %ld picks (%.2f a pick; picks with other than 2: %ld)\n", g_reopens, g_picks,
              g_picks ? double(g_reopens) / double(g_picks) : 0.0, g_wrongPicks);
  std::printf("\"&Print Check\" with its words: %.1f us CPU a check (median); the words alone: %.1f us\n", g_print / 1e3,
              g_words / 1e3);
}

}  // namespace

int main(int argc, char** argv) { return bench::runWithQt(argc, argv, report); }

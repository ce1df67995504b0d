// The week's pay as the store writes the hours and the views count them: hundredths of an hour
// times the rate, rounded half away from zero to the cent once; and the writes that refuse hours,
// deductions and exemptions out of range, or a pay or total the money range cannot hold.
#include "platform/Paths.h"
#include "store/Database.h"
#include "store/Payroll.h"
#include "store/Table.h"
#include "support/Fixture.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QTest>

#include <cmath>
#include <map>
#include <limits>

Q_DECLARE_METATYPE(store::payroll::Outcome)

namespace {

using store::payroll::Outcome;
using Ticks = qint64;
// The largest amount the test can hold in ticks, used as a deduction that fills the money range
// exactly.
constexpr Ticks kMaxTicks = std::numeric_limits<qint64>::max();

// A week of that many hours, in whole days of 24 and the rest, as the time sheet takes them.
store::payroll::Week weekOf(qint64 hundredths) {
  // Fills the days in order, each with at most 2400 hundredths; for example, 6000 gives 24, 24, 12
  // and then zeros.
  store::payroll::Week days;
  for (vb::Value& d : days) {
    const qint64 day = std::min<qint64>(hundredths, 2400);
    d = double(day) / 100;
    hundredths -= day;
  }
  return days;
}

// Rounds half away from zero to the hundredth first, so 43.25 becomes 4325 before the days are
// filled.
store::payroll::Week weekOf(double hours) { return weekOf(qint64(std::llround(hours * 100))); }

// Every amount is zero and there are no exemptions, so these deductions always pass the range
// checks and put nothing into the pay.
store::payroll::Deductions noDeductions() {
  store::payroll::Deductions d;
  for (vb::Value& a : d.amounts) a = vb::Currency();
  d.exemptions = qint64(0);
  return d;
}

// The pay worked out here in integers: cents half away from zero, as ten-thousandths.
Ticks regularTicks(qint64 hundredths, Ticks rate) { return (hundredths * rate + 5000) / 10000 * 100; }
// One and a half times the rate: 3·h·rate/2 ticks, made into cents by dividing by 10000, and 10000
// is half of 20000. For example, 820 × 122500 × 3 = 301,350,000; adding 10000 and dividing by
// 20000 gives 15068 cents, which is 1,506,800 ticks.
Ticks overtimeTicks(qint64 hundredths, Ticks rate) { return (3 * hundredths * rate + 10000) / 20000 * 100; }

// A Null becomes -1, which never matches the expected amounts because they are never negative
// here.
Ticks ticks(const vb::Value& v) { return v.isNull() ? -1 : v.toCurrency().ticks; }

}  // namespace

// init gives each test function, and each data row, a new program fixture with its own open
// connection, so no rows are left over from one case to the next.
class TestPayroll : public QObject {
  Q_OBJECT

  std::unique_ptr<zbtest::ProgramFixture> fx_;
  store::Database db_;

  // Adds an employee with only the billing rate set and returns the new EmployeeID.
  qint64 employee(Ticks rate) { return zbtest::rows::addEmployee(db_, {.rate = rate}); }
  // The week and its overtime written as the time sheet writes them.
  void enter(qint64 id, double week, double overtime) {
    QCOMPARE(store::payroll::insert(db_, id, weekOf(week), noDeductions()), Outcome::Done);
    // Overtime of 0 is never written, so those weeks go through insert alone.
    if (overtime != 0)
      QCOMPARE(store::payroll::update(db_, id, store::payroll::Hours{std::nullopt, overtime}), Outcome::Done);
  }
  vb::Value stored(const QString& sql, qint64 id) { return db_.scalar(sql, {id}); }

 private slots:
  void init() {
    fx_ = std::make_unique<zbtest::ProgramFixture>();
    db_ = store::Database::open(fx_->path(paths::Database));
  }
  void cleanup() {
    // The connection is closed before the fixture is released, so it never outlives the fixture.
    db_.close();
    fx_.reset();
  }

  // Exact half cents round up, as the rest of the program rounds; the worked week of $15.55.
  void paysRoundHalfAwayFromZero_data() {
    QTest::addColumn<double>("week");
    QTest::addColumn<double>("overtime");
    QTest::addColumn<Ticks>("rate");
    QTest::addColumn<Ticks>("regular");
    QTest::addColumn<Ticks>("overtimePay");
    QTest::addColumn<Ticks>("gross");
    // 230 × 187500 = 43,125,000 ticks·hundredths. Adding 5000 and dividing by 10000 gives 4313
    // cents, which is 431,300 ticks. The exact half cent rounds up.
    QTest::newRow("2.3 h at $18.75 = $43.125") << 2.3 << 0.0 << Ticks(187500) << Ticks(431300) << Ticks(0)
                                               << Ticks(431300);
    QTest::newRow("0.58 h at $18.75 = $10.875") << 0.58 << 0.0 << Ticks(187500) << Ticks(108800) << Ticks(0)
                                                << Ticks(108800);
    // The 40 regular hours pay $490.00 exactly. Only the 8.2 overtime hours need rounding, from
    // $150.675 up to $150.68.
    QTest::newRow("8.2 h overtime at $12.25 = $150.675")
        << 48.2 << 8.2 << Ticks(122500) << Ticks(4900000) << Ticks(1506800) << Ticks(6406800);
    // With no overtime entered, all 43.25 hours are paid at the regular rate: 672,537,500 + 5000
    // gives 67254 cents.
    QTest::newRow("43.25 h at $15.55") << 43.25 << 0.0 << Ticks(155500) << Ticks(6725400) << Ticks(0)
                                       << Ticks(6725400);
    // The gross is the sum of the two amounts, each rounded on its own. Overtime is 325 × 155500 ×
    // 3 = 151,612,500, which rounds to 7581 cents. Adding the regular 6,220,000 ticks gives
    // 6,978,100.
    QTest::newRow("40 h and 3.25 h overtime at $15.55")
        << 43.25 << 3.25 << Ticks(155500) << Ticks(6220000) << Ticks(758100) << Ticks(6978100);
  }
  void paysRoundHalfAwayFromZero() {
    QFETCH(double, week);
    QFETCH(double, overtime);
    QFETCH(Ticks, rate);
    QFETCH(Ticks, regular);
    QFETCH(Ticks, overtimePay);
    QFETCH(Ticks, gross);
    const qint64 id = employee(rate);
    enter(id, week, overtime);
    const auto r = store::payroll::regularPay(db_, id);
    const auto o = store::payroll::overtimePay(db_, id);
    QVERIFY(r && o);
    // The regular hours are the week minus the overtime, for example 43.25 - 3.25 = 40.
    QCOMPARE(r->hours.toDouble(), week - overtime);
    QCOMPARE(ticks(r->pay), regular);
    // The regular pay in the overtime view must agree with the regular-pay view.
    QCOMPARE(ticks(o->regular), regular);
    QCOMPARE(ticks(o->pay), overtimePay);
    QCOMPARE(ticks(o->gross), gross);
  }

  // Every week of 0.01 to 60.00 hours at several rates, and every split of 60 hours into regular
  // and overtime, as the time sheet stores them (the nearest REAL to the hours typed), against the
  // same pay worked out in integers.
  void sweepOfHoursMatchesIntegerArithmetic() {
    // A one-tick rate and an uneven large rate test the rounding at both ends. In total there are
    // 5 rates × 6000 hours × 2 splits, which is 60,000 employees.
    const Ticks rates[] = {187500, 122500, 155500, 1, 12345678};
    struct Expected {
      qint64 hours;
      Ticks rate;
      bool split;
    };
    std::map<qint64, Expected> expected;
    std::vector<std::vector<vb::Value>> employees, weeks;
    qint64 id = 0;
    for (const Ticks rate : rates) {
      for (qint64 h = 1; h <= 6000; ++h) {
        for (const bool split : {false, true}) {
          expected[++id] = {h, rate, split};
          // A split row stores h hundredths as OTHours against a 60-hour week. An unsplit row
          // stores no overtime and a week of h hundredths.
          employees.push_back({id, vb::Currency::fromTicks(rate), split ? double(h) / 100 : 0.0});
          const store::payroll::Week days = weekOf(split ? qint64(6000) : h);
          // Each week row holds the EmployeeID and then the days, in the same order as dayColumns
          // below.
          std::vector<vb::Value> week{id};
          week.insert(week.end(), days.begin(), days.end());
          weeks.push_back(week);
        }
      }
    }
    QStringList dayColumns{QStringLiteral("EmployeeID")};
    for (const QString& d : store::payroll::dayColumns()) dayColumns << d;
    // Each table is filled with one insertRows call, whose rows follow the column list given.
    store::insertRows(db_, QStringLiteral("Employees"),
                      {QStringLiteral("EmployeeID"), QStringLiteral("BillingRate"), QStringLiteral("OTHours")}, employees);
    store::insertRows(db_, QStringLiteral("EmpsTimeTable"), dayColumns, weeks);

    int differences = 0;
    QStringList first;
    // Counts every mismatch but keeps only the first five descriptions for the failure message.
    const auto differs = [&](qint64 employee, bool same) {
      if (same) return;
      const Expected& e = expected.at(employee);
      if (++differences <= 5)
        first << QStringLiteral("%1 h%2 at %3").arg(e.hours).arg(e.split ? " overtime" : "").arg(e.rate);
    };
    const auto pay = [&](const Expected& e) {
      // A split pays the rest of the 60 hours as regular time. For example, h = 325 gives 5675
      // regular hundredths and 325 overtime hundredths.
      const qint64 regular = e.split ? 6000 - e.hours : e.hours;
      const qint64 overtime = e.split ? e.hours : 0;
      return std::pair{regularTicks(regular, e.rate), overtimeTicks(overtime, e.rate)};
    };
    int rows = 0;
    // THours is read as currency through the kind map, so ticks() compares exact ticks and not a
    // double.
    db_.forEachRow(QStringLiteral("SELECT EmployeeID, THours FROM Emp_Hours"), {},
                   {QStringLiteral("EmployeeID"), QStringLiteral("THours")}, [&](const store::ForwardRow& r) {
                     ++rows;
                     const qint64 employee = r.value(0).toLong();
                     differs(employee, ticks(r.value(1)) == pay(expected.at(employee)).first);
                   },
                   {{QStringLiteral("THours"), store::Kind::Currency}});
    db_.forEachRow(QStringLiteral("SELECT EmployeeID, OTotal, RHours, TWages FROM OTime"), {},
                   {QStringLiteral("EmployeeID"), QStringLiteral("OTotal"), QStringLiteral("RHours"),
                    QStringLiteral("TWages")},
                   [&](const store::ForwardRow& r) {
                     ++rows;
                     const qint64 employee = r.value(0).toLong();
                     const auto [regular, overtime] = pay(expected.at(employee));
                     // OTotal must be the overtime pay, RHours the regular pay and TWages their
                     // sum.
                     differs(employee, ticks(r.value(1)) == overtime && ticks(r.value(2)) == regular &&
                                           ticks(r.value(3)) == regular + overtime);
                   },
                   {{QStringLiteral("OTotal"), store::Kind::Currency},
                    {QStringLiteral("RHours"), store::Kind::Currency},
                    {QStringLiteral("TWages"), store::Kind::Currency}});
    // Each employee must appear exactly once in each view, so the two passes see 2 × 60,000 rows.
    QCOMPARE(rows, 2 * int(expected.size()));
    QVERIFY2(differences == 0, qPrintable(QString::number(differences) + ": " + first.join(", ")));
  }

  // Hours are kept to the hundredth, rounded half away from zero on the number typed.
  void hoursAreStoredToTheHundredth_data() {
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("kept");
    QTest::newRow("7.333") << 7.333 << 7.33;
    // The double nearest 2.345 lies just below the half, yet 2.35 is kept. The rounding follows
    // the number as it was typed, not its binary value.
    QTest::newRow("2.345, held below the half") << 2.345 << 2.35;
    QTest::newRow("2.3449") << 2.3449 << 2.34;
    QTest::newRow("0.005") << 0.005 << 0.01;
    QTest::newRow("0.004") << 0.004 << 0.0;
    // Rounding up to 24.00 still keeps the day within its range of 0 to 24.
    QTest::newRow("23.999") << 23.999 << 24.0;
  }
  void hoursAreStoredToTheHundredth() {
    QFETCH(double, typed);
    QFETCH(double, kept);
    const qint64 id = employee(187500);
    // All days are zero except the first one, which the query reads back as Mon.
    store::payroll::Week days = weekOf(qint64(0));
    days[0] = typed;
    QCOMPARE(store::payroll::insert(db_, id, days, noDeductions()), Outcome::Done);
    QCOMPARE(stored(QStringLiteral("SELECT Mon FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), kept);
    // The same typed value is given for both hours of the update, and both stored columns must
    // hold it rounded the same way.
    QCOMPARE(store::payroll::update(db_, id, store::payroll::Hours{typed, typed}), Outcome::Done);
    QCOMPARE(stored(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), id).toDouble(), kept);
    QCOMPARE(stored(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), kept);
  }

  // A day outside 0 to 24 hours, a negative or more than a week's hours, a negative deduction and
  // exemptions outside 0 to 99 store nothing.
  void writesOutOfRangeStoreNothing_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<double>("value");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each bad day is tried on a fresh week and on a changed week. It is below 0, above 24, beyond
    // the 32-bit range, huge, or NaN.
    for (const double day : {-10.0, 25.0, 2147483648.0, 1e15, 1e300, -0.01, 24.01, nan}) {
      QTest::addRow("new week, a day of %g", day) << "new week" << day;
      QTest::addRow("changed week, a day of %g", day) << "changed week" << day;
    }
    for (const double hours : {-5.0, 168.01, 1e300, nan}) QTest::addRow("overtime of %g", hours) << "overtime" << hours;
    for (const double hours : {-1.0, 1e15}) QTest::addRow("regular hours of %g", hours) << "regular" << hours;
    QTest::newRow("State Tax of -100") << "state tax" << -100.0;
    QTest::newRow("a new week with a State Tax of -100") << "new week, state tax" << -100.0;
    for (const double n : {-1.0, 100.0}) QTest::addRow("%g exemptions", n) << "exemptions" << n;
  }
  void writesOutOfRangeStoreNothing() {
    QFETCH(QString, write);
    QFETCH(double, value);
    const qint64 id = employee(155500);
    // This employee never gets a week, so a refused insert can be seen leaving no time sheet.
    const qint64 fresh = employee(155500);
    enter(id, 40, 0);
    store::payroll::Deductions some = noDeductions();
    some.amounts[0] = vb::Currency::fromUnits(10);
    some.exemptions = qint64(1);
    // Nonzero deductions and exemptions give the snapshot values that a wrong write could
    // overwrite.
    QCOMPARE(store::payroll::update(db_, id, some), Outcome::Done);
    // The Mon/Tues values of every time sheet, the OTHours/"Total Hours" of every employee and the
    // statetax/exemptions of every Tax row are quoted and joined into one string. It is compared
    // after the refused write.
    const QString before = db_.scalar(QStringLiteral("SELECT group_concat(quote(x), ',') FROM ("
                                                     "SELECT Mon || '/' || Tues AS x FROM EmpsTimeTable UNION ALL "
                                                     "SELECT OTHours || '/' || \"Total Hours\" FROM Employees UNION ALL "
                                                     "SELECT statetax || '/' || exemptions FROM Tax)"))
                               .toText();
    store::payroll::Week days = weekOf(40.0);
    // The bad value goes into the second day, so it shows in the Tues part of the snapshot.
    days[1] = value;
    store::payroll::Deductions d = noDeductions();
    Outcome outcome = Outcome::Done;
    if (write == "new week") outcome = store::payroll::insert(db_, fresh, days, d);
    if (write == "changed week") outcome = store::payroll::update(db_, id, days);
    if (write == "overtime") outcome = store::payroll::update(db_, id, store::payroll::Hours{std::nullopt, value});
    if (write == "regular") outcome = store::payroll::update(db_, id, store::payroll::Hours{value, 0.0});
    // Both state-tax cases put -$100 into the first deduction amount. One updates an existing week
    // and the other inserts a new one.
    if (write.contains("state tax")) d.amounts[0] = vb::Currency::fromDouble(value);
    if (write == "state tax") outcome = store::payroll::update(db_, id, d);
    if (write == "new week, state tax") outcome = store::payroll::insert(db_, fresh, weekOf(40.0), d);
    if (write == "exemptions") {
      d.exemptions = qint64(value);
      outcome = store::payroll::update(db_, id, d);
    }
    QCOMPARE(outcome, Outcome::OutOfRange);
    const QString after = db_.scalar(QStringLiteral("SELECT group_concat(quote(x), ',') FROM ("
                                                    "SELECT Mon || '/' || Tues AS x FROM EmpsTimeTable UNION ALL "
                                                    "SELECT OTHours || '/' || \"Total Hours\" FROM Employees UNION ALL "
                                                    "SELECT statetax || '/' || exemptions FROM Tax)"))
                              .toText();
    QCOMPARE(after, before);
    // The refused insert must not have left a time sheet for the fresh employee.
    QVERIFY(!store::payroll::timeSheet(db_, fresh));
  }

  // A pay or a total deduction that 64 bits cannot hold is refused, and a view shows Null for a
  // row written before, never a clamped amount.
  void amountsBeyondTheMoneyRange() {
    // The largest rate the pay is worked out for, $307,445,734.5618 an hour, and one above it:
    // the bound the employees window checks a rate against is the views' own.
    const qint64 most = store::payroll::kMostRateTicks;
    // The bound is fixed here, so any change to it fails this test and not only the views.
    QCOMPARE(most, qint64(3074457345618));
    const qint64 top = employee(most);
    QVERIFY(store::payroll::rateWorkedOut(vb::Currency::fromTicks(most)));
    QVERIFY(store::payroll::rateWorkedOut(vb::Currency::fromTicks(-most)));
    // A full week of 168 hours at the largest rate is accepted, and the view's pay matches the
    // integer arithmetic.
    QCOMPARE(store::payroll::insert(db_, top, weekOf(168.0), noDeductions()), Outcome::Done);
    QCOMPARE(ticks(store::payroll::regularPay(db_, top)->pay), regularTicks(16800, most));
    // All 168 hours are overtime, so the gross is the overtime pay alone.
    QCOMPARE(store::payroll::update(db_, top, store::payroll::Hours{std::nullopt, 168.0}), Outcome::Done);
    QCOMPARE(ticks(store::payroll::overtimePay(db_, top)->gross), overtimeTicks(16800, most));
    QVERIFY(!store::payroll::payUnknown(db_, top));
    const qint64 over = employee(most + 1);
    QVERIFY(!store::payroll::rateWorkedOut(vb::Currency::fromTicks(most + 1)));
    QVERIFY(!store::payroll::rateWorkedOut(vb::Currency::fromTicks(-most - 1)));
    // One tick above the bound, even a single hour is refused with TooLarge. No time sheet and no
    // deductions row are written.
    QCOMPARE(store::payroll::insert(db_, over, weekOf(1.0), noDeductions()), Outcome::TooLarge);
    QVERIFY(!store::payroll::timeSheet(db_, over));
    QVERIFY(!store::payroll::deductions(db_, over));
    QVERIFY(store::payroll::payUnknown(db_, over));
    const qint64 under = employee(-most - 1);
    // A rate below the negative bound is also reported as pay unknown, without any week entered.
    QVERIFY(store::payroll::payUnknown(db_, under));

    const qint64 id = employee(155500);
    enter(id, 40, 0);
    store::payroll::Deductions d = noDeductions();
    // The largest amount plus one tick cannot be held as a total, so the write is refused. The
    // state tax stays at the 0 that enter stored.
    d.amounts[0] = vb::Currency::fromTicks(kMaxTicks);
    d.amounts[1] = vb::Currency::fromTicks(1);
    QCOMPARE(store::payroll::update(db_, id, d), Outcome::TooLarge);
    QCOMPARE(ticks(store::payroll::deductions(db_, id)->amounts[0]), Ticks(0));
    // Without the extra tick the total is exactly kMaxTicks, which fits.
    d.amounts[1] = vb::Currency();
    QCOMPARE(store::payroll::update(db_, id, d), Outcome::Done);
    QCOMPARE(store::payroll::totalDeductions(db_, id)->ticks, kMaxTicks);

    // Rows no write of the program lets through.
    db_.execute(QStringLiteral("UPDATE EmpsTimeTable SET Mon = 1e15 WHERE EmployeeID = ?"), {id});
    // Any positive fedtax added to the stored kMaxTicks state tax takes the total past the range,
    // so totalDeductions throws.
    db_.execute(QStringLiteral("UPDATE Tax SET fedtax = 1 WHERE EmpID = ?"), {id});
    // A Monday of 1e15 hours puts the pay beyond the money range. The views give Null for it
    // rather than a clamped amount.
    QVERIFY(store::payroll::regularPay(db_, id)->pay.isNull());
    QVERIFY(store::payroll::overtimePay(db_, id)->gross.isNull());
    QVERIFY_THROWS_EXCEPTION(vb::Error, store::payroll::totalDeductions(db_, id));
  }
};

ZB_TEST_CLASS(TestPayroll)
#include "tst_weekpay.moc"

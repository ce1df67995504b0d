/*
 * Validates and stores an employee's week, hours columns and deductions, and reads back the pay
 * views built on them. Each write first checks the typed values outside any transaction. It then
 * opens a Transaction, checks that the employee exists and compares overtime with the week in
 * whole hundredths. After writing, it reads the pay or deduction view back to refuse a result the
 * view gives as Null. Every early return comes before commit(). Reads go through row(), which
 * gives nothing for a missing key or a missing row.
 */
#include "store/Payroll.h"

#include "platform/Money.h"

#include <algorithm>
#include <cmath>

namespace store::payroll {
namespace {

// A Null or Empty key stops reads and writes before any query runs.
bool isNoKey(const vb::Value& employee) { return employee.isNull() || employee.isEmpty(); }

bool employeeExists(const Database& db, const vb::Value& employee) {
  return !db.scalar(QStringLiteral("SELECT EmployeeID FROM Employees WHERE EmployeeID = ?"), {employee}).isNull();
}

bool hasTimeSheet(const Database& db, const vb::Value& employee) {
  return !db.scalar(QStringLiteral("SELECT EmployeeID FROM EmpsTimeTable WHERE EmployeeID = ?"), {employee}).isNull();
}

bool hasDeductions(const Database& db, const vb::Value& employee) {
  return !db.scalar(QStringLiteral("SELECT EmpID FROM Tax WHERE EmpID = ?"), {employee}).isNull();
}

bool isNone(const vb::Value& v) { return v.isNull() || v.isEmpty(); }

// Whole hundredths (vb::hundredthsOfHours), so two sums of the same typed hours compare equal.
// Stored hours beyond any week (older rows) count as that bound, which no check lets through.
qint64 hundredths(double hours) {
  // Clamping keeps stored values of any size within ±1e12 before conversion; a NaN becomes the
  // upper bound, so it is larger than any week sum it is compared with.
  constexpr double kBound = 1e12;
  return *vb::hundredthsOfHours(std::isnan(hours) ? kBound : std::clamp(hours, -kBound, kBound));
}

// Hours as the pay counts them: rounded half away from zero to the hundredth, on the decimal form
// typed (2.345 h is 2.35 h).
double toHundredths(double hours) { return static_cast<double>(hundredths(hours)) / 100; }

// Both ends are included: exactly 0 and exactly 24 hours pass.
bool inRange(double v, double low, double high) { return v >= low && v <= high; }

// The days rounded to hundredths; nothing when a day is outside 0 to 24 hours.
std::optional<Week> checkedDays(const Week& days) {
  Week out;
  for (std::size_t i = 0; i < days.size(); ++i) {
    out[i] = days[i];
    // Blank days are kept blank rather than set to zero, so the stored column stays empty.
    if (isNone(days[i])) continue;
    const double hours = days[i].toDouble();
    // The check is on the typed value before rounding, so 24.001 is refused even though it would
    // round to 24.00.
    if (!inRange(hours, 0, kMaxDayHours)) return std::nullopt;
    out[i] = toHundredths(hours);
  }
  return out;
}

std::optional<double> inHundredths(const std::optional<double>& hours) {
  // A missing column stays missing, so update leaves it unwritten.
  if (!hours) return std::nullopt;
  return toHundredths(*hours);
}

bool hoursInRange(const Hours& hours) {
  // Total and overtime are each checked against 0 to 168 on their own; the comparison between them
  // is done later, against the stored week.
  for (const auto& h : {hours.total, hours.overtime})
    if (h && !inRange(*h, 0, kMaxWeekHours)) return false;
  return true;
}

bool deductionsInRange(const Deductions& d) {
  for (const vb::Value& amount : d.amounts)
    if (!isNone(amount) && amount.toCurrency() < vb::Currency()) return false;
  return isNone(d.exemptions) || inRange(d.exemptions.toDouble(), 0, kMaxExemptions);
}

qint64 sum(const Week& days) {
  qint64 total = 0;
  // Example: Mon 8 and Tues 7.25 with the other days blank gives 800 + 725 = 1525 hundredths.
  for (const vb::Value& d : days) total += isNone(d) ? 0 : hundredths(d.toDouble());
  return total;
}

qint64 storedWeek(const Database& db, const vb::Value& employee) {
  const auto days = timeSheet(db, employee);
  // With no time sheet the week counts as 0, so any overtime above zero is then refused.
  return days ? sum(*days) : 0;
}

qint64 storedOvertime(const Database& db, const vb::Value& employee) {
  const vb::Value hours =
      db.scalar(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), {employee}, Kind::Double);
  return hours.isNull() ? 0 : hundredths(hours.toDouble());
}

// The pay views give Null for a pay that 64 bits cannot hold exactly; the gross pay is Null
// when either of its parts is.
bool payInRange(const Database& db, const vb::Value& employee) {
  // Read after the write inside the same transaction, so the view already reflects the new hours;
  // anything other than a nonzero result counts as out of range.
  return db.scalar(QStringLiteral("SELECT TWages IS NOT NULL FROM OTime WHERE EmployeeID = ?"), {employee}, Kind::Long)
             .toLong() != 0;
}

bool totalInRange(const Database& db, const vb::Value& employee) {
  return db.scalar(QStringLiteral("SELECT TotalDED IS NOT NULL FROM Tax_Query WHERE EmpID = ?"), {employee}, Kind::Long)
             .toLong() != 0;
}

// The days as parameters, Monday first, then the key.
Params dayParams(const Week& days, const vb::Value& employee) {
  // Monday to Sunday, then the key: this matches the placeholders of both the UPDATE and the
  // INSERT in writeDays, each of which puts EmployeeID last.
  Params p(days.begin(), days.end());
  p.push_back(employee);
  return p;
}

void writeDays(const Database& db, const vb::Value& employee, const Week& days) {
  // Rewrites the existing week, or inserts the first one.
  if (hasTimeSheet(db, employee)) {
    db.execute(QStringLiteral("UPDATE EmpsTimeTable SET Mon = ?, Tues = ?, Wed = ?, Thurs = ?, Fri = ?, Sat = ?, "
                              "Sun = ? WHERE EmployeeID = ?"),
               dayParams(days, employee));
  } else {
    db.execute(QStringLiteral("INSERT INTO EmpsTimeTable (Mon, Tues, Wed, Thurs, Fri, Sat, Sun, EmployeeID) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               dayParams(days, employee));
  }
}

// The amounts, the exemptions, then the key.
Params deductionParams(const Deductions& d, const vb::Value& employee) {
  // The order is the seven amounts, then exemptions, then the key; it matches both
  // kInsertDeductions and the UPDATE in the deductions update.
  Params p(d.amounts.begin(), d.amounts.end());
  p.push_back(d.exemptions);
  p.push_back(employee);
  return p;
}

const QString kInsertDeductions = QStringLiteral(
    "INSERT INTO Tax (statetax, fedtax, socialsec, fica, advance, garn, childsupport, exemptions, EmpID) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Reads OTHours as a double and the three money columns as Currency, for overtimePay.
const Kinds kOvertimeKinds = {{QStringLiteral("OTHours"), Kind::Double},
                              {QStringLiteral("OTotal"), Kind::Currency},
                              {QStringLiteral("RHours"), Kind::Currency},
                              {QStringLiteral("TWages"), Kind::Currency}};

// The one row a read by key gives, or nothing.
std::optional<Result> row(const Database& db, const QString& sql, const vb::Value& employee, const Kinds& kinds = {}) {
  // No query runs for a blank key.
  if (isNoKey(employee)) return std::nullopt;
  Result r = db.query(sql, {employee}, kinds);
  if (r.empty()) return std::nullopt;
  return r;
}

}  // namespace

const std::array<QString, 7>& dayColumns() {
  static const std::array<QString, 7> names = {QStringLiteral("Mon"),   QStringLiteral("Tues"), QStringLiteral("Wed"),
                                               QStringLiteral("Thurs"), QStringLiteral("Fri"),  QStringLiteral("Sat"),
                                               QStringLiteral("Sun")};
  return names;
}

const std::array<QString, 7>& amountColumns() {
  static const std::array<QString, 7> names = {
      QStringLiteral("statetax"), QStringLiteral("fedtax"), QStringLiteral("socialsec"),   QStringLiteral("fica"),
      QStringLiteral("advance"),  QStringLiteral("garn"),   QStringLiteral("childsupport")};
  return names;
}

std::optional<Week> timeSheet(const Database& db, const vb::Value& employee) {
  const auto r = row(db,
                     QStringLiteral("SELECT EmployeeID, Mon, Tues, Wed, Thurs, Fri, Sat, Sun FROM EmpsTimeTable "
                                    "WHERE EmployeeID = ?"),
                     employee);
  if (!r) return std::nullopt;
  Week days;
  for (std::size_t i = 0; i < days.size(); ++i) days[i] = r->value(0, dayColumns()[i]);
  return days;
}

std::optional<RegularPay> regularPay(const Database& db, const vb::Value& employee) {
  const auto r = row(db, QStringLiteral("SELECT EmployeeID, \"Total Hours\", THours FROM Emp_Hours WHERE EmployeeID = ?"),
                     employee, {{QStringLiteral("Total Hours"), Kind::Double}, {QStringLiteral("THours"), Kind::Currency}});
  if (!r) return std::nullopt;
  return RegularPay{r->value(0, QStringLiteral("Total Hours")), r->value(0, QStringLiteral("THours"))};
}

std::optional<OvertimePay> overtimePay(const Database& db, const vb::Value& employee) {
  const auto r = row(db,
                     QStringLiteral("SELECT EmployeeID, OTHours, OTotal, RHours, TWages FROM OTime WHERE EmployeeID = ?"),
                     employee, kOvertimeKinds);
  if (!r) return std::nullopt;
  return OvertimePay{r->value(0, QStringLiteral("OTHours")), r->value(0, QStringLiteral("OTotal")),
                     r->value(0, QStringLiteral("RHours")), r->value(0, QStringLiteral("TWages"))};
}

std::optional<Deductions> deductions(const Database& db, const vb::Value& employee) {
  // The columns are picked by name, so the order of columns in SELECT * does not matter.
  const auto r = row(db, QStringLiteral("SELECT * FROM Tax WHERE EmpID = ?"), employee);
  if (!r) return std::nullopt;
  Deductions d;
  for (std::size_t i = 0; i < d.amounts.size(); ++i) d.amounts[i] = r->value(0, amountColumns()[i]);
  d.exemptions = r->value(0, QStringLiteral("exemptions"));
  return d;
}

std::optional<vb::Currency> totalDeductions(const Database& db, const vb::Value& employee) {
  const auto r = row(db, QStringLiteral("SELECT EmpID, TotalDED FROM Tax_Query WHERE EmpID = ?"), employee,
                     {{QStringLiteral("TotalDED"), Kind::Currency}});
  if (!r) return std::nullopt;
  const vb::Value total = r->value(0, QStringLiteral("TotalDED"));
  // Only an existing row reaches this point, since a missing row returned nothing above; its Null
  // total is raised as an overflow rather than returned as nothing.
  if (total.isNull()) vb::raiseOverflow();
  return total.toCurrency();
}

// Both ends are included: exactly kMostRateTicks passes, and one tick more fails.
bool rateWorkedOut(vb::Currency rate) { return rate.ticks >= -kMostRateTicks && rate.ticks <= kMostRateTicks; }

bool payUnknown(const Database& db, const vb::Value& employee) {
  // A blank key answers false without running a query.
  if (isNoKey(employee)) return false;
  return db.scalar(QStringLiteral("SELECT TWages IS NULL FROM OTime WHERE EmployeeID = ?"), {employee}, Kind::Long)
             .toLong() != 0;
}

Outcome insert(const Database& db, const vb::Value& employee, const Week& typedDays, const Deductions& deductions) {
  if (isNoKey(employee)) return Outcome::NoSuchEmployee;
  const auto days = checkedDays(typedDays);
  // Bad input is refused before any transaction or query.
  if (!days || !deductionsInRange(deductions)) return Outcome::OutOfRange;
  Transaction tx(db);
  if (!employeeExists(db, employee)) return Outcome::NoSuchEmployee;
  // Example: stored overtime of 10 h (1000) against a new week of 8 h (800) gives OverTotal.
  if (storedOvertime(db, employee) > sum(*days)) return Outcome::OverTotal;
  writeDays(db, employee, *days);
  if (!payInRange(db, employee)) return Outcome::TooLarge;
  // An existing Tax row is left as it is, yet the total is still checked below.
  if (!hasDeductions(db, employee)) db.execute(kInsertDeductions, deductionParams(deductions, employee));
  if (!totalInRange(db, employee)) return Outcome::TooLarge;
  tx.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& employee, const Week& typedDays) {
  if (isNoKey(employee)) return Outcome::NoSuchEmployee;
  const auto days = checkedDays(typedDays);
  if (!days) return Outcome::OutOfRange;
  Transaction tx(db);
  if (!employeeExists(db, employee)) return Outcome::NoSuchEmployee;
  // Unlike insert, which writes a first week, this rewrite refuses when there is no week yet.
  if (!hasTimeSheet(db, employee)) return Outcome::NoTimeSheet;
  if (storedOvertime(db, employee) > sum(*days)) return Outcome::OverTotal;
  writeDays(db, employee, *days);
  if (!payInRange(db, employee)) return Outcome::TooLarge;
  tx.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& employee, const Deductions& deductions) {
  if (isNoKey(employee)) return Outcome::NoSuchEmployee;
  if (!deductionsInRange(deductions)) return Outcome::OutOfRange;
  Transaction tx(db);
  if (!employeeExists(db, employee)) return Outcome::NoSuchEmployee;
  if (hasDeductions(db, employee)) {
    db.execute(QStringLiteral("UPDATE Tax SET statetax = ?, fedtax = ?, socialsec = ?, fica = ?, advance = ?, "
                              "garn = ?, childsupport = ?, exemptions = ? WHERE EmpID = ?"),
               deductionParams(deductions, employee));
  } else {
    db.execute(kInsertDeductions, deductionParams(deductions, employee));
  }
  if (!totalInRange(db, employee)) return Outcome::TooLarge;
  tx.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& employee, const Hours& typedHours) {
  if (isNoKey(employee)) return Outcome::NoSuchEmployee;
  if (!hoursInRange(typedHours)) return Outcome::OutOfRange;
  // Rounding follows the range check, so the stored value is the hundredth nearest to the typed
  // hours.
  const Hours hours{inHundredths(typedHours.total), inHundredths(typedHours.overtime)};
  Transaction tx(db);
  if (!employeeExists(db, employee)) return Outcome::NoSuchEmployee;
  // Example: a stored week of 40 h (4000) with overtime 40.5 h (4050) gives OverTotal. The typed
  // total is not compared here.
  if (hours.overtime && hundredths(*hours.overtime) > storedWeek(db, employee)) return Outcome::OverTotal;
  // With both values, both columns go to Employees. Overtime alone is written through OTime. With
  // neither, nothing is written, but the pay check still runs and the transaction commits.
  if (hours.total && hours.overtime) {
    db.execute(QStringLiteral("UPDATE Employees SET \"Total Hours\" = ?, OTHours = ? WHERE EmployeeID = ?"),
               {*hours.total, *hours.overtime, employee});
  } else if (hours.total) {
    db.execute(QStringLiteral("UPDATE Employees SET \"Total Hours\" = ? WHERE EmployeeID = ?"), {*hours.total, employee});
  } else if (hours.overtime) {
    db.execute(QStringLiteral("UPDATE OTime SET OTHours = ? WHERE EmployeeID = ?"), {*hours.overtime, employee});
  }
  if (!payInRange(db, employee)) return Outcome::TooLarge;
  tx.commit();
  return Outcome::Done;
}

}  // namespace store::payroll

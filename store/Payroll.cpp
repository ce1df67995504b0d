#include "store/Payroll.h"

namespace store::payroll {
namespace {

// Hours typed with decimals add up with binary rounding; this much more is still equal.
constexpr double kHoursSlack = 1e-9;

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

double sum(const Week& days) {
  double total = 0;
  for (const vb::Value& d : days) total += d.isNull() || d.isEmpty() ? 0.0 : d.toDouble();
  return total;
}

double storedWeek(const Database& db, const vb::Value& employee) {
  const vb::Value total = db.scalar(
      QStringLiteral("SELECT COALESCE(Mon, 0) + COALESCE(Tues, 0) + COALESCE(Wed, 0) + COALESCE(Thurs, 0) + "
                     "COALESCE(Fri, 0) + COALESCE(Sat, 0) + COALESCE(Sun, 0) FROM EmpsTimeTable WHERE EmployeeID = ?"),
      {employee}, Kind::Double);
  return total.isNull() ? 0.0 : total.toDouble();
}

double storedOvertime(const Database& db, const vb::Value& employee) {
  const vb::Value hours =
      db.scalar(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), {employee}, Kind::Double);
  return hours.isNull() ? 0.0 : hours.toDouble();
}

bool overTotal(double overtime, double week) { return overtime > week + kHoursSlack; }

// The days as parameters, Monday first, then the key.
Params dayParams(const Week& days, const vb::Value& employee) {
  Params p(days.begin(), days.end());
  p.push_back(employee);
  return p;
}

void writeDays(const Database& db, const vb::Value& employee, const Week& days) {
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
  Params p(d.amounts.begin(), d.amounts.end());
  p.push_back(d.exemptions);
  p.push_back(employee);
  return p;
}

const QString kInsertDeductions = QStringLiteral(
    "INSERT INTO Tax (statetax, fedtax, socialsec, fica, advance, garn, childsupport, exemptions, EmpID) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

const Kinds kOvertimeKinds = {{QStringLiteral("OTHours"), Kind::Double},
                              {QStringLiteral("OTotal"), Kind::Currency},
                              {QStringLiteral("RHours"), Kind::Currency},
                              {QStringLiteral("TWages"), Kind::Currency}};

// The one row a read by key gives, or nothing.
std::optional<Result> row(const Database& db, const QString& sql, const vb::Value& employee, const Kinds& kinds = {}) {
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
  if (total.isNull()) return std::nullopt;
  return total.toCurrency();
}

Outcome insert(const Database& db, const vb::Value& employee, const Week& days, const Deductions& deductions) {
  if (isNoKey(employee)) return Outcome::NoSuchEmployee;
  Transaction tx(db);
  if (!employeeExists(db, employee)) return Outcome::NoSuchEmployee;
  if (overTotal(storedOvertime(db, employee), sum(days))) return Outcome::OverTotal;
  writeDays(db, employee, days);
  if (!hasDeductions(db, employee)) db.execute(kInsertDeductions, deductionParams(deductions, employee));
  tx.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& employee, const Week& days) {
  if (isNoKey(employee)) return Outcome::NoSuchEmployee;
  Transaction tx(db);
  if (!employeeExists(db, employee)) return Outcome::NoSuchEmployee;
  if (!hasTimeSheet(db, employee)) return Outcome::NoTimeSheet;
  if (overTotal(storedOvertime(db, employee), sum(days))) return Outcome::OverTotal;
  writeDays(db, employee, days);
  tx.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& employee, const Deductions& deductions) {
  if (isNoKey(employee)) return Outcome::NoSuchEmployee;
  Transaction tx(db);
  if (!employeeExists(db, employee)) return Outcome::NoSuchEmployee;
  if (hasDeductions(db, employee)) {
    db.execute(QStringLiteral("UPDATE Tax SET statetax = ?, fedtax = ?, socialsec = ?, fica = ?, advance = ?, "
                              "garn = ?, childsupport = ?, exemptions = ? WHERE EmpID = ?"),
               deductionParams(deductions, employee));
  } else {
    db.execute(kInsertDeductions, deductionParams(deductions, employee));
  }
  tx.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& employee, const Hours& hours) {
  if (isNoKey(employee)) return Outcome::NoSuchEmployee;
  Transaction tx(db);
  if (!employeeExists(db, employee)) return Outcome::NoSuchEmployee;
  if (hours.overtime && overTotal(*hours.overtime, storedWeek(db, employee))) return Outcome::OverTotal;
  if (hours.total && hours.overtime) {
    db.execute(QStringLiteral("UPDATE Employees SET \"Total Hours\" = ?, OTHours = ? WHERE EmployeeID = ?"),
               {*hours.total, *hours.overtime, employee});
  } else if (hours.total) {
    db.execute(QStringLiteral("UPDATE Employees SET \"Total Hours\" = ? WHERE EmployeeID = ?"), {*hours.total, employee});
  } else if (hours.overtime) {
    db.execute(QStringLiteral("UPDATE OTime SET OTHours = ? WHERE EmployeeID = ?"), {*hours.overtime, employee});
  }
  tx.commit();
  return Outcome::Done;
}

}  // namespace store::payroll

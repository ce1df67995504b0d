#pragma once
// The employees window's pay side: the week's hours (EmpsTimeTable), the regular and overtime
// pay of the views Emp_Hours and OTime, the employee's hours columns, and the deductions (Tax,
// totalled by Tax_Query). Every write checks that the employee exists and runs in one
// transaction; a week is never stored below the employee's overtime hours, nor overtime above
// the stored week. Hours are stored rounded to hundredths of an hour, the precision the pay
// views count in.
#include "store/Database.h"

#include <array>
#include <optional>

namespace store::payroll {

// Monday to Sunday: EmpsTimeTable's Mon, Tues, Wed, Thurs, Fri, Sat, Sun.
using Week = std::array<vb::Value, 7>;
const std::array<QString, 7>& dayColumns();

// Tax's statetax, fedtax, socialsec, fica, advance, garn, childsupport, then exemptions.
struct Deductions {
  std::array<vb::Value, 7> amounts;
  vb::Value exemptions;
};
const std::array<QString, 7>& amountColumns();

// Emp_Hours: the regular hours and their pay.
struct RegularPay {
  vb::Value hours;  // [Total Hours]
  vb::Value pay;    // THours
};

// OTime: the overtime hours, their pay, the regular pay and the two together.
struct OvertimePay {
  vb::Value hours;    // OTHours
  vb::Value pay;      // OTotal
  vb::Value regular;  // RHours
  vb::Value gross;    // TWages
};

// The employee's hours columns: [Total Hours] and OTHours. A column left empty is not written.
// Overtime alone is written through OTime.
struct Hours {
  std::optional<double> total;
  std::optional<double> overtime;
};

// What a write takes: a day from 0 to 24 hours, the employee's hours from 0 to a week's 168, the
// deductions 0 or more, from 0 to 99 exemptions.
constexpr double kMaxDayHours = 24;
constexpr double kMaxWeekHours = 7 * kMaxDayHours;
constexpr qint64 kMaxExemptions = 99;

// The largest billing rate in size, in ten-thousandths ($307,445,734.5618 an hour), that the pay
// views (WeekPay) work a pay out for: above it 64 bits cannot hold the week's hours times the rate.
constexpr qint64 kMostRateTicks = 3074457345618;
// Whether the pay views work out a pay at this rate.
bool rateWorkedOut(vb::Currency rate);

enum class Outcome {
  Done,
  NoSuchEmployee,  // no employee with that key (or a Null key): nothing stored
  NoTimeSheet,     // the employee has no week to rewrite: nothing stored
  OverTotal,       // overtime hours would be more than the week's hours: nothing stored
  OutOfRange,      // hours, a deduction or the exemptions outside what a write takes: nothing stored
  TooLarge,        // the week's pay or the total deduction past what the views hold exactly: nothing stored
};

// Reads give nothing for a Null key or a missing row.
std::optional<Week> timeSheet(const Database& db, const vb::Value& employee);
std::optional<RegularPay> regularPay(const Database& db, const vb::Value& employee);
std::optional<OvertimePay> overtimePay(const Database& db, const vb::Value& employee);
std::optional<Deductions> deductions(const Database& db, const vb::Value& employee);
// True when the employee's row in the pay views gives no gross pay (a rate or hours beyond what
// they work out); false for a pay they give and for no such employee.
bool payUnknown(const Database& db, const vb::Value& employee);
// Tax_Query's TotalDED: nothing for a Null key or an employee without a Tax row (none are taken);
// raises Overflow for a total that 64 bits cannot hold (a row no write lets through).
std::optional<vb::Currency> totalDeductions(const Database& db, const vb::Value& employee);

// A new week: its days (rewritten when the employee has one), and the deductions when the
// employee has no Tax row yet (a row there is kept).
Outcome insert(const Database& db, const vb::Value& employee, const Week& days, const Deductions& deductions);
// Rewrites the days of the employee's week.
Outcome update(const Database& db, const vb::Value& employee, const Week& days);
// Rewrites the employee's deductions, adding the row when there is none.
Outcome update(const Database& db, const vb::Value& employee, const Deductions& deductions);
Outcome update(const Database& db, const vb::Value& employee, const Hours& hours);

}  // namespace store::payroll

#pragma once
// Fixture rows, one function per kind of row. Every field has a named default, so a call names
// only the fields it sets: rows::addCustomer(database(), {.id = 3, .company = "Acme"}).
// A field left Empty is not written: the column keeps its own default (Null for most), and a key
// left Empty is the table's next one. The values go through store::insertRow, converted as the
// windows' own writes convert them; a money field takes ten-thousandths (a Money), a vb::Currency
// or Null. Each function gives the new row's key.
#include "platform/Value.h"
#include "store/Database.h"

namespace zbtest {

using Money = qint64;  // ten-thousandths, as the database keeps it
constexpr Money dollars(double d) { return static_cast<Money>(d * 10000 + (d < 0 ? -0.5 : 0.5)); }

namespace rows {

struct Customer {
  vb::Value id{};
  vb::Value first{}, last{}, address{}, city{}, state{}, zip{}, phone{};
  vb::Value company = "Acme";
  vb::Value account{};
};

struct Employee {
  vb::Value id{};
  vb::Value name = "Ann Archer";
  vb::Value address{};
  vb::Value rate{};  // money
  vb::Value ssn{};
};

struct Order {
  vb::Value id{};
  vb::Value customer = 1;
  vb::Value employee{};
  vb::Value received{}, required{}, finished{};  // dates, "2024-07-04" or a QDate
  vb::Value purchaseOrder{}, serial{}, terms{};
  vb::Value taxRate{};  // percent
  vb::Value problem{}, makeAndModel{}, footer{};
  vb::Value status{};
};

struct PartLine {
  vb::Value order{};
  vb::Value part{};
  vb::Value quantity = 1;
  vb::Value price{};  // money
};

struct LaborLine {
  vb::Value order{};
  vb::Value employee{};
  vb::Value comment{};
  vb::Value hours = 1;
  vb::Value rate{};  // money
};

struct Payment {
  vb::Value order{};
  vb::Value method{};
  vb::Value amount{};  // money
  vb::Value customer{};
  vb::Value date{};  // "2024-07-04" or a QDate
  vb::Value time{};  // a time of day on day zero, "1899-12-30 10:15:00"
  vb::Value item{};
};

struct PaymentMethod {
  vb::Value id{};
  vb::Value name = "Cash";
  vb::Value card{};  // a credit card's method: true
};

struct Part {
  vb::Value id{};
  vb::Value category{};
  vb::Value name = "Valve";
  vb::Value description{};
  vb::Value price{};  // money
  vb::Value stock{};
  vb::Value code{};
  vb::Value fileName{};
};

struct Vendor {
  vb::Value id{};
  vb::Value added{};  // a date
  vb::Value account{};
  vb::Value name = "Parts Supply";
  vb::Value address{}, phone{}, fax{}, notes{};
};

struct Category {
  vb::Value id{};
  vb::Value name = "Valves";
  vb::Value description{};
};

// A stock receipt: the part's and vendor's values as copied at the time.
struct Receipt {
  vb::Value part{};
  vb::Value code{}, name{}, description{};
  vb::Value date{};
  vb::Value amount{};
  vb::Value vendor{}, vendorAccount{};
};

// An employee's week of hours (EmpsTimeTable).
struct TimeSheet {
  vb::Value employee{};
  vb::Value mon{}, tues{}, wed{}, thurs{}, fri{}, sat{}, sun{};
};

// An employee's deductions (Tax).
struct Deductions {
  vb::Value employee{};
  vb::Value state{}, federal{};  // money
  vb::Value exemptions{};
};

struct Company {
  vb::Value name = "Zelto Repairs";
  vb::Value address{}, phone{}, fax{};
  vb::Value taxRate{};  // percent
  vb::Value invoiceText{}, terms{};
};

qint64 addCustomer(const store::Database& db, const Customer& c = {});
qint64 addEmployee(const store::Database& db, const Employee& e = {});
qint64 addOrder(const store::Database& db, const Order& o = {});
qint64 addPartLine(const store::Database& db, const PartLine& l);
qint64 addLaborLine(const store::Database& db, const LaborLine& l);
qint64 addPayment(const store::Database& db, const Payment& p);
qint64 addPaymentMethod(const store::Database& db, const PaymentMethod& m = {});
qint64 addPart(const store::Database& db, const Part& p = {});
qint64 addVendor(const store::Database& db, const Vendor& v = {});
qint64 addCategory(const store::Database& db, const Category& c = {});
qint64 addReceipt(const store::Database& db, const Receipt& r);
qint64 addTimeSheet(const store::Database& db, const TimeSheet& t);
qint64 addDeductions(const store::Database& db, const Deductions& d);
qint64 addCompany(const store::Database& db, const Company& c = {});

}  // namespace rows
}  // namespace zbtest

/*
 * Writes one fixture row per call through a single helper. Each function pairs its struct's fields
 * with the table's column names, and money fields first pass through money(). add() then drops the
 * Empty fields before store::insertRow. Struct defaults fill in what a caller leaves out, so
 * addCustomer(db) still writes a CompanyName and addOrder(db) writes a CustomerID of 1. Table and
 * column names are written exactly as the database spells them, spaces included.
 */
#include "support/Rows.h"

#include "store/Table.h"

#include <initializer_list>

namespace zbtest::rows {
namespace {

using Field = std::pair<QString, vb::Value>;

// Writes the fields a test gave; an Empty one is left out.
qint64 add(const store::Database& db, const QString& table, std::initializer_list<Field> fields) {
  // Only the non-Empty fields, in the order listed, so a column left Empty keeps the table's own
  // default and an Empty key lets the table choose the next one.
  store::FieldValues given;
  for (const Field& f : fields)
    if (!f.second.isEmpty()) given.push_back(f);
  // Returns the key store::insertRow reports for the new row.
  return store::insertRow(db, table, given);
}

// A whole number is ten-thousandths, as a Money holds them.
vb::Value money(const vb::Value& v) {
  // Only a Long is converted: dollars(12.5) gives 125000, which becomes the Currency of 125000
  // ticks. A Currency, a Null, an Empty or any other type passes unchanged, so an Empty value
  // still drops out in add().
  return v.type() == vb::VType::Long ? vb::Value(vb::Currency::fromTicks(v.toLong())) : v;
}

}  // namespace

// Every Customer column goes in as given; none of them is money.
qint64 addCustomer(const store::Database& db, const Customer& c) {
  return add(db, QStringLiteral("Customers"),
             {{QStringLiteral("CustomerID"), c.id},
              {QStringLiteral("ContactFirstName"), c.first},
              {QStringLiteral("ContactLastName"), c.last},
              {QStringLiteral("BillingAddress"), c.address},
              {QStringLiteral("City"), c.city},
              {QStringLiteral("StateOrProvince"), c.state},
              {QStringLiteral("PostalCode"), c.zip},
              {QStringLiteral("PhoneNumber"), c.phone},
              {QStringLiteral("CompanyName"), c.company},
              {QStringLiteral("AccountNum"), c.account}});
}

// BillingRate is the only money column here, so only rate goes through money().
qint64 addEmployee(const store::Database& db, const Employee& e) {
  return add(db, QStringLiteral("Employees"),
             {{QStringLiteral("EmployeeID"), e.id},
              {QStringLiteral("FullName"), e.name},
              {QStringLiteral("Address"), e.address},
              {QStringLiteral("BillingRate"), money(e.rate)},
              {QStringLiteral("SSNNumber"), e.ssn}});
}

// No field is converted here: the dates may be text or a QDate, and taxRate is a percent, all left
// to store::insertRow's own conversion.
qint64 addOrder(const store::Database& db, const Order& o) {
  return add(db, QStringLiteral("Workorders"),
             {{QStringLiteral("WorkorderID"), o.id},
              {QStringLiteral("CustomerID"), o.customer},
              {QStringLiteral("EmployeeID"), o.employee},
              {QStringLiteral("DateReceived"), o.received},
              {QStringLiteral("DateRequired"), o.required},
              {QStringLiteral("DateFinished"), o.finished},
              {QStringLiteral("PurchaseOrderNumber"), o.purchaseOrder},
              {QStringLiteral("SerialNumber"), o.serial},
              {QStringLiteral("PaymentTerms"), o.terms},
              {QStringLiteral("SalesTaxRate"), o.taxRate},
              {QStringLiteral("ProblemDescription"), o.problem},
              {QStringLiteral("MakeAndModel"), o.makeAndModel},
              {QStringLiteral("EstimateFooter"), o.footer},
              {QStringLiteral("Status"), o.status}});
}

// UnitPrice goes through money(). Quantity defaults to 1, while order and part stay Empty unless
// given and are then left out.
qint64 addPartLine(const store::Database& db, const PartLine& l) {
  return add(db, QStringLiteral("Workorder Parts"),
             {{QStringLiteral("WorkorderID"), l.order},
              {QStringLiteral("PartID"), l.part},
              {QStringLiteral("Quantity"), l.quantity},
              {QStringLiteral("UnitPrice"), money(l.price)}});
}

// Only BillingRate is money. Hours defaults to 1, so a line that names no hours still writes 1
// billable hour.
qint64 addLaborLine(const store::Database& db, const LaborLine& l) {
  return add(db, QStringLiteral("Workorder Labor"),
             {{QStringLiteral("WorkorderID"), l.order},
              {QStringLiteral("EmployeeID"), l.employee},
              {QStringLiteral("Comment"), l.comment},
              {QStringLiteral("BillableHours"), l.hours},
              {QStringLiteral("BillingRate"), money(l.rate)}});
}

// Only PaymentAmount goes through money(); every other field is written as given.
qint64 addPayment(const store::Database& db, const Payment& p) {
  return add(db, QStringLiteral("Payments"),
             {{QStringLiteral("WorkorderID"), p.order},
              {QStringLiteral("PaymentMethodID"), p.method},
              {QStringLiteral("PaymentAmount"), money(p.amount)},
              {QStringLiteral("CustomerName"), p.customer},
              {QStringLiteral("PaymentDate"), p.date},
              {QStringLiteral("PaymentTime"), p.time},
              {QStringLiteral("Item"), p.item}});
}

qint64 addPaymentMethod(const store::Database& db, const PaymentMethod& m) {
  return add(db, QStringLiteral("Payment Methods"),
             {{QStringLiteral("PaymentMethodID"), m.id},
              {QStringLiteral("PaymentMethod"), m.name},
              {QStringLiteral("CreditCard"), m.card}});
}

// UnitPrice is money; UnitsStock is a plain count and is written as given.
qint64 addPart(const store::Database& db, const Part& p) {
  return add(db, QStringLiteral("Parts"),
             {{QStringLiteral("PartID"), p.id},
              {QStringLiteral("CategoryID"), p.category},
              {QStringLiteral("PartName"), p.name},
              {QStringLiteral("PartDescription"), p.description},
              {QStringLiteral("UnitPrice"), money(p.price)},
              {QStringLiteral("UnitsStock"), p.stock},
              {QStringLiteral("PartCode"), p.code},
              {QStringLiteral("FileName"), p.fileName}});
}

// With the defaults, addVendor(db) writes a row with SupplierName alone, and the key comes from
// the table.
qint64 addVendor(const store::Database& db, const Vendor& v) {
  return add(db, QStringLiteral("Vendors"),
             {{QStringLiteral("VenderID"), v.id},
              {QStringLiteral("AddDate"), v.added},
              {QStringLiteral("AccountNum"), v.account},
              {QStringLiteral("SupplierName"), v.name},
              {QStringLiteral("Address"), v.address},
              {QStringLiteral("Phone"), v.phone},
              {QStringLiteral("Fax"), v.fax},
              {QStringLiteral("Notes"), v.notes}});
}

// With the defaults, addCategory(db) writes only CategoryName and lets the table pick CategoryID.
qint64 addCategory(const store::Database& db, const Category& c) {
  return add(db, QStringLiteral("Categories"),
             {{QStringLiteral("CategoryID"), c.id},
              {QStringLiteral("CategoryName"), c.name},
              {QStringLiteral("CategoryDecsription"), c.description}});
}

// The part and vendor values are plain fields and nothing here looks them up, so a test passes
// values that match the Part and Vendor rows it added.
qint64 addReceipt(const store::Database& db, const Receipt& r) {
  return add(db, QStringLiteral("StockTrack"),
             {{QStringLiteral("PartID"), r.part},
              {QStringLiteral("PartCode"), r.code},
              {QStringLiteral("PartName"), r.name},
              {QStringLiteral("PartDescription"), r.description},
              {QStringLiteral("StockDate"), r.date},
              {QStringLiteral("ReceivedAmount"), r.amount},
              {QStringLiteral("Vendor"), r.vendor},
              {QStringLiteral("VendorAcctNum"), r.vendorAccount}});
}

// Each day's hours are written as given; no field here goes through money().
qint64 addTimeSheet(const store::Database& db, const TimeSheet& t) {
  return add(db, QStringLiteral("EmpsTimeTable"),
             {{QStringLiteral("EmployeeID"), t.employee},
              {QStringLiteral("Mon"), t.mon},
              {QStringLiteral("Tues"), t.tues},
              {QStringLiteral("Wed"), t.wed},
              {QStringLiteral("Thurs"), t.thurs},
              {QStringLiteral("Fri"), t.fri},
              {QStringLiteral("Sat"), t.sat},
              {QStringLiteral("Sun"), t.sun}});
}

// Both tax amounts go through money(), so values from dollars() are accepted. The employee goes
// into the column EmpID.
qint64 addDeductions(const store::Database& db, const Deductions& d) {
  return add(db, QStringLiteral("Tax"),
             {{QStringLiteral("EmpID"), d.employee},
              {QStringLiteral("statetax"), money(d.state)},
              {QStringLiteral("fedtax"), money(d.federal)},
              {QStringLiteral("exemptions"), d.exemptions}});
}

// taxRate is a percent, not money, and goes as given. The name has a default, so addCompany(db)
// writes one CompanySetup row.
qint64 addCompany(const store::Database& db, const Company& c) {
  return add(db, QStringLiteral("CompanySetup"),
             {{QStringLiteral("CompanyName"), c.name},
              {QStringLiteral("Address"), c.address},
              {QStringLiteral("PhoneNumber"), c.phone},
              {QStringLiteral("FaxNumber"), c.fax},
              {QStringLiteral("SalesTaxRate"), c.taxRate},
              {QStringLiteral("DefaultInvoiceDescription"), c.invoiceText},
              {QStringLiteral("DefaultPaymentTerms"), c.terms}});
}

}  // namespace zbtest::rows

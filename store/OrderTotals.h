#pragma once
// The navigation form's reads of one order: the order row (the order joined with its totals),
// the tax and amounts due, the progress number (and its write), and the two lists the tree is
// built from. Every id is bound; a Null id (the "(Null)" box) matches no row.
#include "store/Table.h"

namespace store::orders {

// The order row of an order that has payments: WorkorderID, CustomerID, PurchaseOrderNumber,
// DateReceived, DateRequired, SalesTaxRate, [Total Payments], [Parts Total], [Labor Total],
// Total, AmountDue. No row unless the order has payments, parts lines and labour lines.
Result rowWithPayments(const Database& db, const vb::Value& id);
// The order row without payments: CustomerID, PurchaseOrderNumber, DateReceived, DateRequired,
// SalesTaxRate, WorkorderID, [Labor Total], [Parts Total], AmountDue (parts + labour).
Result rowWithoutPayments(const Database& db, const vb::Value& id);
// Total (the sales tax) and [Grand Total] of the order; Null past the money range (a line write
// that would make them so is refused: store/OrderLines.h).
Result tax(const Database& db, const vb::Value& id);
// The smallest sales-tax rate in size, in percent, at which TotalTax gives no tax: the rate in
// ten-thousandths of a percent times an amount would no longer be held in its two parts.
constexpr double kTaxRateBound = 9223372;
// Whether TotalTax works out a tax at this rate.
bool taxRateUsable(double ratePercent);
// [Amount Due]: grand total less payments.
Result amountDue(const Database& db, const vb::Value& id);
// Whether [Sum Of Payments Query] has a row for the order.
bool hasPayments(const Database& db, const vb::Value& id);
// [Total Payments] and [Amount Due] of the order; no row while it has no payments.
Result paidAndDue(const Database& db, const vb::Value& id);

// WorkorderID and Status of the order (no row when there is no such order).
Result status(const Database& db, const vb::Value& id);
// Stores the order's progress number; NoSuchRow when there is no such order.
Write update(const Database& db, const vb::Value& id, qint64 status);

// The customers as the tree lists them, in the order the database gives them (the orders
// window's customer picker reads them too).
Result customers(const Database& db);
// The tree's rows handed over one at a time, none kept: CustomerID and CompanyName of each
// customer, WorkorderID and CustomerID of each order (a rebuild reads nothing else).
void forEachCustomer(const Database& db, const std::function<void(const ForwardRow&)>& row);
void forEachWorkorder(const Database& db, const std::function<void(const ForwardRow&)>& row);

}  // namespace store::orders

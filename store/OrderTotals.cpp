/*
 * Reads an order's totals from the database's views, declaring which columns come back as Long or
 * Currency, and writes the order's status. rowWithPayments and rowWithoutPayments join Workorders
 * with the parts and labour totals views, and the first also joins the payments view; amountDue
 * and paidAndDue read the Total view, and tax reads TotalTax. The customer and workorder lists
 * each use one SQL text, read either whole or forward row by row.
 */
#include "store/OrderTotals.h"

#include <cmath>

namespace store::orders {

namespace {
// Both row queries pass these kinds, although rowWithoutPayments selects no Total Payments or
// Total column.
const Kinds kRowKinds = {{QStringLiteral("WorkorderID"), Kind::Long},
                         {QStringLiteral("Total Payments"), Kind::Currency},
                         {QStringLiteral("Parts Total"), Kind::Currency},
                         {QStringLiteral("Labor Total"), Kind::Currency},
                         {QStringLiteral("Total"), Kind::Currency},
                         {QStringLiteral("AmountDue"), Kind::Currency}};
}  // namespace

Result rowWithPayments(const Database& db, const vb::Value& id) {
  // These are inner joins: an order missing from any of the three views gives no row.
  return db.query(QStringLiteral(
      "SELECT [Workorders].[WorkorderID], [Workorders].[CustomerID], [Workorders].[PurchaseOrderNumber], "
      "[Workorders].[DateReceived], [Workorders].[DateRequired], [Workorders].[SalesTaxRate], "
      "[Sum Of Payments Query].[Total Payments], [Parts Totals by Workorder].[Parts Total], "
      "[Labor Totals by Workorder].[Labor Total], ([Parts Total]+[Labor Total]) As Total, "
      "[Parts Total]+[Labor Total]-[Total Payments] AS AmountDue "
      "FROM ((Workorders INNER JOIN [Sum Of Payments Query] "
      "ON [Workorders].[WorkorderID]=[Sum Of Payments Query].[WorkorderID]) "
      "INNER JOIN [Parts Totals by Workorder] "
      "ON [Workorders].[WorkorderID]=[Parts Totals by Workorder].[WorkorderID]) "
      "INNER JOIN [Labor Totals by Workorder] "
      "ON [Workorders].[WorkorderID]=[Labor Totals by Workorder].[WorkorderID] "
      "WHERE [Workorders].[WorkorderID] = ?"),
      {id}, kRowKinds);
}

Result rowWithoutPayments(const Database& db, const vb::Value& id) {
  // Without payments, AmountDue is the sum of the parts and labour totals alone.
  return db.query(QStringLiteral(
      "SELECT [Workorders].[CustomerID], [Workorders].[PurchaseOrderNumber], "
      "[Workorders].[DateReceived], [Workorders].[DateRequired], [Workorders].[SalesTaxRate], "
      "[Labor Totals by Workorder].[WorkorderID], [Labor Totals by Workorder].[Labor Total], "
      "[Parts Totals by Workorder].[Parts Total], [Labor Total]+[Parts Total] AS AmountDue "
      "FROM (Workorders INNER JOIN [Parts Totals by Workorder] "
      "ON [Workorders].[WorkorderID]=[Parts Totals by Workorder].[WorkorderID]) "
      "INNER JOIN [Labor Totals by Workorder] "
      "ON [Workorders].[WorkorderID]=[Labor Totals by Workorder].[WorkorderID] "
      "WHERE [Workorders].[WorkorderID] = ?"),
      {id}, kRowKinds);
}

// The bound is exclusive and applies to either sign: a rate whose absolute value equals
// kTaxRateBound is refused.
bool taxRateUsable(double ratePercent) { return std::fabs(ratePercent) < kTaxRateBound; }

Result tax(const Database& db, const vb::Value& id) {
  return db.query(QStringLiteral("SELECT Total, [Grand Total] FROM TotalTax WHERE WorkorderID = ?"), {id},
                  {{QStringLiteral("Total"), Kind::Currency}, {QStringLiteral("Grand Total"), Kind::Currency}});
}

Result amountDue(const Database& db, const vb::Value& id) {
  return db.query(QStringLiteral("SELECT [Amount Due] FROM Total WHERE WorkorderID = ?"), {id},
                  {{QStringLiteral("Amount Due"), Kind::Currency}});
}

bool hasPayments(const Database& db, const vb::Value& id) {
  // An order counts as having payments only when the payments view has a row for it.
  return !db.query(QStringLiteral("SELECT WorkorderID FROM [Sum Of Payments Query] WHERE WorkorderID = ?"),
                   {id}, {{QStringLiteral("WorkorderID"), Kind::Long}})
              .empty();
}

Result paidAndDue(const Database& db, const vb::Value& id) {
  // The inner join gives no row unless the order has both a payments row and a Total row.
  return db.query(QStringLiteral("SELECT p.[Total Payments], t.[Amount Due] FROM [Sum Of Payments Query] p "
                                 "INNER JOIN Total t ON t.WorkorderID = p.WorkorderID WHERE p.WorkorderID = ?"),
                  {id},
                  {{QStringLiteral("Total Payments"), Kind::Currency}, {QStringLiteral("Amount Due"), Kind::Currency}});
}

Result status(const Database& db, const vb::Value& id) {
  return db.query(QStringLiteral("SELECT Workorders.WorkorderID, Workorders.Status FROM Workorders "
                                 "WHERE Workorders.WorkorderID = ?"),
                  {id});
}

// Status IS NOT ? also writes over a stored Null, which a comparison with <> would skip.
Write update(const Database& db, const vb::Value& id, qint64 status) {
  // An unchanged number is not written again: a write would make the tree rebuild for nothing.
  if (db.execute(QStringLiteral("UPDATE Workorders SET Status = ? WHERE WorkorderID = ? AND Status IS NOT ?"),
                 {status, id, status}) > 0)
    return Write::Done;
  // Zero changed rows mean either that there is no such order or that the status is unchanged;
  // reading the row tells the two apart, so an unchanged status is still Done.
  return orders::status(db, id).empty() ? Write::NoSuchRow : Write::Done;
}

namespace {
const QString kCustomersSql = QStringLiteral("SELECT CustomerID, CompanyName FROM Customers ORDER BY CustomerID");
const QString kWorkordersSql =
    QStringLiteral("SELECT WorkorderID, CustomerID FROM Workorders ORDER BY WorkorderID");
}  // namespace

// One text serves both the whole read and the forward read, so the two give the same rows in the
// same order.
Result customers(const Database& db) { return db.query(kCustomersSql); }

void forEachCustomer(const Database& db, const std::function<void(const ForwardRow&)>& row) {
  // The forward read names the columns that each row gives, in this order.
  db.forEachRow(kCustomersSql, {}, {QStringLiteral("CustomerID"), QStringLiteral("CompanyName")}, row);
}

void forEachWorkorder(const Database& db, const std::function<void(const ForwardRow&)>& row) {
  db.forEachRow(kWorkordersSql, {}, {QStringLiteral("WorkorderID"), QStringLiteral("CustomerID")}, row);
}

}  // namespace store::orders

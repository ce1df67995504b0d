/*
 * Stores and reads an order's parts and labour lines. A parts write changes the line, checks that
 * the order's totals still read through TotalTax, and only then hands the stock change to
 * changeAndCommit in the same transaction, which commits only when that change is done. A labour
 * write checks the hours and the line's amount first, and commits only when the totals still read.
 * The reads join each line to its part or employee and give a Currency Total column.
 */
#include "store/OrderLines.h"

#include "platform/Money.h"
#include "store/OrderTotals.h"
#include "store/Stock.h"
#include "store/Table.h"
#include "store/Workorders.h"

namespace store::orderlines {
namespace {

vb::Value countOf(const Database& db, const vb::Value& partId) {
  // Kind::Long reads the count as a whole number; the result is Null when the part is gone or its
  // count is empty.
  return db.scalar(QStringLiteral("SELECT UnitsStock FROM Parts WHERE PartID = ?"), {partId}, Kind::Long);
}

// Changes the count inside the caller's transaction (units given back are always stored);
// commits it only when the change was done.
StockResult changeAndCommit(const Database& db, Transaction& tx, qint64 partId, qint64 delta) {
  return stockResult<StockResult>(changeStockAndCommit(db, tx, partId, delta));
}

// A stored line's part and quantity; false when the line is gone.
bool storedLine(const Database& db, const vb::Value& lineId, qint64& partId, qint64& quantity) {
  const Result r = db.query(
      QStringLiteral("SELECT PartID, Quantity FROM [Workorder Parts] WHERE WorkorderPartID = ?"), {lineId});
  if (r.empty()) return false;
  const vb::Value part = r.value(0, QStringLiteral("PartID"));
  const vb::Value q = r.value(0, QStringLiteral("Quantity"));
  // An empty PartID or Quantity counts as 0.
  partId = part.isNull() ? 0 : part.toLong();
  quantity = q.isNull() ? 0 : q.toLong();
  return true;
}

// Total is computed in SQL as the quantity times the line's own price, and kPartKinds reads it as
// Currency; the inner join drops lines whose part is gone.
const QString kPartColumns = QStringLiteral(
    "SELECT [Workorder Parts].WorkorderPartID, [Workorder Parts].WorkorderID, [Workorder Parts].PartID, "
    "Parts.PartName, Parts.PartDescription, [Workorder Parts].Quantity, [Workorder Parts].UnitPrice, "
    "[Quantity]*[Workorder Parts].[UnitPrice] AS Total "
    "FROM Parts INNER JOIN [Workorder Parts] ON Parts.PartID = [Workorder Parts].PartID ");
// The inner join drops labour lines whose employee is gone or empty, such as the navigation line,
// which has no EmployeeID.
const QString kLaborColumns = QStringLiteral(
    "SELECT [Workorder Labor].WorkorderLaborID, [Workorder Labor].WorkorderID, [Workorder Labor].EmployeeID, "
    "Employees.FullName, [Workorder Labor].Comment, [Workorder Labor].BillableHours, "
    "[Workorder Labor].BillingRate "
    "FROM Employees INNER JOIN [Workorder Labor] ON Employees.EmployeeID = [Workorder Labor].EmployeeID ");
const Kinds kPartKinds = {{QStringLiteral("Total"), Kind::Currency}};

// A labour line's amount: nothing without hours or a rate; raises Overflow past the money range.
vb::Value laborAmount(const vb::Value& hours, const vb::Value& rate) {
  if (hours.isNull() || rate.isNull()) return vb::Value::Null();
  return vb::Value(vb::hoursTimesRate(hours.toDouble(), rate.toCurrency()));
}

// The labour lines with their Total, hours times rate to the cent, computed here in integers.
Result withLaborTotals(Result r) {
  // The column positions are read before Total is appended, so row[hours] and row[rate] index the
  // query's own columns, and each row's Total lands under the new column.
  const int hours = r.columnIndex(QStringLiteral("BillableHours"));
  const int rate = r.columnIndex(QStringLiteral("BillingRate"));
  Column total;
  total.name = QStringLiteral("Total");
  total.kind = Kind::Currency;
  r.columns.push_back(total);
  for (auto& row : r.rows) row.push_back(laborAmount(row[hours], row[rate]));
  return r;
}

// Whether the order's totals still read after a write inside its transaction, through the same
// views every window reads them from (store::orders::tax): they give Null for an amount, a tax or
// a sum past the money range, and SQLite's SUM raises "integer overflow" for lines whose sum
// leaves 64 bits. An order that is not there has no totals to break.
bool totalsInRange(const Database& db, const vb::Value& order) {
  try {
    const Result totals = orders::tax(db, order);
    return totals.empty() ||
           (!totals.value(0, QStringLiteral("Total")).isNull() && !totals.value(0, QStringLiteral("Grand Total")).isNull());
  } catch (const vb::Error& e) {
    // Only an SQL error whose text is exactly "integer overflow" counts as out of range; any other
    // error is raised again.
    if (e.Number() != vb::err::Sql || e.Description() != QLatin1String("integer overflow")) throw;
    return false;
  }
}

// The hours as stored: LineTooLarge when they, or the line's amount at that rate, cannot be held.
labor::Outcome checkHours(double hours, vb::Currency rate, double& stored) {
  const std::optional<std::int64_t> hundredths = vb::hundredthsOfHours(hours);
  // An empty result from hundredthsOfHours is refused in the same way as an amount past the range.
  if (!hundredths) return labor::Outcome::LineTooLarge;
  // The amount is computed only to see whether it raises Overflow; its value is not kept.
  try {
    (void)vb::hoursTimesRate(*hundredths, rate);
  } catch (const vb::Error& e) {
    if (e.Number() != vb::err::Overflow) throw;
    return labor::Outcome::LineTooLarge;
  }
  // For example, 1234 hundredths are stored as 12.34 hours.
  stored = static_cast<double>(*hundredths) / 100;
  return labor::Outcome::Done;
}

// A parts write, inside its transaction, refused when the order's amounts no longer fit: its count
// is the part's as it stands.
StockResult orderTooLarge(const Database& db, qint64 partId) {
  const vb::Value count = countOf(db, partId);
  // A missing or empty count is reported as 0.
  return {Outcome::OrderTooLarge, count.isNull() ? 0 : count.toLong()};
}

}  // namespace

vb::Value customerName(const Database& db, const vb::Value& order) {
  return db.scalar(QStringLiteral("SELECT Customers.CompanyName FROM Workorders INNER JOIN Customers "
                                  "ON Customers.CustomerID = Workorders.CustomerID WHERE Workorders.WorkorderID = ?"),
                   {order}, Kind::Text);
}

namespace parts {

StockResult insert(const Database& db, const Line& line) {
  Transaction tx(db);
  // The values are of the columns' kinds already: no read of the table's layout on each add.
  db.execute(QStringLiteral("INSERT INTO [Workorder Parts] (WorkorderID, PartID, Quantity, UnitPrice) "
                            "VALUES (?, ?, ?, ?)"),
             {line.order, line.partId, line.quantity, vb::Value(line.unitPrice)});
  // The line is inserted first so that the totals check sees it; returning here skips commit.
  if (!totalsInRange(db, line.order)) return orderTooLarge(db, line.partId);
  // The count drops by the quantity: 3 units taken from a count of 10 leave 7.
  return changeAndCommit(db, tx, line.partId, -line.quantity);
}

StockResult update(const Database& db, const vb::Value& lineId, qint64 quantity) {
  // A Null or empty id is refused before any transaction is opened.
  if (lineId.isNull() || lineId.isEmpty()) return {Outcome::NoSuchLine, 0};
  Transaction tx(db);
  qint64 partId = 0, old = 0;
  // The stored quantity is read before the update, so that it can be given back to the count.
  if (!storedLine(db, lineId, partId, old)) return {Outcome::NoSuchLine, 0};
  db.execute(QStringLiteral("UPDATE [Workorder Parts] SET Quantity = ? WHERE WorkorderPartID = ?"),
             {quantity, lineId});
  // The order is read back from the line itself, because the caller passes only the line's key.
  const vb::Value order =
      db.scalar(QStringLiteral("SELECT WorkorderID FROM [Workorder Parts] WHERE WorkorderPartID = ?"), {lineId});
  if (!totalsInRange(db, order)) return orderTooLarge(db, partId);
  // The delta is the old quantity minus the new one: going from 5 units to 8 gives -3, taking
  // three more off the count, and going from 8 to 5 gives +3 back.
  return changeAndCommit(db, tx, partId, old - quantity);
}

StockResult remove(const Database& db, const vb::Value& lineId) {
  if (lineId.isNull() || lineId.isEmpty()) return {Outcome::NoSuchLine, 0};
  Transaction tx(db);
  qint64 partId = 0, quantity = 0;
  if (!storedLine(db, lineId, partId, quantity)) return {Outcome::NoSuchLine, 0};
  db.execute(QStringLiteral("DELETE FROM [Workorder Parts] WHERE WorkorderPartID = ?"), {lineId});
  // changeAndCommit commits only when the count changed; for a gone part, the next line commits
  // the deletion alone, and any other refusal leaves both uncommitted.
  const StockResult given = changeAndCommit(db, tx, partId, quantity);
  if (given.outcome == Outcome::NoSuchPart) tx.commit();  // the line goes; nothing is given back
  return given;
}

Result list(const Database& db, const vb::Value& order) {
  return db.query(kPartColumns + QStringLiteral("WHERE [Workorder Parts].WorkorderID = ? "
                                                "ORDER BY [Workorder Parts].WorkorderPartID"),
                  {order}, kPartKinds);
}

Result line(const Database& db, const vb::Value& lineId) {
  return db.query(kPartColumns + QStringLiteral("WHERE [Workorder Parts].WorkorderPartID = ?"), {lineId},
                  kPartKinds);
}

bool hasPart(const Database& db, const vb::Value& order, const vb::Value& partId) {
  return !db.scalar(QStringLiteral("SELECT 1 FROM [Workorder Parts] WHERE WorkorderID = ? AND PartID = ?"),
                    {order, partId})
              .isNull();
}

vb::Value unitsStock(const Database& db, const vb::Value& partId) { return countOf(db, partId); }

vb::Value quantity(const Database& db, const vb::Value& lineId) {
  return db.scalar(QStringLiteral("SELECT Quantity FROM [Workorder Parts] WHERE WorkorderPartID = ?"), {lineId},
                   Kind::Long);
}

// A function-local static, so that picks and forEachPick share one text, built on first use.
const QString& picksQuery() {
  static const QString sql =
      QStringLiteral("SELECT PartID, PartName, PartDescription, UnitPrice, UnitsStock FROM Parts ORDER BY PartID");
  return sql;
}

Result picks(const Database& db) { return db.query(picksQuery()); }

void forEachPick(const Database& db, const QStringList& columns, const std::function<void(const ForwardRow&)>& row) {
  db.forEachRow(picksQuery(), {}, columns, row);
}

}  // namespace parts

namespace labor {

Outcome insert(const Database& db, const Line& line) {
  Transaction tx(db);
  // The employee is checked inside the transaction and before the hours, so a gone employee is
  // reported ahead of a line that is too large.
  if (!workorders::employeeExists(db, line.employeeId)) return Outcome::NoSuchEmployee;
  double hours = 0;
  // hours receives the rounded value that is written, not line.hours.
  if (const Outcome checked = checkHours(line.hours, line.billingRate, hours); checked != Outcome::Done)
    return checked;
  insertRow(db, QStringLiteral("Workorder Labor"),
            {{QStringLiteral("WorkorderID"), line.order},
             {QStringLiteral("EmployeeID"), line.employeeId},
             {QStringLiteral("Comment"), line.comment},
             {QStringLiteral("BillableHours"), vb::Value(hours)},
             {QStringLiteral("BillingRate"), vb::Value(line.billingRate)}});
  if (!totalsInRange(db, line.order)) return Outcome::OrderTooLarge;
  tx.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& lineId, double hours) {
  if (lineId.isNull() || lineId.isEmpty()) return Outcome::NoSuchLine;
  Transaction tx(db);
  const Result stored = db.query(
      QStringLiteral("SELECT WorkorderID, BillingRate FROM [Workorder Labor] WHERE WorkorderLaborID = ?"), {lineId});
  if (stored.empty()) return Outcome::NoSuchLine;
  const vb::Value rate = stored.value(0, QStringLiteral("BillingRate"));
  double rounded = 0;
  // The line's stored rate is used rather than the employee's current one; an empty rate is taken
  // as a default-constructed Currency.
  if (const Outcome checked = checkHours(hours, rate.isNull() ? vb::Currency() : rate.toCurrency(), rounded);
      checked != Outcome::Done)
    return checked;
  db.execute(QStringLiteral("UPDATE [Workorder Labor] SET BillableHours = ? WHERE WorkorderLaborID = ?"),
             {rounded, lineId});
  // The order comes from the row read before the update.
  if (!totalsInRange(db, stored.value(0, QStringLiteral("WorkorderID")))) return Outcome::OrderTooLarge;
  tx.commit();
  return Outcome::Done;
}

Outcome remove(const Database& db, const vb::Value& lineId) {
  if (lineId.isNull() || lineId.isEmpty()) return Outcome::NoSuchLine;
  // This is a single DELETE with no transaction; the changed count tells a removed line from a
  // missing one.
  const int changed =
      db.execute(QStringLiteral("DELETE FROM [Workorder Labor] WHERE WorkorderLaborID = ?"), {lineId});
  return changed > 0 ? Outcome::Done : Outcome::NoSuchLine;
}

bool insertNavigationLine(const Database& db, const vb::Value& order) {
  if (order.isNull() || order.isEmpty()) return false;
  // Both conditions are evaluated in the same statement as the insert; the order id is bound once
  // for each of the three placeholders.
  const int added = db.execute(
      QStringLiteral("INSERT INTO [Workorder Labor] (WorkorderID, Comment, BillableHours, BillingRate) "
                     "SELECT ?, ' ', 0, 0 "
                     "WHERE EXISTS (SELECT 1 FROM [Workorder Parts] WHERE WorkorderID = ?) "
                     "AND NOT EXISTS (SELECT 1 FROM [Workorder Labor] WHERE WorkorderID = ?)"),
      {order, order, order});
  return added > 0;
}

Result list(const Database& db, const vb::Value& order) {
  // Total is added after the query by withLaborTotals, not computed in SQL.
  return withLaborTotals(db.query(kLaborColumns + QStringLiteral("WHERE [Workorder Labor].WorkorderID = ? "
                                                                 "ORDER BY [Workorder Labor].WorkorderLaborID"),
                                  {order}));
}

Result line(const Database& db, const vb::Value& lineId) {
  return withLaborTotals(
      db.query(kLaborColumns + QStringLiteral("WHERE [Workorder Labor].WorkorderLaborID = ?"), {lineId}));
}

Result picks(const Database& db) {
  return db.query(QStringLiteral(
      "SELECT EmployeeID, FullName, ContactPhone, BillingRate, SSNNumber FROM Employees ORDER BY EmployeeID"));
}

}  // namespace labor

}  // namespace store::orderlines

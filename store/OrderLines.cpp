#include "store/OrderLines.h"

#include "store/Stock.h"
#include "store/Table.h"

namespace store::orderlines {
namespace {

vb::Value countOf(const Database& db, const vb::Value& partId) {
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
  partId = part.isNull() ? 0 : part.toLong();
  quantity = q.isNull() ? 0 : q.toLong();
  return true;
}

const QString kPartColumns = QStringLiteral(
    "SELECT [Workorder Parts].WorkorderPartID, [Workorder Parts].WorkorderID, [Workorder Parts].PartID, "
    "Parts.PartName, Parts.PartDescription, [Workorder Parts].Quantity, [Workorder Parts].UnitPrice, "
    "[Quantity]*[Workorder Parts].[UnitPrice] AS Total "
    "FROM Parts INNER JOIN [Workorder Parts] ON Parts.PartID = [Workorder Parts].PartID ");
const QString kLaborColumns = QStringLiteral(
    "SELECT [Workorder Labor].WorkorderLaborID, [Workorder Labor].WorkorderID, [Workorder Labor].EmployeeID, "
    "Employees.FullName, [Workorder Labor].Comment, [Workorder Labor].BillableHours, "
    "[Workorder Labor].BillingRate, "
    "CAST(ROUND([Workorder Labor].BillableHours*[Workorder Labor].BillingRate/100.0)*100 AS INTEGER) AS Total "
    "FROM Employees INNER JOIN [Workorder Labor] ON Employees.EmployeeID = [Workorder Labor].EmployeeID ");
const Kinds kPartKinds = {{QStringLiteral("Total"), Kind::Currency}};
const Kinds kLaborKinds = {{QStringLiteral("Total"), Kind::Currency}};

}  // namespace

namespace parts {

StockResult insert(const Database& db, const Line& line) {
  Transaction tx(db);
  // The values are of the columns' kinds already: no read of the table's layout on each add.
  db.execute(QStringLiteral("INSERT INTO [Workorder Parts] (WorkorderID, PartID, Quantity, UnitPrice) "
                            "VALUES (?, ?, ?, ?)"),
             {line.order, line.partId, line.quantity, vb::Value(line.unitPrice)});
  return changeAndCommit(db, tx, line.partId, -line.quantity);
}

StockResult update(const Database& db, const vb::Value& lineId, qint64 quantity) {
  if (lineId.isNull() || lineId.isEmpty()) return {Outcome::NoSuchLine, 0};
  Transaction tx(db);
  qint64 partId = 0, old = 0;
  if (!storedLine(db, lineId, partId, old)) return {Outcome::NoSuchLine, 0};
  db.execute(QStringLiteral("UPDATE [Workorder Parts] SET Quantity = ? WHERE WorkorderPartID = ?"),
             {quantity, lineId});
  return changeAndCommit(db, tx, partId, old - quantity);
}

StockResult remove(const Database& db, const vb::Value& lineId) {
  if (lineId.isNull() || lineId.isEmpty()) return {Outcome::NoSuchLine, 0};
  Transaction tx(db);
  qint64 partId = 0, quantity = 0;
  if (!storedLine(db, lineId, partId, quantity)) return {Outcome::NoSuchLine, 0};
  db.execute(QStringLiteral("DELETE FROM [Workorder Parts] WHERE WorkorderPartID = ?"), {lineId});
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

vb::Value unitsStock(const Database& db, const vb::Value& partId) { return countOf(db, partId); }

vb::Value quantity(const Database& db, const vb::Value& lineId) {
  return db.scalar(QStringLiteral("SELECT Quantity FROM [Workorder Parts] WHERE WorkorderPartID = ?"), {lineId},
                   Kind::Long);
}

const QString& picksQuery() {
  static const QString sql =
      QStringLiteral("SELECT PartID, PartName, PartDescription, UnitPrice, UnitsStock FROM Parts ORDER BY PartID");
  return sql;
}

Result picks(const Database& db) { return db.query(picksQuery()); }

void forEachPick(const Database& db, const std::function<void(const ForwardRow&)>& row) {
  db.forEachRow(picksQuery(), {},
                {QStringLiteral("PartID"), QStringLiteral("PartName"), QStringLiteral("PartDescription"),
                 QStringLiteral("UnitPrice"), QStringLiteral("UnitsStock")},
                row);
}

}  // namespace parts

namespace labor {

qint64 insert(const Database& db, const Line& line) {
  return insertRow(db, QStringLiteral("Workorder Labor"),
                   {{QStringLiteral("WorkorderID"), line.order},
                    {QStringLiteral("EmployeeID"), line.employeeId},
                    {QStringLiteral("Comment"), line.comment},
                    {QStringLiteral("BillableHours"), vb::Value(line.hours)},
                    {QStringLiteral("BillingRate"), vb::Value(line.billingRate)}});
}

Outcome update(const Database& db, const vb::Value& lineId, double hours) {
  if (lineId.isNull() || lineId.isEmpty()) return Outcome::NoSuchLine;
  const int changed = db.execute(
      QStringLiteral("UPDATE [Workorder Labor] SET BillableHours = ? WHERE WorkorderLaborID = ?"), {hours, lineId});
  return changed > 0 ? Outcome::Done : Outcome::NoSuchLine;
}

Outcome remove(const Database& db, const vb::Value& lineId) {
  if (lineId.isNull() || lineId.isEmpty()) return Outcome::NoSuchLine;
  const int changed =
      db.execute(QStringLiteral("DELETE FROM [Workorder Labor] WHERE WorkorderLaborID = ?"), {lineId});
  return changed > 0 ? Outcome::Done : Outcome::NoSuchLine;
}

bool insert(const Database& db, const OrderRowLine& line) {
  const vb::Value& order = line.order;
  if (order.isNull() || order.isEmpty()) return false;
  const int added = db.execute(
      QStringLiteral("INSERT INTO [Workorder Labor] (WorkorderID, Comment, BillableHours, BillingRate) "
                     "SELECT ?, ' ', 0, 0 "
                     "WHERE EXISTS (SELECT 1 FROM [Workorder Parts] WHERE WorkorderID = ?) "
                     "AND NOT EXISTS (SELECT 1 FROM [Workorder Labor] WHERE WorkorderID = ?)"),
      {order, order, order});
  return added > 0;
}

Result list(const Database& db, const vb::Value& order) {
  return db.query(kLaborColumns + QStringLiteral("WHERE [Workorder Labor].WorkorderID = ? "
                                                 "ORDER BY [Workorder Labor].WorkorderLaborID"),
                  {order}, kLaborKinds);
}

Result line(const Database& db, const vb::Value& lineId) {
  return db.query(kLaborColumns + QStringLiteral("WHERE [Workorder Labor].WorkorderLaborID = ?"), {lineId},
                  kLaborKinds);
}

Result picks(const Database& db) {
  return db.query(QStringLiteral(
      "SELECT EmployeeID, FullName, ContactPhone, BillingRate, SSNNumber FROM Employees ORDER BY EmployeeID"));
}

}  // namespace labor

}  // namespace store::orderlines

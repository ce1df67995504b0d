/*
 * The orders window's access to Workorders: a record set of one order, checks that the customer
 * and employee an order names exist, and writes keyed on WorkorderID, with new keys taken through
 * store/Keys.h.
 */
#include "store/Workorders.h"

#include "store/Keys.h"

namespace store::workorders {

namespace {
const QString kTable = QStringLiteral("Workorders");
const QString kKey = QStringLiteral("WorkorderID");

bool exists(const Database& db, const QString& sql, const vb::Value& id) {
  // A Null id gives false without a query; otherwise any row found yields the non-Null 1.
  if (id.isNull()) return false;
  return !db.scalar(sql, {id}).isNull();
}
}  // namespace

Recordset open(const Database& db, const vb::Value& id) {
  // The id is bound, so a Null one opens an empty record set.
  return Recordset::open(db, QStringLiteral("SELECT * FROM Workorders WHERE WorkorderID = ?"), {id});
}

Result employees(const Database& db) {
  return db.query(QStringLiteral("SELECT EmployeeID, FullName FROM Employees ORDER BY EmployeeID"));
}

bool customerExists(const Database& db, const vb::Value& id) {
  return exists(db, QStringLiteral("SELECT 1 FROM Customers WHERE CustomerID = ?"), id);
}

bool employeeExists(const Database& db, const vb::Value& id) {
  return exists(db, QStringLiteral("SELECT 1 FROM Employees WHERE EmployeeID = ?"), id);
}

qint64 insert(const Database& db, const FieldValues& fields) {
  return insertWithNextKey(db, kTable, kKey, fields);
}

Write update(const Database& db, const vb::Value& id, const FieldValues& fields) {
  // Goes through updateRow, which raises when Workorders has no single-column key.
  return written(updateRow(db, kTable, id, fields));
}

Write remove(const Database& db, const vb::Value& id) {
  // Only the order's row is deleted; rows in other tables that name it are left as they are.
  return written(db.execute(QStringLiteral("DELETE FROM Workorders WHERE WorkorderID = ?"), {id}));
}

}  // namespace store::workorders

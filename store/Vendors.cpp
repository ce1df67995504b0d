/*
 * Vendors' reads and writes, all keyed on the VenderID column. insert and update go through
 * store/Table.h, so each field value is converted to its column's kind first.
 */
#include "store/Vendors.h"

namespace store::vendors {

namespace {
const QString kTable = QStringLiteral("Vendors");
}  // namespace

Result picks(const Database& db) {
  return db.query(QStringLiteral("SELECT VenderID, SupplierName, AccountNum FROM Vendors ORDER BY VenderID"));
}

Recordset open(const Database& db) {
  return Recordset::open(db, QStringLiteral("SELECT * FROM Vendors ORDER BY VenderID"));
}

qint64 insert(const Database& db, const FieldValues& fields) { return insertRow(db, kTable, fields); }

Write update(const Database& db, const vb::Value& id, const FieldValues& fields) {
  return written(updateRow(db, kTable, id, fields));
}

Write remove(const Database& db, const vb::Value& id) {
  // The id is bound, so a Null one matches no row and gives NoSuchRow.
  return written(db.execute(QStringLiteral("DELETE FROM Vendors WHERE VenderID = ?"), {id}));
}

}  // namespace store::vendors

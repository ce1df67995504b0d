#include "store/Vendors.h"

namespace store::vendors {

namespace {
const QString kTable = QStringLiteral("Vendors");
}  // namespace

Result picks(const Database& db) {
  return db.query(QStringLiteral("SELECT VenderID, SupplierName, AccountNum FROM Vendors ORDER BY VenderID"));
}

Recordset allVendors(const Database& db) {
  return Recordset::open(db, QStringLiteral("SELECT * FROM Vendors ORDER BY VenderID"));
}

qint64 insertVendor(const Database& db, const FieldValues& fields) { return insertRow(db, kTable, fields); }

int updateVendor(const Database& db, const vb::Value& id, const FieldValues& fields) {
  return updateRow(db, kTable, id, fields);
}

int deleteVendor(const Database& db, const vb::Value& id) {
  return db.execute(QStringLiteral("DELETE FROM Vendors WHERE VenderID = ?"), {id});
}

}  // namespace store::vendors

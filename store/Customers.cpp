#include "store/Customers.h"

#include "store/Keys.h"

namespace store::customers {

namespace {
const QString kTable = QStringLiteral("Customers");
const QString kKey = QStringLiteral("CustomerID");
}  // namespace

const QString& listQuery() {
  static const QString sql = QStringLiteral(
      "SELECT ContactFirstName, ContactLastName, BillingAddress, City, StateOrProvince, PostalCode, "
      "PhoneNumber, CompanyName, AccountNum, CustomerID FROM Customers "
      "ORDER BY ContactLastName, ContactFirstName, CustomerID");
  return sql;
}

Result list(const Database& db) { return db.query(listQuery()); }

qint64 insertCustomer(const Database& db, const FieldValues& fields) {
  return insertWithNextKey(db, kTable, kKey, fields);
}

int updateCustomer(const Database& db, const vb::Value& id, const FieldValues& fields) {
  return updateRow(db, kTable, id, fields);
}

int deleteCustomer(const Database& db, const vb::Value& id) {
  return db.execute(QStringLiteral("DELETE FROM Customers WHERE CustomerID = ?"), {id});
}

}  // namespace store::customers

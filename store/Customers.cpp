#include "store/Customers.h"

#include "store/Connection.h"
#include "store/Keys.h"

#include <memory>
#include <utility>
#include <vector>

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

void forEachListed(const Database& db, const std::function<void(const ListedRow&)>& row) {
  // Each field in the order of the names.
  QString ListedRow::* const fields[] = {&ListedRow::firstName, &ListedRow::lastName, &ListedRow::address,
                                         &ListedRow::city,      &ListedRow::state,    &ListedRow::postalCode,
                                         &ListedRow::phone,     &ListedRow::company,  &ListedRow::account,
                                         &ListedRow::id};
  ListedRow cells;
  detail::forEachRow(db, listQuery(),
                     {"ContactFirstName", "ContactLastName", "BillingAddress", "City", "StateOrProvince",
                      "PostalCode", "PhoneNumber", "CompanyName", "AccountNum", "CustomerID"},
                     [&](sqlite3_stmt* st, const std::vector<int>& places) {
                       for (std::size_t f = 0; f < places.size(); ++f)
                         cells.*fields[f] = detail::readText(st, places[f]);
                       row(cells);
                     });
}

qint64 insert(const Database& db, const FieldValues& fields) {
  return insertWithNextKey(db, kTable, kKey, fields);
}

Write update(const Database& db, const vb::Value& id, const FieldValues& fields) {
  return written(updateRow(db, kTable, id, fields));
}

Write remove(const Database& db, const vb::Value& id) {
  return written(db.execute(QStringLiteral("DELETE FROM Customers WHERE CustomerID = ?"), {id}));
}

}  // namespace store::customers

/*
 * Gives the customers window its reads and writes of the Customers table as thin calls into the
 * shared store helpers. The list is one fixed query, either read whole through Database::query or
 * walked row by row into a ListedRow through forEachInto. Inserts, updates and deletes go through
 * the table helpers, keyed on CustomerID.
 */
#include "store/Customers.h"

#include "store/Keys.h"

#include <utility>

namespace store::customers {

namespace {
const QString kTable = QStringLiteral("Customers");
const QString kKey = QStringLiteral("CustomerID");
}  // namespace

const QString& listQuery() {
  // Built once, on the first call, and handed out by reference. The whole list and the row-by-row
  // reader therefore run the very same text.
  static const QString sql = QStringLiteral(
      "SELECT ContactFirstName, ContactLastName, BillingAddress, City, StateOrProvince, PostalCode, "
      "PhoneNumber, CompanyName, AccountNum, CustomerID FROM Customers "
      "ORDER BY ContactLastName, ContactFirstName, CustomerID");
  return sql;
}

Result list(const Database& db) { return db.query(listQuery()); }

void forEachListed(const Database& db, const std::function<void(ListedRow&)>& row) {
  // Each field with the name of its column, in the order the row gives them.
  static const std::pair<QString, QString ListedRow::*> fields[] = {
      {QStringLiteral("ContactFirstName"), &ListedRow::firstName},
      {QStringLiteral("ContactLastName"), &ListedRow::lastName},
      {QStringLiteral("BillingAddress"), &ListedRow::address},
      {QStringLiteral("City"), &ListedRow::city},
      {QStringLiteral("StateOrProvince"), &ListedRow::state},
      {QStringLiteral("PostalCode"), &ListedRow::postalCode},
      {QStringLiteral("PhoneNumber"), &ListedRow::phone},
      {QStringLiteral("CompanyName"), &ListedRow::company},
      {QStringLiteral("AccountNum"), &ListedRow::account},
      {QStringLiteral("CustomerID"), &ListedRow::id}};
  // forEachInto finds each name once among the query's columns, before any row is read, and
  // refills the one ListedRow for every row.
  forEachInto(db, listQuery(), fields, row);
}

qint64 insert(const Database& db, const FieldValues& fields) {
  return insertWithNextKey(db, kTable, kKey, fields);
}

Write update(const Database& db, const vb::Value& id, const FieldValues& fields) {
  return written(updateRow(db, kTable, id, fields));
}

Write remove(const Database& db, const vb::Value& id) {
  // The key is bound, not written into the SQL. execute gives the number of rows deleted, which is
  // 0 when no row has that key.
  return written(db.execute(QStringLiteral("DELETE FROM Customers WHERE CustomerID = ?"), {id}));
}

}  // namespace store::customers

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
  sqlite3* h = db.handle();
  const QByteArray sql = listQuery().toUtf8();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h, sql.constData(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) detail::fail(h);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> done(st, sqlite3_finalize);
  ListedRow cells;
  // Each field with the place of its column, found by name once.
  const std::pair<const char*, QString ListedRow::*> fields[] = {
      {"ContactFirstName", &ListedRow::firstName}, {"ContactLastName", &ListedRow::lastName},
      {"BillingAddress", &ListedRow::address},     {"City", &ListedRow::city},
      {"StateOrProvince", &ListedRow::state},      {"PostalCode", &ListedRow::postalCode},
      {"PhoneNumber", &ListedRow::phone},          {"CompanyName", &ListedRow::company},
      {"AccountNum", &ListedRow::account},         {"CustomerID", &ListedRow::id}};
  std::vector<std::pair<int, QString ListedRow::*>> places;
  for (const auto& [name, field] : fields) {
    int at = -1;
    for (int c = 0; c < sqlite3_column_count(st); ++c)
      if (qstricmp(sqlite3_column_name(st, c), name) == 0) at = c;
    if (at < 0) vb::raiseFieldNotFound(QString::fromLatin1(name));
    places.emplace_back(at, field);
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    for (const auto& [c, field] : places) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
      cells.*field = text ? QString::fromUtf8(text, sqlite3_column_bytes(st, c)) : QString();
    }
    row(cells);
  }
  if (rc != SQLITE_DONE) detail::fail(h);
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

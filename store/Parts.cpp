/*
 * Reads and writes rows of the Parts table, each by a bound PartID. The list is read forward
 * through forEachInto, which fills a ListedPart for each row using a static table of column names
 * paired with member pointers. Reads of a single column go through firstValue, so Empty means no
 * row and Null means a row with nothing stored. update re-reads the stored count inside its
 * transaction and writes only when that count still matches the caller's earlier reading.
 */
#include "store/Parts.h"

#include "store/Keys.h"

namespace store::parts {
namespace {
const QString kTable = QStringLiteral("Parts");
const QString kKey = QStringLiteral("PartID");

// The one value of a read of one part: Empty when there is no such part.
vb::Value firstValue(const Result& r) { return r.empty() ? vb::Value() : r.rows.front().front(); }
}  // namespace

const QString& listQuery() {
  // Static, so the text is built once and the same object is returned on every call.
  static const QString sql = QStringLiteral(
      "SELECT CategoryID, PartID, UnitsStock, PartName, PartDescription, UnitPrice, PartCode "
      "FROM Parts ORDER BY PartID");
  return sql;
}

void forEachListed(const Database& db, const std::function<void(ListedPart&)>& row) {
  // Each field with the name of its column.
  static const std::pair<QString, vb::Value ListedPart::*> fields[] = {
      {QStringLiteral("CategoryID"), &ListedPart::category},
      {QStringLiteral("PartID"), &ListedPart::id},
      {QStringLiteral("UnitsStock"), &ListedPart::stock},
      {QStringLiteral("PartName"), &ListedPart::name},
      {QStringLiteral("PartDescription"), &ListedPart::description},
      {QStringLiteral("UnitPrice"), &ListedPart::price},
      {QStringLiteral("PartCode"), &ListedPart::code}};
  forEachInto(db, listQuery(), fields, row);
}

Result priceAndStock(const Database& db, const vb::Value& id) {
  return db.query(QStringLiteral("SELECT UnitPrice, UnitsStock FROM Parts WHERE PartID = ?"), {id});
}

vb::Value fileName(const Database& db, const vb::Value& id) {
  return firstValue(db.query(QStringLiteral("SELECT FileName FROM Parts WHERE PartID = ?"), {id}));
}

vb::Value stock(const Database& db, const vb::Value& id) {
  return firstValue(db.query(QStringLiteral("SELECT UnitsStock FROM Parts WHERE PartID = ?"), {id}));
}

qint64 insert(const Database& db, const FieldValues& fields) { return insertWithNextKey(db, kTable, kKey, fields); }

Update update(const Database& db, qint64 id, const FieldValues& fields, const std::optional<vb::Value>& stockWas) {
  Transaction tx(db);
  // The count is re-read inside the transaction, so the comparison and the write see the same
  // stored row.
  const vb::Value now = stock(db, id);
  // Empty, not Null: a part whose UnitsStock is Null still exists and goes on to the comparison.
  if (now.isEmpty()) return Update::NoSuchPart;
  // Example: the caller read 5 and the row now holds 3, so the result is StockChanged and the
  // early return skips commit().
  if (stockWas && !(now == *stockWas)) return Update::StockChanged;
  updateRow(db, kTable, vb::Value(id), fields);
  tx.commit();
  return Update::Done;
}

Write remove(const Database& db, const vb::Value& id) {
  return written(db.execute(QStringLiteral("DELETE FROM Parts WHERE PartID = ?"), {id}));
}

}  // namespace store::parts

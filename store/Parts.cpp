#include "store/Parts.h"

#include "store/Keys.h"

namespace store::parts {
namespace {
const QString kTable = QStringLiteral("Parts");
const QString kKey = QStringLiteral("PartID");

vb::Value column(const Database& db, const QString& name, const vb::Value& id) {
  const Result r = db.query(QStringLiteral("SELECT %1 FROM Parts WHERE PartID = ?").arg(name), {id});
  return r.empty() ? vb::Value() : r.rows.front().front();
}
}  // namespace

const QString& listQuery() {
  static const QString sql = QStringLiteral(
      "SELECT CategoryID, Parts.PartID, Parts.UnitsStock, Parts.PartName, "
      "Parts.PartDescription, Parts.UnitPrice, Parts.PartCode "
      "FROM Parts, StockTotal WHERE Parts.PartID = StockTotal.PartID ORDER BY Parts.PartID");
  return sql;
}

Result list(const Database& db) { return db.query(listQuery()); }

Result priceAndStock(const Database& db, const vb::Value& id) {
  return db.query(QStringLiteral("SELECT UnitPrice, UnitsStock FROM Parts WHERE PartID = ?"), {id});
}

vb::Value fileName(const Database& db, const vb::Value& id) { return column(db, QStringLiteral("FileName"), id); }

vb::Value stock(const Database& db, const vb::Value& id) { return column(db, QStringLiteral("UnitsStock"), id); }

qint64 insert(const Database& db, const FieldValues& fields) { return insertWithNextKey(db, kTable, kKey, fields); }

Update update(const Database& db, qint64 id, const FieldValues& fields, const std::optional<vb::Value>& stockWas) {
  Transaction tx(db);
  const vb::Value now = stock(db, id);
  if (now.isEmpty()) return Update::NoSuchPart;
  if (stockWas && !(now == *stockWas)) return Update::StockChanged;
  updateRow(db, kTable, vb::Value(id), fields);
  tx.commit();
  return Update::Done;
}

Write remove(const Database& db, const vb::Value& id) {
  return written(db.execute(QStringLiteral("DELETE FROM Parts WHERE PartID = ?"), {id}));
}

}  // namespace store::parts

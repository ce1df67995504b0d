#include "store/Stock.h"

namespace store {

namespace {
qint64 countOf(const Database& db, qint64 partId) {
  const vb::Value units =
      db.scalar(QStringLiteral("SELECT IFNULL(UnitsStock, 0) FROM Parts WHERE PartID = ?"), {partId}, Kind::Long);
  return units.isNull() ? 0 : units.toLong();
}
}  // namespace

StockChange changeStock(const Database& db, qint64 partId, qint64 delta, StockFloor floor) {
  const bool unfloored = floor == StockFloor::DecreasesOnly && delta >= 0;
  const int changed = db.execute(
      QStringLiteral("UPDATE Parts SET UnitsStock = IFNULL(UnitsStock, 0) + ? "
                     "WHERE PartID = ? AND (? OR IFNULL(UnitsStock, 0) + ? >= 0)"),
      {delta, partId, vb::Value(unfloored), delta});
  if (changed > 0) return StockChange::Done;
  const vb::Value found = db.scalar(QStringLiteral("SELECT PartID FROM Parts WHERE PartID = ?"), {partId});
  return found.isNull() ? StockChange::NoSuchPart : StockChange::BelowZero;
}

CountChange changeStockAndCommit(const Database& db, Transaction& tx, qint64 partId, qint64 delta,
                                 StockFloor floor) {
  const StockChange change = changeStock(db, partId, delta, floor);
  if (change == StockChange::NoSuchPart) return {change, 0};
  const qint64 units = countOf(db, partId);
  if (change == StockChange::Done) tx.commit();
  return {change, units};
}

}  // namespace store

/*
 * Reads and changes Parts.UnitsStock through one guarded UPDATE, and tells a missing part from a
 * refused decrease with a second look-up. changeStockAndCommit joins the change and a read of the
 * new count, and commits the caller's transaction only when the change was made.
 */
#include "store/Stock.h"

namespace store {

qint64 stockCount(const Database& db, qint64 partId) {
  const vb::Value units =
      db.scalar(QStringLiteral("SELECT IFNULL(UnitsStock, 0) FROM Parts WHERE PartID = ?"), {partId}, Kind::Long);
  return units.isNull() ? 0 : units.toLong();
}

StockChange changeStock(const Database& db, qint64 partId, qint64 delta) {
  // Stock that arrives is always counted, whatever the count stands at; only a decrease has a floor.
  const int changed = db.execute(
      QStringLiteral("UPDATE Parts SET UnitsStock = IFNULL(UnitsStock, 0) + ? "
                     "WHERE PartID = ? AND (? >= 0 OR IFNULL(UnitsStock, 0) + ? >= 0)"),
      {delta, partId, delta, delta});
  if (changed > 0) return StockChange::Done;
  // Zero rows changed has two causes, and whether the part exists tells them apart: a count of 3
  // with delta -5 finds the part and gives BelowZero.
  const vb::Value found = db.scalar(QStringLiteral("SELECT PartID FROM Parts WHERE PartID = ?"), {partId});
  return found.isNull() ? StockChange::NoSuchPart : StockChange::BelowZero;
}

CountChange changeStockAndCommit(const Database& db, Transaction& tx, qint64 partId, qint64 delta) {
  const StockChange change = changeStock(db, partId, delta);
  if (change == StockChange::NoSuchPart) return {change, 0};
  const qint64 units = stockCount(db, partId);
  // A refused change leaves the transaction uncommitted; the count is read either way, so the
  // caller can show it.
  if (change == StockChange::Done) tx.commit();
  return {change, units};
}

}  // namespace store

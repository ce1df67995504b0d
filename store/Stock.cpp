#include "store/Stock.h"

namespace store {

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

}  // namespace store

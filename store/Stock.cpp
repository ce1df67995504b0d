#include "store/Stock.h"

namespace store {

StockChange changeStock(const Database& db, qint64 partId, qint64 delta) {
  // Stock that arrives is always counted, whatever the count stands at; only a decrease has a floor.
  const int changed = db.execute(
      QStringLiteral("UPDATE Parts SET UnitsStock = IFNULL(UnitsStock, 0) + ? "
                     "WHERE PartID = ? AND (? >= 0 OR IFNULL(UnitsStock, 0) + ? >= 0)"),
      {delta, partId, delta, delta});
  if (changed > 0) return StockChange::Done;
  const vb::Value found = db.scalar(QStringLiteral("SELECT PartID FROM Parts WHERE PartID = ?"), {partId});
  return found.isNull() ? StockChange::NoSuchPart : StockChange::BelowZero;
}

}  // namespace store

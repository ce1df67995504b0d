#pragma once
// A part's stock count, changed only in ways that keep it at or above 0.
#include "store/Database.h"

namespace store {

enum class StockChange {
  Done,         // the count was changed
  NoSuchPart,   // no part has that key
  BelowZero,    // the change would leave less than 0; nothing changed
};

// Which changes must leave the count at or above 0.
enum class StockFloor {
  EveryChange,   // any change that would leave less than 0 is refused
  DecreasesOnly, // units given back are always stored, even onto a count below 0 (older data)
};

// Adds `delta` to Parts.UnitsStock of the part (a Null count counts as 0), only while the result
// stays at or above 0 (for the changes `floor` names). Runs inside the caller's Transaction when
// there is one, so that the change and the row it belongs to are stored together or not at all.
StockChange changeStock(const Database& db, qint64 partId, qint64 delta,
                        StockFloor floor = StockFloor::EveryChange);

struct CountChange {
  StockChange change = StockChange::Done;
  qint64 unitsStock = 0;  // the count after the change, or as it stands when refused (0: no part)
};
// changeStock, then the caller's transaction committed only when the change was done.
CountChange changeStockAndCommit(const Database& db, Transaction& tx, qint64 partId, qint64 delta,
                                 StockFloor floor = StockFloor::EveryChange);

}  // namespace store

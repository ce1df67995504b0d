#pragma once
// A part's stock count: an increase is always made; a decrease only while the count stays at or
// above 0.
#include "store/Database.h"

namespace store {

enum class StockChange {
  Done,         // the count was changed
  NoSuchPart,   // no part has that key
  BelowZero,    // a decrease would leave less than 0; nothing changed
};

// Adds `delta` to Parts.UnitsStock of the part (a Null count counts as 0): a positive one always,
// even onto a count below 0 (older data), a negative one only while the result stays at or above
// 0. Runs inside the caller's Transaction when there is one, so that the change and the row it
// belongs to are stored together or not at all.
StockChange changeStock(const Database& db, qint64 partId, qint64 delta);

// The part's count as it stands (a Null count, or no such part, gives 0).
qint64 stockCount(const Database& db, qint64 partId);

struct CountChange {
  StockChange change = StockChange::Done;
  qint64 unitsStock = 0;  // the count after the change, or as it stands when refused (0: no part)
};
// changeStock, then the caller's transaction committed only when the change was done.
CountChange changeStockAndCommit(const Database& db, Transaction& tx, qint64 partId, qint64 delta);

// The change as an area's result ({outcome, unitsStock}, its Outcome naming Done, NoSuchPart and
// BelowZero): a part that is gone gives the count 0.
template <class AreaResult>
AreaResult stockResult(const CountChange& c) {
  using Outcome = decltype(AreaResult::outcome);
  switch (c.change) {
    case StockChange::NoSuchPart: return {Outcome::NoSuchPart, 0};
    case StockChange::BelowZero: return {Outcome::BelowZero, c.unitsStock};
    case StockChange::Done: break;
  }
  return {Outcome::Done, c.unitsStock};
}

}  // namespace store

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
// a negative one only while the result stays at or above 0. Runs inside the caller's Transaction
// when there is one, so that the change and the row it belongs to are stored together or not at all.
StockChange changeStock(const Database& db, qint64 partId, qint64 delta);

}  // namespace store

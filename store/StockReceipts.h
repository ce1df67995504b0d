#pragma once
// Stock receipts: the StockTrack rows, and each receipt or reversal stored together with its
// change of the part's stock count, in one transaction (store/Stock.h keeps a decrease from
// taking the count below 0).
#include "store/Database.h"

#include <limits>

namespace store::receipts {

// The most units one receipt holds: what a part's count (a Long) can take.
constexpr qint64 MaxAmount = std::numeric_limits<qint32>::max();

// A receipt as the receiving window's boxes hold it; texts are stored as they read.
struct Receipt {
  vb::Value partId;  // the picked part's key
  QString partCode;
  QString partName;
  QString partDescription;
  QString stockDate;  // as the date box shows it
  qint64 amount = 0;  // units received, above 0
  QString vendor;
  QString vendorAcctNum;
};

enum class Outcome {
  Done,           // the row and the count were changed together
  NoSuchPart,     // the part is gone: nothing stored
  BelowZero,      // the count would go below 0: nothing stored
  NoSuchReceipt,  // the receipt to reverse is gone: nothing stored
  OutOfRange,     // the receipt's stored amount is no count (beyond MaxAmount either way): nothing stored
};

struct StockResult {
  Outcome outcome = Outcome::Done;
  qint64 unitsStock = 0;  // the part's count after the change, or as it stands when refused
};

// Appends the receipt and adds its amount to the part's count.
StockResult insert(const Database& db, const Receipt& receipt);
// Deletes the receipt and takes its stored amount, rounded half away from zero, off the count
// of its stored part (a negative amount adds). A Null id names no receipt; an amount beyond
// MaxAmount either way (an older file's) is refused with OutOfRange.
StockResult remove(const Database& db, const vb::Value& receiptId);

// Every part in key order, for the receiving window's part picker: PartID, PartName, PartCode,
// PartDescription, UnitsStock.
Result partPicks(const Database& db);
// Every receipt in key order: ID, PartID, Vendor, VendorAcctNum, PartCode, PartName,
// PartDescription, ReceivedAmount, StockDate.
Result list(const Database& db);

}  // namespace store::receipts

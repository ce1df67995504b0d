/*
 * Stores and reverses stock receipts. insert appends a StockTrack row and adds its amount to the
 * part's count, and remove deletes the row and takes the amount off. Each runs inside one
 * Transaction, which changeAndCommit commits only when the count change was made. partPicks and
 * list are plain reads for the receiving window.
 */
#include "store/StockReceipts.h"

#include "store/Stock.h"
#include "store/Table.h"

#include <cmath>

namespace store::receipts {
namespace {

const QString kTable = QStringLiteral("StockTrack");

// Changes the count inside the caller's transaction; commits it only when the change was done.
StockResult changeAndCommit(const Database& db, Transaction& tx, qint64 partId, qint64 delta) {
  return stockResult<StockResult>(changeStockAndCommit(db, tx, partId, delta));
}

}  // namespace

StockResult insert(const Database& db, const Receipt& r) {
  // A Null or empty part box names no part, so nothing is written and no transaction is begun.
  if (r.partId.isNull() || r.partId.isEmpty()) return {Outcome::NoSuchPart, 0};
  const qint64 partId = r.partId.toLong();
  // Begun before the row is written, so that the row and the count change are committed together.
  Transaction tx(db);
  insertRow(db, kTable,
            {{QStringLiteral("PartID"), vb::Value(partId)},
             {QStringLiteral("PartCode"), r.partCode},
             {QStringLiteral("PartName"), r.partName},
             {QStringLiteral("PartDescription"), r.partDescription},
             {QStringLiteral("StockDate"), r.stockDate},
             {QStringLiteral("ReceivedAmount"), vb::Value(r.amount)},
             {QStringLiteral("Vendor"), r.vendor},
             {QStringLiteral("VendorAcctNum"), r.vendorAcctNum}});
  // A part that is gone gives NoSuchPart, and the transaction holding the new row is not
  // committed.
  return changeAndCommit(db, tx, partId, r.amount);
}

StockResult remove(const Database& db, const vb::Value& receiptId) {
  if (receiptId.isNull() || receiptId.isEmpty()) return {Outcome::NoSuchReceipt, 0};
  Transaction tx(db);
  // PartID and the amount are read from the stored row inside the transaction, so the reversal
  // uses what the row holds, not what a window shows.
  const Result stored = db.query(QStringLiteral("SELECT PartID, ReceivedAmount FROM StockTrack WHERE ID = ?"),
                                 {receiptId});
  if (stored.empty()) return {Outcome::NoSuchReceipt, 0};
  const vb::Value part = stored.value(0, QStringLiteral("PartID"));
  if (part.isNull()) return {Outcome::NoSuchPart, 0};
  const vb::Value amount = stored.value(0, QStringLiteral("ReceivedAmount"));
  const double received = amount.isNull() ? 0 : amount.toDouble();
  // Checked before it is rounded: 1e300 or NaN has no 64-bit value to negate.
  if (!(std::fabs(received) <= double(MaxAmount))) return {Outcome::OutOfRange, stockCount(db, part.toLong())};
  // Half away from zero: 2.5 becomes 3 and -2.5 becomes -3, and a stored -3 then adds 3 to the
  // count.
  const qint64 units = std::llround(received);
  // The row goes before the count changes; a refused decrease leaves the delete uncommitted with
  // it.
  db.execute(QStringLiteral("DELETE FROM StockTrack WHERE ID = ?"), {receiptId});
  return changeAndCommit(db, tx, part.toLong(), -units);
}

Result partPicks(const Database& db) {
  return db.query(QStringLiteral(
      "SELECT PartID, PartName, PartCode, PartDescription, UnitsStock FROM Parts ORDER BY PartID"));
}

Result list(const Database& db) {
  return db.query(QStringLiteral(
      "SELECT ID, PartID, Vendor, VendorAcctNum, PartCode, PartName, PartDescription, ReceivedAmount, StockDate "
      "FROM StockTrack ORDER BY ID"));
}

}  // namespace store::receipts

#pragma once
// Fixture rows for the stock windows: parts, vendors and receipts written through a connection
// of the test's own (support/Rows.h), and what the tables hold afterwards.
#include "store/Database.h"
#include "support/Rows.h"

#include <QString>

namespace zbtest {

struct StockRows {
  store::Database db;

  // A part with a count; a Null count or description where the test asks for one.
  void part(qint64 id, const QString& name, const QString& code, const vb::Value& description,
            const vb::Value& units) const {
    rows::addPart(db, {.id = id, .name = name, .description = description, .stock = units, .code = code});
  }
  void vendor(qint64 id, const vb::Value& name, const vb::Value& account) const {
    rows::addVendor(db, {.id = id, .account = account, .name = name});
  }
  qint64 receipt(const vb::Value& partId, const vb::Value& vendor, const vb::Value& amount,
                 const QString& date = QStringLiteral("2024-03-01")) const {
    // The part's copied values name it; all Null without a part.
    const auto named = [&](const QString& prefix) {
      return partId.isNull() ? vb::Value::Null() : vb::Value(prefix + partId.toText());
    };
    return rows::addReceipt(db, {.part = partId,
                                 .code = named(QStringLiteral("C")),
                                 .name = named(QStringLiteral("Part ")),
                                 .description = named(QStringLiteral("About ")),
                                 .date = date,
                                 .amount = amount,
                                 .vendor = vendor,
                                 .vendorAccount = named(QStringLiteral("ACCT-"))});
  }
  vb::Value units(qint64 partId) const {
    return db.scalar(QStringLiteral("SELECT UnitsStock FROM Parts WHERE PartID = ?"), {partId});
  }
  qint64 receipts() const { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM StockTrack")).toLong(); }
  // A trigger that refuses every change of a part's count, as a failing write would.
  void refuseStockChanges() const {
    db.execute(QStringLiteral("CREATE TRIGGER refuseStock BEFORE UPDATE OF UnitsStock ON Parts "
                              "BEGIN SELECT RAISE(ABORT, 'the stock count is locked'); END"));
  }
};

}  // namespace zbtest

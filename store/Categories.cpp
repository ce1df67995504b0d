/*
 * Reads the Categories table in CategoryID order: an updatable record set and a one-time list
 * share one query, and the picker reads only id and name.
 */
#include "store/Categories.h"

namespace store::categories {
namespace {
const QString kAll = QStringLiteral("SELECT * FROM Categories ORDER BY CategoryID");
}  // namespace

Recordset open(const Database& db) { return Recordset::open(db, kAll); }

Result list(const Database& db) { return db.query(kAll); }

Result picks(const Database& db) {
  return db.query(QStringLiteral("SELECT CategoryID, CategoryName FROM Categories ORDER BY CategoryID"));
}

}  // namespace store::categories

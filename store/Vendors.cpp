#include "store/Vendors.h"

namespace store::vendors {

Result picks(const Database& db) {
  return db.query(QStringLiteral("SELECT VenderID, SupplierName, AccountNum FROM Vendors ORDER BY VenderID"));
}

}  // namespace store::vendors

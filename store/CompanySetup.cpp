/*
 * Reads and writes CompanySetup: open selects every row ordered by SetupID, while update and
 * remove change one row by its key and pass the outcome through written.
 */
#include "store/CompanySetup.h"

namespace store::company {

Recordset open(const Database& db) {
  return Recordset::open(db, QStringLiteral("SELECT * FROM CompanySetup ORDER BY SetupID"));
}

Write update(const Database& db, const vb::Value& id, const FieldValues& fields) {
  return written(updateRow(db, QStringLiteral("CompanySetup"), id, fields));
}

Write remove(const Database& db, const vb::Value& id) {
  return written(db.execute(QStringLiteral("DELETE FROM CompanySetup WHERE SetupID = ?"), {id}));
}

}  // namespace store::company

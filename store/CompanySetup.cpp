#include "store/CompanySetup.h"

namespace store::company {

Recordset allSetups(const Database& db) {
  return Recordset::open(db, QStringLiteral("SELECT * FROM CompanySetup ORDER BY SetupID"));
}

int deleteSetup(const Database& db, const vb::Value& id) {
  return db.execute(QStringLiteral("DELETE FROM CompanySetup WHERE SetupID = ?"), {id});
}

}  // namespace store::company

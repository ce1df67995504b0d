#include "store/Payments.h"

namespace store::payments {

namespace methods {
namespace {
const QString kAll = QStringLiteral("SELECT * FROM [Payment Methods] ORDER BY PaymentMethodID");

bool exists(const Database& db, const vb::Value& id) {
  return !db.scalar(QStringLiteral("SELECT 1 FROM [Payment Methods] WHERE PaymentMethodID = ?"), {id}).isNull();
}
// The name compares as the column does, without regard to case; the method itself is left out.
bool nameTaken(const Database& db, const QString& name, const vb::Value& id) {
  return !db.scalar(QStringLiteral("SELECT 1 FROM [Payment Methods] WHERE PaymentMethod = ? "
                                   "AND PaymentMethodID IS NOT ?"),
                    {name, id})
              .isNull();
}
}  // namespace

Result list(const Database& db) { return db.query(kAll); }

Recordset open(const Database& db) { return Recordset::open(db, kAll); }

Outcome insert(const Database& db, const Method& method) {
  Transaction t(db);
  if (nameTaken(db, method.name, vb::Value::Null())) return Outcome::Duplicate;
  db.execute(QStringLiteral("INSERT INTO [Payment Methods] (PaymentMethod, CreditCard) VALUES (?, ?)"),
             {method.name, method.creditCard});
  t.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& id, const Method& method) {
  Transaction t(db);
  if (!exists(db, id)) return Outcome::NoSuchMethod;
  if (nameTaken(db, method.name, id)) return Outcome::Duplicate;
  db.execute(QStringLiteral("UPDATE [Payment Methods] SET PaymentMethod = ?, CreditCard = ? WHERE PaymentMethodID = ?"),
             {method.name, method.creditCard, id});
  t.commit();
  return Outcome::Done;
}

Outcome remove(const Database& db, const vb::Value& id) {
  Transaction t(db);
  if (!exists(db, id)) return Outcome::NoSuchMethod;
  if (!db.scalar(QStringLiteral("SELECT 1 FROM Payments WHERE PaymentMethodID = ? LIMIT 1"), {id}).isNull())
    return Outcome::InUse;
  db.execute(QStringLiteral("DELETE FROM [Payment Methods] WHERE PaymentMethodID = ?"), {id});
  t.commit();
  return Outcome::Done;
}

}  // namespace methods

}  // namespace store::payments

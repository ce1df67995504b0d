#include "store/Payments.h"

namespace store::payments {

namespace methods {
namespace {
const QString kAll = QStringLiteral("SELECT * FROM [Payment Methods] ORDER BY PaymentMethodID");
}  // namespace

bool exists(const Database& db, const vb::Value& id) {
  return !db.scalar(QStringLiteral("SELECT 1 FROM [Payment Methods] WHERE PaymentMethodID = ?"), {id}).isNull();
}

namespace {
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

namespace {
const QDate kDayZero(1899, 12, 30);

Params fields(const Payment& p, bool withCardNumber) {
  Params out{p.methodId, p.customerName, QDateTime(kDayZero, p.time.time(), Qt::UTC), p.date, p.amount,
             p.checkNumber};
  if (withCardNumber) out.push_back(p.cardNumber);
  for (const QString& text : {p.cardholdersName, p.cardExpDate, p.authorization, p.item}) out.push_back(text);
  return out;
}
const QString kColumns = QStringLiteral("PaymentMethodID, CustomerName, PaymentTime, PaymentDate, PaymentAmount, "
                                        "CheckNumber, %1CardholdersName, CreditCardExpDate, "
                                        "CreditCardAuthorizationNumber, Item");

bool paymentExists(const Database& db, const vb::Value& id) {
  return !db.scalar(QStringLiteral("SELECT 1 FROM Payments WHERE PaymentID = ?"), {id}).isNull();
}
}  // namespace

Recordset open(const Database& db, const vb::Value& order) {
  return Recordset::open(db, QStringLiteral("SELECT * FROM Payments WHERE WorkorderID = ? ORDER BY PaymentID"),
                         {order});
}

Outcome insert(const Database& db, const Payment& payment) {
  Transaction t(db);
  if (!methods::exists(db, payment.methodId)) return Outcome::NoSuchMethod;
  Params params{payment.order};
  for (const auto& v : fields(payment, true)) params.push_back(v);
  db.execute(QStringLiteral("INSERT INTO Payments (WorkorderID, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                 .arg(kColumns.arg(QStringLiteral("CreditCardNumber, "))),
             params);
  t.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& id, const Payment& payment, bool withCardNumber) {
  Transaction t(db);
  if (!paymentExists(db, id)) return Outcome::NoSuchPayment;
  if (!methods::exists(db, payment.methodId)) return Outcome::NoSuchMethod;
  QString sets = kColumns.arg(withCardNumber ? QStringLiteral("CreditCardNumber, ") : QString());
  sets.replace(QStringLiteral(", "), QStringLiteral(" = ?, "));
  Params params = fields(payment, withCardNumber);
  params.push_back(id);
  db.execute(QStringLiteral("UPDATE Payments SET %1 = ? WHERE PaymentID = ?").arg(sets), params);
  t.commit();
  return Outcome::Done;
}

Outcome remove(const Database& db, const vb::Value& id) { return remove(db, std::vector<vb::Value>{id}); }

Outcome remove(const Database& db, const std::vector<vb::Value>& ids) {
  Transaction t(db);
  int removed = 0;
  for (const vb::Value& id : ids)
    removed += db.execute(QStringLiteral("DELETE FROM Payments WHERE PaymentID = ?"), {id});
  t.commit();
  return removed > 0 ? Outcome::Done : Outcome::NoSuchPayment;
}

const QString& listQuery() {
  static const QString sql = QStringLiteral(
      "SELECT Payments.WorkorderID, Workorders.CustomerID, Customers.CompanyName, Payments.PaymentDate, "
      "Payments.PaymentAmount, [Payment Methods].PaymentMethodID, [Payment Methods].PaymentMethod, Payments.Item "
      "FROM Payments, Workorders, Customers, [Payment Methods] "
      "WHERE Payments.WorkorderID = Workorders.WorkorderID "
      "AND Workorders.CustomerID = Customers.CustomerID "
      "AND Payments.PaymentMethodID = [Payment Methods].PaymentMethodID "
      "ORDER BY Payments.PaymentID");
  return sql;
}

void list(const Database& db, const std::function<void(const ListedPayment&)>& row) {
  ListedPayment p;
  db.forEachRow(listQuery(), {},
                {QStringLiteral("WorkorderID"), QStringLiteral("CompanyName"), QStringLiteral("PaymentMethod"),
                 QStringLiteral("Item"), QStringLiteral("PaymentDate"), QStringLiteral("PaymentAmount")},
                [&](const ForwardRow& r) {
                  p.order = r.text(0);
                  p.company = r.text(1);
                  p.method = r.text(2);
                  p.item = r.text(3);
                  p.date = r.value(4);
                  p.amount = r.value(5);
                  row(p);
                });
}

bool hasLines(const Database& db, const vb::Value& order) {
  return !db.scalar(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM [Workorder Parts] WHERE WorkorderID = ?) "
                                   "OR EXISTS (SELECT 1 FROM [Workorder Labor] WHERE WorkorderID = ?)"),
                    {order, order})
              .isNull();
}

}  // namespace store::payments

/*
 * Keeps payment methods and payments, with each refusable write checked and made inside one
 * Transaction. Method writes check that the method exists, that its name is not taken, and, on
 * removal, that no payment uses it. Payment writes check the method, store the row, and then
 * re-add the order's stored payments so a sum out of the money range is refused. Only after that
 * is the optional StatusStep written, through orders::update, and the transaction committed. The
 * list reads share one joined query built by listed().
 */
#include "store/Payments.h"

#include "platform/Money.h"
#include "store/OrderTotals.h"
#include "store/Table.h"

namespace store::payments {

namespace methods {
namespace {
const QString kAll = QStringLiteral("SELECT * FROM [Payment Methods] ORDER BY PaymentMethodID");
}  // namespace

bool exists(const Database& db, const vb::Value& id) {
  // The scalar is Null when no row matches, so a missing key and a Null key both give false.
  return !db.scalar(QStringLiteral("SELECT 1 FROM [Payment Methods] WHERE PaymentMethodID = ?"), {id}).isNull();
}

namespace {
// The name compares as the column does, without regard to case; the method itself is left out.
bool nameTaken(const Database& db, const QString& name, const vb::Value& id) {
  // "IS NOT ?" with a Null id holds for every stored key, so an insert is checked against every
  // method, while an update skips its own row.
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
  // With a Null id nameTaken compares against every method, since no stored key is Null.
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
  // LIMIT 1 stops at the first payment that refers to the method, which is enough to refuse the
  // removal.
  if (!db.scalar(QStringLiteral("SELECT 1 FROM Payments WHERE PaymentMethodID = ? LIMIT 1"), {id}).isNull())
    return Outcome::InUse;
  db.execute(QStringLiteral("DELETE FROM [Payment Methods] WHERE PaymentMethodID = ?"), {id});
  t.commit();
  return Outcome::Done;
}

}  // namespace methods

namespace {
const QString kTable = QStringLiteral("Payments");
// PaymentTime keeps only the time of day: the date is replaced by this fixed day in UTC, so 14:30
// on any date stores the same value.
const QDate kDayZero(1899, 12, 30);

// What the window's boxes give, by column; the card number only when it is to be written.
FieldValues fields(const Payment& p, bool withCardNumber) {
  FieldValues out{{QStringLiteral("PaymentMethodID"), p.methodId},
                  {QStringLiteral("CustomerName"), p.customerName},
                  {QStringLiteral("PaymentTime"), QDateTime(kDayZero, p.time.time(), Qt::UTC)},
                  {QStringLiteral("PaymentDate"), p.date},
                  {QStringLiteral("PaymentAmount"), p.amount},
                  {QStringLiteral("CheckNumber"), p.checkNumber},
                  {QStringLiteral("CardholdersName"), p.cardholdersName},
                  {QStringLiteral("CreditCardExpDate"), p.cardExpDate},
                  {QStringLiteral("CreditCardAuthorizationNumber"), p.authorization},
                  {QStringLiteral("Item"), p.item}};
  // Insert always passes true; an update with withCardNumber false leaves the stored number
  // untouched because the column is absent from the write.
  if (withCardNumber) out.emplace_back(QStringLiteral("CreditCardNumber"), p.cardNumber);
  return out;
}

// Whether the order's payments, as stored inside the write's transaction, add up to an amount
// that can be held: every total of them the program shows is then a true figure.
bool paymentsInRange(const Database& db, const vb::Value& order) {
  vb::MoneySum sum;
  db.forEachRow(QStringLiteral("SELECT PaymentAmount FROM Payments WHERE WorkorderID = ?"), {order},
                {QStringLiteral("PaymentAmount")}, [&](const ForwardRow& r) {
                  // Null amounts add nothing, so a payment with no amount does not affect the
                  // range check.
                  if (const vb::Value amount = r.value(0); !amount.isNull()) sum.add(amount.toCurrency());
                });
  // total() has no value once the running sum has left the money range.
  return sum.total().has_value();
}

void writeStep(const Database& db, const std::optional<StatusStep>& step) {
  // Runs inside the caller's transaction, so the progress number is committed only together with
  // the payment write.
  if (step) orders::update(db, step->order, step->status);
}
}  // namespace

Recordset open(const Database& db, const vb::Value& order) {
  return Recordset::open(db, QStringLiteral("SELECT * FROM Payments WHERE WorkorderID = ? ORDER BY PaymentID"),
                         {order});
}

Outcome insert(const Database& db, const Payment& payment, const std::optional<StatusStep>& step) {
  Transaction t(db);
  if (!methods::exists(db, payment.methodId)) return Outcome::NoSuchMethod;
  FieldValues row = fields(payment, true);
  // fields() leaves WorkorderID out; only insert adds it, so update can never move a payment to
  // another order.
  row.emplace_back(QStringLiteral("WorkorderID"), payment.order);
  insertRow(db, kTable, row);
  // The check runs after insertRow so that the new amount is part of the sum; the early return
  // skips commit().
  if (!paymentsInRange(db, payment.order)) return Outcome::PaymentsTooLarge;
  writeStep(db, step);
  t.commit();
  return Outcome::Done;
}

Outcome update(const Database& db, const vb::Value& id, const Payment& payment, bool withCardNumber,
               const std::optional<StatusStep>& step) {
  Transaction t(db);
  // The rewrite leaves the payment's order as it is.
  const Result stored = db.query(QStringLiteral("SELECT WorkorderID FROM Payments WHERE PaymentID = ?"), {id});
  // The row found here also supplies the order whose payments are re-added at the range check.
  if (stored.empty()) return Outcome::NoSuchPayment;
  if (!methods::exists(db, payment.methodId)) return Outcome::NoSuchMethod;
  updateRow(db, kTable, id, fields(payment, withCardNumber));
  // The stored order is used, not payment.order, because update never writes that field.
  if (!paymentsInRange(db, stored.value(0, QStringLiteral("WorkorderID")))) return Outcome::PaymentsTooLarge;
  writeStep(db, step);
  t.commit();
  return Outcome::Done;
}

// A single removal passes no StatusStep, so the order's progress number is left as it is.
Outcome remove(const Database& db, const vb::Value& id) { return remove(db, std::vector<vb::Value>{id}); }

Outcome remove(const Database& db, const std::vector<vb::Value>& ids, const std::optional<StatusStep>& step) {
  Transaction t(db);
  int removed = 0;
  // Each DELETE's returned count is added up; a key that is already gone adds 0.
  for (const vb::Value& id : ids)
    removed += db.execute(QStringLiteral("DELETE FROM Payments WHERE PaymentID = ?"), {id});
  // Example: ids {7, 9} where only 7 exists gives removed 1, so the step is written and the result
  // is Done; if neither exists, nothing is written and the result is NoSuchPayment.
  if (removed > 0) writeStep(db, step);
  t.commit();
  return removed > 0 ? Outcome::Done : Outcome::NoSuchPayment;
}

namespace {
// The list's joined query; `where` narrows it.
QString listed(const char* where) {
  // The comma joins drop any payment whose order, customer or method is missing. `where` must
  // begin with AND and end with a space, because ORDER BY is appended right after it.
  return QStringLiteral(
             "SELECT Payments.WorkorderID, Workorders.CustomerID, Customers.CompanyName, Payments.PaymentDate, "
             "Payments.PaymentAmount, [Payment Methods].PaymentMethodID, [Payment Methods].PaymentMethod, "
             "Payments.Item, Payments.PaymentID "
             "FROM Payments, Workorders, Customers, [Payment Methods] "
             "WHERE Payments.WorkorderID = Workorders.WorkorderID "
             "AND Workorders.CustomerID = Customers.CustomerID "
             "AND Payments.PaymentMethodID = [Payment Methods].PaymentMethodID ") +
         QString::fromLatin1(where) + QStringLiteral("ORDER BY Payments.PaymentID");
}
}  // namespace

const QString& listQuery() {
  static const QString sql = listed("");
  return sql;
}

void forEachListed(const Database& db, const QStringList& columns, const std::function<void(const ForwardRow&)>& row) {
  db.forEachRow(listQuery(), {}, columns, row);
}

void forEachListedOf(const Database& db, qint64 payment, const QStringList& columns,
                     const std::function<void(const ForwardRow&)>& row) {
  // Static, so the filtered text is built once; the payment's key fills its single placeholder.
  static const QString sql = listed("AND Payments.PaymentID = ? ");
  db.forEachRow(sql, {payment}, columns, row);
}

bool hasLines(const Database& db, const vb::Value& order) {
  // The outer SELECT gives one row when either line table has a line for the order, and no row
  // otherwise. The order is bound twice, once for each placeholder.
  return !db.scalar(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM [Workorder Parts] WHERE WorkorderID = ?) "
                                   "OR EXISTS (SELECT 1 FROM [Workorder Labor] WHERE WorkorderID = ?)"),
                    {order, order})
              .isNull();
}

}  // namespace store::payments

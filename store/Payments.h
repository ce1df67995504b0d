#pragma once
// Payments and their methods. Each write that can be refused checks and writes in one
// transaction and says what happened; a Null key names no row.
#include "store/Database.h"
#include "store/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <optional>

namespace store::payments {

namespace methods {

enum class Outcome {
  Done,          // stored (or removed)
  Duplicate,     // another method already has that name (without regard to case): nothing stored
  InUse,         // payments refer to the method: nothing removed
  NoSuchMethod,  // the method is gone: nothing stored
};

struct Method {
  QString name;
  bool creditCard = false;
};

// Every method in key order: PaymentMethodID, PaymentMethod, CreditCard.
Result list(const Database& db);
// The same rows as a record set (the methods window's current row).
Recordset open(const Database& db);

// Whether the method is in the list.
bool exists(const Database& db, const vb::Value& id);
Outcome insert(const Database& db, const Method& method);
Outcome update(const Database& db, const vb::Value& id, const Method& method);
Outcome remove(const Database& db, const vb::Value& id);

}  // namespace methods

enum class Outcome {
  Done,           // stored (or removed)
  NoSuchMethod,   // the method is not in the list: nothing stored
  NoSuchPayment,  // the payment is gone: nothing stored
  PaymentsTooLarge,  // the sum of the order's payments would leave the money range: nothing stored
};

// A payment as the payments window's boxes hold it once read.
struct Payment {
  vb::Value order;     // written by insert only
  vb::Value methodId;  // a key of [Payment Methods]
  QString customerName;
  QDateTime time;  // its time of day counts; stored on day zero
  QDate date;
  vb::Currency amount;
  QString checkNumber;
  QString cardNumber;
  QString cardholdersName;
  QString cardExpDate;
  QString authorization;
  QString item;
};

// The progress number a payment's write moves its order to: written in the write's own
// transaction, and only with a write that is stored.
struct StatusStep {
  vb::Value order;
  qint64 status = 0;
};

// The order's payments in key order (the payments window's set); a Null order has none.
Recordset open(const Database& db, const vb::Value& order);
Outcome insert(const Database& db, const Payment& payment, const std::optional<StatusStep>& step = {});
// Rewrites every field but the order; the card number only when `withCardNumber`.
Outcome update(const Database& db, const vb::Value& id, const Payment& payment, bool withCardNumber,
               const std::optional<StatusStep>& step = {});
Outcome remove(const Database& db, const vb::Value& id);
// Removes these payments in one transaction; NoSuchPayment when none of them was there.
Outcome remove(const Database& db, const std::vector<vb::Value>& ids, const std::optional<StatusStep>& step = {});
// Whether the order has a parts or a labour line (something to pay for).
bool hasLines(const Database& db, const vb::Value& order);

// Every payment whose order, customer and method exist, by key (the payments list and the
// summary), read forward, each row giving the columns named in `columns` in that order (of
// WorkorderID, CustomerID, CompanyName, PaymentDate, PaymentAmount, PaymentMethodID,
// PaymentMethod, Item, PaymentID); the callback must not use the database.
void forEachListed(const Database& db, const QStringList& columns, const std::function<void(const ForwardRow&)>& row);
// The same read of one payment: its row when it is listed, else none.
void forEachListedOf(const Database& db, qint64 payment, const QStringList& columns,
                     const std::function<void(const ForwardRow&)>& row);
// The list's query text, for a reader that walks it itself (the benchmark).
const QString& listQuery();

}  // namespace store::payments

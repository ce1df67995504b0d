#pragma once
// Payments and their methods. Each write that can be refused checks and writes in one
// transaction and says what happened; a Null key names no row.
#include "store/Database.h"
#include "store/Recordset.h"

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

Outcome insert(const Database& db, const Method& method);
Outcome update(const Database& db, const vb::Value& id, const Method& method);
Outcome remove(const Database& db, const vb::Value& id);

}  // namespace methods

}  // namespace store::payments

#pragma once
// The customers window's reads and writes of Customers. Every value is bound; the text columns
// keep what the boxes held, blanks and quotes included.
#include "store/Table.h"

#include <functional>

namespace store::customers {

// The list: ContactFirstName, ContactLastName, BillingAddress, City, StateOrProvince,
// PostalCode, PhoneNumber, CompanyName, AccountNum, CustomerID, by last then first name
// (then key, so equal names keep one order).
Result list(const Database& db);
// The list's query text, for a reader that walks it row by row itself (the benchmark).
const QString& listQuery();
// The same rows read as text, one at a time, each column found by its name: a Null as empty
// text, the key as its digits. A list of thousands fills from it without holding them twice:
// the callback may take the texts (the next row sets them anew). It must not use the database.
struct ListedRow {
  QString firstName, lastName, address, city, state, postalCode, phone, company, account, id;
};
void forEachListed(const Database& db, const std::function<void(ListedRow&)>& row);

// Adds a customer under the next key (never one used before); gives the key.
qint64 insert(const Database& db, const FieldValues& fields);
// Writes the fields of the customer with that key; NoSuchRow when no row has that key.
Write update(const Database& db, const vb::Value& id, const FieldValues& fields);
// Removes the customer's own row; its orders, lines and payments stay. NoSuchRow when no row has that key.
Write remove(const Database& db, const vb::Value& id);

}  // namespace store::customers

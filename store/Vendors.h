#pragma once
// Reads and writes of Vendors. Every key is bound; a Null key matches no row.
#include "store/Recordset.h"
#include "store/Table.h"

namespace store::vendors {

// Every vendor in key order, for a vendor picker: VenderID, SupplierName, AccountNum.
Result picks(const Database& db);

// Every vendor, in key order (the vendors window's record set).
Recordset open(const Database& db);
// Adds a vendor under the key the database gives it; gives that key.
qint64 insert(const Database& db, const FieldValues& fields);
// Writes the fields of the vendor with that key; NoSuchRow when no row has that key.
Write update(const Database& db, const vb::Value& id, const FieldValues& fields);
// Removes the vendor with that key; NoSuchRow when no row has that key.
Write remove(const Database& db, const vb::Value& id);

}  // namespace store::vendors

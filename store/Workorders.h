#pragma once
// The orders window's reads and writes of Workorders, and the two lists its pickers show.
// Every id is bound; a Null id (the "(Null)" box) matches no row.
#include "store/Recordset.h"
#include "store/Table.h"

namespace store::workorders {

// The one order with that key (none for a Null key).
Recordset open(const Database& db, const vb::Value& id);

// The employee picker's rows: EmployeeID, FullName (the customer picker shows
// store::orders::customers).
Result employees(const Database& db);
// Whether a customer or employee with that key exists (false for Null).
bool customerExists(const Database& db, const vb::Value& id);
bool employeeExists(const Database& db, const vb::Value& id);

// Adds an order under the next key (never one used before); gives the key.
qint64 insert(const Database& db, const FieldValues& fields);
// Writes the fields of the order with that key; NoSuchRow when no row has that key.
Write update(const Database& db, const vb::Value& id, const FieldValues& fields);
// Removes the order's own row; its lines and payments stay. NoSuchRow when no row has that key.
Write remove(const Database& db, const vb::Value& id);

}  // namespace store::workorders

#pragma once
// The company-setup window's reads and writes of CompanySetup.
#include "store/Recordset.h"
#include "store/Table.h"

namespace store::company {

// Every company record, in key order: the window's updatable record set.
Recordset open(const Database& db);
// Writes the fields of the record with that key; NoSuchRow when no row has that key.
Write update(const Database& db, const vb::Value& id, const FieldValues& fields);
// Removes the record with that key; NoSuchRow when no row has that key (always for Null).
Write remove(const Database& db, const vb::Value& id);

}  // namespace store::company

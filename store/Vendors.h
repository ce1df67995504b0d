#pragma once
// Reads of the vendors table that pickers share.
#include "store/Database.h"

namespace store::vendors {

// Every vendor in key order, for a vendor picker: VenderID, SupplierName, AccountNum.
Result picks(const Database& db);

}  // namespace store::vendors

#pragma once
// The product categories: the categories window's record set and list, and the products
// window's category picker.
#include "store/Recordset.h"

namespace store::categories {

// Every category in key order, updatable (CategoryID, CategoryName, CategoryDecsription).
Recordset open(const Database& db);
// The same rows, read once (the categories list).
Result list(const Database& db);
// CategoryID and CategoryName of every category in key order (the picker's rows).
Result picks(const Database& db);

}  // namespace store::categories

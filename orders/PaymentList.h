#pragma once
// The list of every payment, shared by the payments window's "View Payments" tab and the
// payments summary: one fill of each window's own column table.
#include "platform/ListColumns.h"

#include <optional>

namespace orders {

// Empties the list, adds one row per listed payment by the list's table (its sources among the
// listed payment's columns: WorkorderID, CompanyName, PaymentDate, PaymentMethod, PaymentAmount,
// Item), then reopens the database ("Could not connect database" when that fails; the rows read
// stay listed). Gives the sum of the amounts (the table's PaymentAmount column) as their cells
// show them; nothing when that sum cannot be held (every payment is listed all the same). A query
// that cannot be read raises with the list left empty.
std::optional<vb::Currency> loadPayments(platform::ListView& list, platform::ListColumns columns);

}  // namespace orders

#pragma once
// The list of every payment, shared by the payments window's "View Payments" tab and the
// payments summary: the same columns in the same order (their headers and widths are each
// window's) and the same fill.
#include "platform/ListView.h"

#include <span>

namespace orders {

struct PaymentColumn {
  const char* header;
  int widthTwips;  // 0: hidden
};

// Replaces the list's columns: the order key, customer, date, method, amount and description.
void setUpPaymentColumns(platform::ListView& list, std::span<const PaymentColumn, 6> columns);

// Empties the list, adds one row per listed payment (the amount as "$#,##0.00;(#,##0.00)"),
// then reopens the database ("Could not connect database" when that fails; the rows read stay
// listed). Gives the sum of the amounts as their cells show them. A query that cannot be read
// raises with the list left empty.
vb::Currency loadPayments(platform::ListView& list);

}  // namespace orders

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

// Empties the list, reads every listed payment, reopens the database ("Could not connect
// database" when that fails; the rows read are listed all the same) and adds one row per
// payment, the amount as "$#,##0.00;(#,##0.00)". A query that cannot be read raises with the
// list left empty.
void loadPayments(platform::ListView& list);

// The sum of the amount cells that read as money.
vb::Currency amountsListed(const platform::ListView& list);

}  // namespace orders

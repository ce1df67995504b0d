#pragma once
// The order's progress number as a payment moves it: applying or updating a payment steps it up,
// more when the amount stands above the order's total less $10.00; deleting steps it down.
#include "platform/Currency.h"

#include <optional>

namespace orders {

enum class PaymentChange { Apply, Update, Delete };

// The progress after the change, from the stored `status` (0 to 100); std::nullopt when it
// would leave 0 to 100 (the stored number then stays).
std::optional<int> paymentStatus(PaymentChange change, int status, vb::Currency amount, vb::Currency orderTotal);

}  // namespace orders

/*
 * A delete lowers the status by 9. Apply or update compares the amount with the order total less
 * $10.00: above gives +12 for an apply or +49 for an update, below gives +6, and equal gives 0.
 */
#include "orders/PaymentStatus.h"

namespace orders {

std::optional<int> paymentStatus(PaymentChange change, int status, vb::Currency amount, vb::Currency orderTotal) {
  int step = -9;
  if (change != PaymentChange::Delete) {
    const vb::Currency reference = vb::Currency::fromTicks(orderTotal.ticks - vb::Currency::fromUnits(10).ticks);
    if (amount.ticks > reference.ticks)
      step = change == PaymentChange::Apply ? 12 : 49;
    else if (amount.ticks < reference.ticks)
      step = 6;
    else
      step = 0;
  }
  const int next = status + step;
  if (next < 0 || next > 100) return std::nullopt;
  return next;
}

}  // namespace orders

#include "orders/PaymentList.h"

#include "platform/Money.h"
#include "platform/MsgBox.h"
#include "shell/modMain.h"
#include "store/Payments.h"

namespace orders {

std::optional<vb::Currency> loadPayments(platform::ListView& list, platform::ListColumns columns) {
  const auto amountAt = static_cast<std::size_t>(platform::columnOf(columns, "PaymentAmount"));
  vb::MoneySum total;
  {
    const platform::ListUpdate updating(list);
    list.Clear();
    store::payments::forEachListed(modMain::MainDB(), platform::sources(columns), [&](const store::ForwardRow& r) {
      platform::addRow(list, columns, [&r](std::size_t i) { return r.value(i); });
      if (const vb::Value amount = r.value(amountAt); !amount.isNull()) total.addInCents(amount.toCurrency());
    });
  }
  if (!modMain::OpenDB()) platform::MsgBox(QStringLiteral("Could not connect database"), platform::vbOKOnly);
  return total.total();
}

}  // namespace orders

#include "orders/PaymentList.h"

#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "shell/modMain.h"
#include "store/Payments.h"

namespace orders {

namespace {
constexpr int kAmountCell = 4;  // SubItems(4): "Paid Amount"
}  // namespace

void setUpPaymentColumns(platform::ListView& list, std::span<const PaymentColumn, 6> columns) {
  list.clearColumns();
  for (const PaymentColumn& c : columns) list.addColumn(QString::fromUtf8(c.header), c.widthTwips);
}

vb::Currency loadPayments(platform::ListView& list) {
  vb::Currency total;
  {
    const platform::ListUpdate updating(list);
    list.Clear();
    store::payments::forEachListed(modMain::MainDB(), [&](const store::payments::ListedPayment& p) {
      platform::ListItem* added = list.Add(p.order);
      added->setSubItems(1, p.company);
      added->setSubItems(2, p.date.toDisplayText());
      added->setSubItems(3, p.method);
      if (!p.amount.isNull()) {
        added->setSubItems(kAmountCell, vb::Format(p.amount, vb::MoneyFormat));
        total += p.amount.toCurrency().roundedToCents();
      }
      added->setSubItems(5, p.item);
    });
  }
  if (!modMain::OpenDB()) platform::MsgBox(QStringLiteral("Could not connect database"), platform::vbOKOnly);
  return total;
}

}  // namespace orders

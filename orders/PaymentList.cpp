#include "orders/PaymentList.h"

#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "shell/modMain.h"
#include "store/Payments.h"

namespace orders {

namespace {
const QString kMoney = QStringLiteral("$#,##0.00;(#,##0.00)");
constexpr int kAmountCell = 4;  // SubItems(4): "Paid Amount"

// EndUpdate also when a row fails half-way.
struct Updating {
  explicit Updating(platform::ListView& l) : list(l) { list.BeginUpdate(); }
  ~Updating() { list.EndUpdate(); }
  platform::ListView& list;
};
}  // namespace

void setUpPaymentColumns(platform::ListView& list, std::span<const PaymentColumn, 6> columns) {
  list.clearColumns();
  for (const PaymentColumn& c : columns) list.addColumn(QString::fromUtf8(c.header), c.widthTwips);
}

void loadPayments(platform::ListView& list) {
  list.Clear();
  const store::Result rows = store::payments::list(modMain::MainDB());
  if (!modMain::OpenDB()) platform::MsgBox(QStringLiteral("Could not connect database"), platform::vbOKOnly);
  const auto at = [&](const char* name) { return rows.columnIndex(QString::fromLatin1(name)); };
  const int order = at("WorkorderID"), company = at("CompanyName"), date = at("PaymentDate"),
            method = at("PaymentMethod"), amount = at("PaymentAmount"), item = at("Item");
  Updating updating(list);
  for (const std::vector<vb::Value>& row : rows.rows) {
    platform::ListItem* added = list.Add(row[order].toDisplayText());
    added->setSubItems(1, row[company].toDisplayText());
    added->setSubItems(2, row[date].toDisplayText());
    added->setSubItems(3, row[method].toDisplayText());
    added->setSubItems(kAmountCell, row[amount].isNull() ? QString() : vb::Format(row[amount], kMoney));
    added->setSubItems(5, row[item].toDisplayText());
  }
}

vb::Currency amountsListed(const platform::ListView& list) {
  vb::Currency total;
  for (int i = 1; i <= list.Count(); ++i)
    if (const auto amount = vb::parseCurrency(list.Item(i)->SubItems(kAmountCell))) total = total + *amount;
  return total;
}

}  // namespace orders

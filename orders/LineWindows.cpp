#include "orders/LineWindows.h"

#include "orders/frmWorkorders.h"
#include "platform/Format.h"
#include "platform/Parse.h"
#include "shell/frmTree.h"
#include "store/Keys.h"

#include <cmath>
#include <limits>

namespace orders {

LineOrder lineOrder() {
  if (::frmWorkorders().Visible()) {
    const QString shown = QStringLiteral(" ") + ::frmWorkorders().Text2->text();
    return {shown, shown};
  }
  const QString current = ::frmTree().currentOrderText();
  return {current, QStringLiteral(" ") + current};
}

bool noOrder(const QString& id) {
  const QString trimmed = id.trimmed();
  return trimmed.isEmpty() || trimmed == QLatin1String("(Null)");
}

vb::Value orderKey(const QString& id) {
  if (noOrder(id)) return vb::Value::Null();
  vb::Value key = vb::Value::Null();
  vb::ResumeNext([&] { key = store::keyParam(id.trimmed()); });
  return key;
}

vb::Currency columnSum(const platform::ListView& list, int subItem) {
  vb::Currency sum;
  for (int i = 1; i <= list.Count(); ++i)
    if (const auto amount = vb::parseCurrency(list.Item(i)->SubItems(subItem))) sum = sum + *amount;
  return sum;
}

QString totalText(vb::Currency sum) { return vb::Format(vb::Value(sum), QStringLiteral("$#,##0.00;($#,##0.00)")); }

QString totalOnRemoveText(vb::Currency sum) {
  return vb::Format(vb::Value(vb::Currency::fromTicks(-sum.ticks)), QStringLiteral("($#,##0.00);$#,##0.00"));
}

std::optional<qint64> wholeNumber(const QString& text) {
  const std::optional<double> n = vb::parseNumber(text);
  if (!n || std::floor(*n) != *n || std::fabs(*n) > std::numeric_limits<qint32>::max()) return std::nullopt;
  return static_cast<qint64>(*n);
}

void refreshNavigation() {
  auto& tree = ::frmTree();
  vb::ResumeNext([&] { tree.FillListView(); });
  vb::ResumeNext([&] { tree.FillInfo(); });
  vb::ResumeNext([&] { tree.GetTax(); });
}

QString cellText(const vb::Value& v) { return v.isNull() || v.isEmpty() ? QString() : v.toDisplayText(); }

}  // namespace orders

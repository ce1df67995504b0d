/*
 * Helpers shared by the parts-line and labour-line windows. They choose the order a new line goes
 * to: the orders window's order when it shows one, else the tree's current order. They show that
 * order's id, caption and customer, total a money column, and find rows by key. They also read
 * whole numbers, tidy up after a line window closes, and fill lists from query results. The picker
 * windows are built and searched here too. Most reads sit inside vb::ResumeNext, so a failed read
 * leaves a control with what was set before it.
 */
#include "orders/LineWindows.h"

#include "orders/frmWorkorders.h"
#include "platform/Colors.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Keys.h"
#include "store/OrderLines.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace orders {

// The orders window shows no order after the save of a new one: its activation found no
// current order to load.
LineOrder lineOrder() {
  // The orders window is used only when its Text2 names an order. A blank box or "(Null)" falls
  // through to the tree.
  if (::frmWorkorders().Visible()) {
    // The leading blank makes id and label the same padded text. Text2 "1042" gives both as "
    // 1042".
    const QString shown = QStringLiteral(" ") + ::frmWorkorders().Text2->text();
    if (!noOrder(shown)) return {shown, shown};
  }
  const QString current = ::frmTree().currentOrderText();
  // The tree's text goes into the id box as it is, and only the label gets the blank: "1042" gives
  // id "1042" and label " 1042".
  return {current, QStringLiteral(" ") + current};
}

bool noOrder(const QString& id) {
  const QString trimmed = id.trimmed();
  // Trimming first means "  (Null) " and "   " both count as no order, as does an empty string.
  return trimmed.isEmpty() || trimmed == QLatin1String("(Null)");
}

// The customer is read with the order, not taken from the navigation form's panel, which may be
// blank (Clear Views) or name another order's customer.
void showLineOrder(const LineOrderControls& c) {
  vb::ResumeNext([&] {
    const LineOrder order = lineOrder();
    c.id.setText(order.id);
    c.label.setText(order.label);
    const bool none = noOrder(order.id);
    // The trimmed id follows the head, so " 1042" adds "1042". With no order the caption is the
    // head alone.
    c.window.setCaption(c.captionHead + (none ? QString() : order.id.trimmed()));
    QString customer;
    // The customer read has its own ResumeNext, so a failed lookup leaves `customer` empty and the
    // label below still gets its head.
    if (!none)
      vb::ResumeNext([&] {
        const vb::Value name = store::orderlines::customerName(modMain::MainDB(), store::keyOrNull(order.id));
        // Two blanks separate the head from the name. A Null name leaves only the head.
        if (!name.isNull()) customer = QStringLiteral("  ") + name.toText();
      });
    c.customer.setText(c.customerHead + customer);
  });
}

namespace {
// Raises Overflow past the money range.
vb::Currency columnSum(const platform::ListView& list, int subItem) {
  vb::Currency sum;
  // List items are numbered from 1 to Count().
  for (int i = 1; i <= list.Count(); ++i)
    if (const auto amount = vb::parseCurrency(list.Item(i)->SubItems(subItem))) sum += *amount;
  return sum;
}

// A sum that leaves the money range shows no figure rather than a wrong one.
QString sumText(const platform::ListView& list, int subItem, bool negated, const QString& format) {
  QString text;
  vb::ResumeNext([&] {
    const vb::Currency sum = columnSum(list, subItem);
    // For a removal the sum is negated before the swapped format. A sum of 12.50 becomes -12.50,
    // which falls in the second section and reads "$12.50". totalText shows the same sum as
    // "$12.50", and -3.00 as "($3.00)".
    text = vb::Format(vb::Value(negated ? -sum : sum), format);
  });
  return text;
}
}  // namespace

QString totalText(const platform::ListView& list, int subItem) {
  return sumText(list, subItem, false, QStringLiteral("$#,##0.00;($#,##0.00)"));
}

QString totalOnRemoveText(const platform::ListView& list, int subItem) {
  return sumText(list, subItem, true, QStringLiteral("($#,##0.00);$#,##0.00"));
}

platform::ListItem* rowWithKey(const platform::ListView& list, const QString& key) {
  for (int i = 1; i <= list.Count(); ++i)
    if (platform::ListItem* row = list.Item(i); row->Text() == key) return row;
  return nullptr;
}

bool selectRow(platform::ListView& list, const QString& key) {
  platform::ListItem* row = rowWithKey(list, key);
  // With no match the current selection stays as it was.
  if (row) list.setSelectedItem(row);
  return row != nullptr;
}

std::optional<qint64> wholeNumber(const QString& text) {
  const std::optional<double> n = vb::parseNumber(text);
  // floor() rejects 2.5. The fabs() test caps the magnitude at 2147483647, so -2147483648 is
  // rejected as well.
  if (!n || std::floor(*n) != *n || std::fabs(*n) > std::numeric_limits<qint32>::max()) return std::nullopt;
  return static_cast<qint64>(*n);
}

void lineWindowClosed() {
  // A failed refill of the tree's list still lets the focus go back to the tree.
  vb::ResumeNext([] { ::frmTree().FillListView(); });
  ::frmTree().focusTree();
}

bool closedAfterChange(platform::Form& window) {
  // A window still loaded was not closed, and the caller goes on.
  if (window.isLoaded()) return false;
  ::frmTree().refreshCurrentOrder();
  return true;
}

QString cellText(const vb::Value& v) { return v.isNull() || v.isEmpty() ? QString() : v.toDisplayText(); }

void addRows(platform::ListView& list, platform::ListColumns columns, const store::Result& rows) {
  // An empty result returns before the sources are looked up, so missing columns raise only when
  // there are rows.
  if (rows.empty()) return;
  std::vector<std::size_t> places;
  // Each source's position in the result is found once. places[i] is the result column for list
  // column i.
  for (const QString& source : platform::sources(columns)) {
    const int at = rows.columnIndex(source);
    if (at < 0) vb::raiseFieldNotFound(source);
    places.push_back(static_cast<std::size_t>(at));
  }
  for (const std::vector<vb::Value>& row : rows.rows)
    platform::addRow(list, columns, [&](std::size_t i) { return row[places[i]]; });
}

void say(const QString& prompt) { platform::MsgBox(prompt, platform::vbOKOnly); }

QLineEdit* lockedBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  return box;
}

QWidget* makePickerWindow(const QString& title, const QString& pickCaption, const QSize& listTwips,
                          const PickerControls& c) {
  using platform::twips;
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(title);
  auto* outer = new QVBoxLayout(w);
  auto* search = new QHBoxLayout;
  c.searchLabel = new QLabel(QStringLiteral("Search:"), w);
  c.search = new QLineEdit(w);
  c.result = new QLabel(w);
  // Auto-fill lets the background colour set by findInPicker show.
  c.result->setAutoFillBackground(true);
  // The minimum width keeps the result texts from being clipped.
  c.result->setMinimumWidth(twips(2400));
  search->addWidget(c.searchLabel.get());
  // The stretch factor gives the spare width to the search box.
  search->addWidget(c.search.get(), 1);
  search->addWidget(c.result.get());
  outer->addLayout(search);
  c.list = new platform::ListView(w);
  c.list->setMinimumSize(twips(listTwips.width()), twips(listTwips.height()));
  outer->addWidget(c.list.get());
  auto* buttons = new QHBoxLayout;
  c.pick = new QPushButton(pickCaption, w);
  c.close = new QPushButton(QStringLiteral("&Close"), w);
  buttons->addStretch(1);
  buttons->addWidget(c.pick.get());
  buttons->addWidget(c.close.get());
  outer->addLayout(buttons);
  w->adjustSize();
  // With no owner given, the window is centred with nothing to refer to.
  platform::centreOn(w, nullptr);
  return w;
}

void findInPicker(platform::ListView& list, QLabel& result, const QString& text) {
  vb::ResumeNext([&] {
    // Red with white text is set before every search and stays after a hit; only the text changes.
    platform::setBackColor(&result, QColor(0xFF, 0, 0));
    platform::setTextColor(&result, Qt::white);
    result.setText(QStringLiteral("Searched Record Not Found"));
    // A miss leaves "Not Found" showing and the focus where it was.
    if (!list.findAndSelect(text)) return;
    result.setText(QStringLiteral("Searched Record Found"));
    // The focus move has its own ResumeNext, so a failure there keeps the "Found" text.
    vb::ResumeNext([&] { platform::SetFocus(&list); });
  });
}

}  // namespace orders

#pragma once
// What the parts-line and labour-line windows share: the order they work on, their totals, their
// closing, and the reading of a typed number.
#include "platform/Form.h"
#include "platform/ListColumns.h"
#include "platform/ListView.h"
#include "platform/Value.h"
#include "store/Database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <optional>

namespace orders {

// The order a line window works on: the order the orders window shows while that window is
// visible (reading its visibility loads it hidden) and shows one, else the navigation form's
// current order.
struct LineOrder {
  QString id;     // the window's order-id box: " " + the orders window's Text2, or "(Null)"/an id
  QString label;  // its order label: a blank and the id as the orders window or the tree gives it
};
LineOrder lineOrder();
// "(Null)" or nothing but blanks: no order chosen.
bool noOrder(const QString& id);

// What a line window shows of the order its next line goes to: the order-id box and label, the
// caption (its head and the id) and the customer label (its head and the customer as the
// navigation form names one, empty for no order).
struct LineOrderControls {
  platform::Form& window;
  QLineEdit& id;
  QLabel& label;
  QLabel& customer;
  QString captionHead;
  QString customerHead;
};
void showLineOrder(const LineOrderControls& c);

// The total under a list: the sum of its money column (sub-item), each cell read as money (a
// cell that does not read adds nothing): "$1.00", and after a removal the negated sum in the
// removal's format, so that a zero total reads "($0.00)". Empty when the sum leaves the money
// range.
QString totalText(const platform::ListView& list, int subItem);
QString totalOnRemoveText(const platform::ListView& list, int subItem);

// The row whose text (a line's key) is `key`, or null.
platform::ListItem* rowWithKey(const platform::ListView& list, const QString& key);
// Selects that row; false when there is none.
bool selectRow(platform::ListView& list, const QString& key);

// A typed number that is whole (any sign) and fits a count; nothing for any other text.
std::optional<qint64> wholeNumber(const QString& text);

// A line window's unload: the navigation form's order row again, and the focus back to its tree.
void lineWindowClosed();
// After a change of a line, once the list's fill has let the message loop run: true when the
// window was closed meanwhile, and then the navigation form shows the change. The handler stops
// there: touching a control would load the window again.
bool closedAfterChange(platform::Form& window);

// A text for a list cell: Null and Empty as an empty cell.
QString cellText(const vb::Value& v);

// One row of the list per row read, by the list's table: each cell from the column of the read
// its source names (a read without it raises "Item not found").
void addRows(platform::ListView& list, platform::ListColumns columns, const store::Result& rows);

// A message in an OK box.
void say(const QString& prompt);
// A box the user reads but does not type in.
QLineEdit* lockedBox(QWidget* parent);

// A picker's window: "Search:", its box and result label over the list, the pick and close
// buttons under it.
struct PickerControls {
  platform::Ctl<QLabel>& searchLabel;
  platform::Ctl<QLineEdit>& search;
  platform::Ctl<QLabel>& result;
  platform::Ctl<platform::ListView>& list;
  platform::Ctl<QPushButton>& pick;
  platform::Ctl<QPushButton>& close;
};
QWidget* makePickerWindow(const QString& title, const QString& pickCaption, const QSize& listTwips,
                          const PickerControls& c);
// The search box's Enter: the result label on red reads whether a row was found; a found row
// is selected and the list takes the focus.
void findInPicker(platform::ListView& list, QLabel& result, const QString& text);

}  // namespace orders

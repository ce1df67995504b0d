// The program's windows on a real desktop (Xvfb and openbox), driven as a user drives them: each
// window opened from the frame, a box it shows answered by a key, the keyboard back where it was,
// a click in the tree, and the window manager's view of the window (stacking, allowed actions).
#include "desktop/Flows.h"

#include "inventory/frmParts.h"
#include "orders/frmAddLabor.h"
#include "orders/frmAddPart.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmEmployees.h"
#include "records/frmCustomers.h"
#include "shell/MDIForm1.h"
#include "shell/frmSrchMsg.h"
#include "platform/Registry.h"
#include "shell/frmTree.h"
#include "support/ListRows.h"
#include "support/Rows.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

namespace zbtest::desktop {

class DesktopWindows : public FlowTest {
  Q_OBJECT

 private slots:
  void windowOverFrame_data();
  void windowOverFrame();
  // After a timed box the window that showed it has the keyboard again.
  void timedBoxGivesWindowBack_data();
  void timedBoxGivesWindowBack();
  // A line window closed every way a user closes it, with its picker open, after a click in the
  // tree or after Clear Views: the program goes on, the window stays closed, a picker left open
  // stays open, and the frame takes the next click.
  void closingLineWindow_data();
  void closingLineWindow();
  // A pick from a picker whose line window was closed, the window then opened from the frame:
  // the picked part or employee in its boxes, and the current order's caption, labels and
  // lines.
  void pickAfterClose_data();
  void pickAfterClose();
  // The same after another order was clicked in the tree and a menu of the frame opened and
  // left: the window shows that order, and the line added next goes to it.
  void pickForAnotherOrder_data();
  void pickForAnotherOrder();
  // With the orders window open after the save of a new order (it then shows none), the order
  // clicked in the tree takes the line added in the parts-lines window.
  void savedOrderTakesItsLines();
  // With a line window open, a click in the tree lands on the node under the pointer, whatever
  // the frame's activation does to the tree; a clicked order becomes the current order.
  void treeClickLandsOnTheNode_data();
  void treeClickLandsOnTheNode();
  // After the customer search's banner the match stays selected and in view.
  void searchKeepsItsMatch();
  // Back from the tray, the windows the frame owns stand above it again, as they were left.
  void trayRestoreKeepsWindowsAbove();

 private:
  // Customers 2 to 40 ("Company 2" ...), each with one order, and two more orders for the first.
  void addCustomers();
};

namespace {

// The question and its refusal, in the parts and labour windows' words.
const QString kNotDeleted = QStringLiteral("No Record Deleted");

Flow orders() {
  const auto po = [] { return frmWorkorders().txtFields[4]; };
  return {.open = clickOn([] { return frmTree().Command3.get(); }),
          .form = [] () -> platform::Form& { return frmWorkorders(); },
          .boxes = {{.name = "Delete question",
                     .before = {clickOn(po)},
                     .trigger = press("alt+d"),
                     .prompts = {"If you have assigned products to this order and are voiding it you will need to "
                                 "remove each item for this order to replenish the stock before deleting this order, "
                                 "Are you sure you want to Remove ? This Order"},
                     .answers = {"n"}},
                    {.name = "blank PONumber",
                     .before = {press("alt+e"), clickOn(po), press("ctrl+a"), press("BackSpace")},
                     .trigger = press("alt+u"),
                     .prompts = {"PONumber must not be blank."},
                     .answers = {"Return"}}},
          .fixed = true};
}

Flow partsLines() {
  const auto list = [] { return static_cast<QWidget*>(frmWorkorderParts().LvwParts.get()); };
  const auto quantity = [] { return static_cast<QWidget*>(frmWorkorderParts().Text11.get()); };
  return {.open = clickOn([] { return frmTree().Command6.get(); }),
          .form = [] () -> platform::Form& { return frmWorkorderParts(); },
          .boxes = {{.name = "Remove question",
                     .before = {clickRow(list)},
                     .trigger = press("alt+r"),
                     .prompts = {"Are you sure you want to Remove ? Valve", kNotDeleted},
                     .answers = {"n", "Return"}},
                    {.name = "empty quantity",
                     .before = {press("alt+e"), clickOn(quantity), press("ctrl+a"), press("BackSpace")},
                     .trigger = press("alt+u"),
                     .prompts = {"Incorrect Value, Or There is not enough stock for your entered quantity"},
                     .answers = {"Return"}}},
          .fixed = false};
}

Flow labour() {
  const auto hours = [] { return static_cast<QWidget*>(frmWorkorderLabor().BillableHours.get()); };
  const auto list = [] { return static_cast<QWidget*>(frmWorkorderLabor().LvwLabor.get()); };
  return {.open = clickOn([] { return frmTree().Command7.get(); }),
          .form = [] () -> platform::Form& { return frmWorkorderLabor(); },
          .boxes = {{.name = "no employee",
                     .before = {clickOn(hours)},
                     .trigger = press("alt+a"),
                     .prompts = {"You must choose an employee"},
                     .answers = {"Return"}},
                    {.name = "Remove question",
                     .before = {clickRow(list), clickOn(hours)},
                     .trigger = press("alt+r"),
                     .prompts = {"Are you sure you want to Remove Ann Archer from labor ?", kNotDeleted},
                     .answers = {"n", "Return"}}},
          .fixed = false};
}

Flow payments() {
  const auto amount = [] { return static_cast<QWidget*>(frmPayments().Text4.get()); };
  return {.open = clickOn([] { return frmTree().Command5.get(); }),
          .form = [] () -> platform::Form& { return frmPayments(); },
          .boxes = {{.name = "Delete question",
                     .before = {},
                     .trigger = press("alt+d"),
                     .prompts = {"Are you sure you want to Remove ? This Payment"},
                     .answers = {"n"}},
                    {.name = "no method",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmPayments().cmdAdd.get()); }),
                                clickOn(amount), typeText("12")},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmPayments().cmdSave.get()); }),
                     .prompts = {"You must enter the type of payment and the amount"},
                     .answers = {"Return"}}},
          .fixed = true};
}

Flow paymentMethods() {
  const auto name = [] { return static_cast<QWidget*>(frmPaymentMethod().Text1.get()); };
  return {.open = fromMenu("Payments", "Payment Methods"),
          .form = [] () -> platform::Form& { return frmPaymentMethod(); },
          .boxes = {{.name = "duplicate name",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdAdd.get()); }),
                                clickOn(name), typeText("Cash")},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdUpdate.get()); }),
                     .prompts = {"This payment method already exists"},
                     .answers = {"Return"}},
                    {.name = "Remove question",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdCancel.get()); }),
                                clickOn(name)},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdDelete.get()); }),
                     .prompts = {"Are you sure you want to Remove ? Cash"},
                     .answers = {"n"},
                     // whatever the answer, the tree gets the focus
                     .focusAfter = [] { return static_cast<QWidget*>(frmTree().TvwCustomer.get()); }}},
          .fixed = true};
}

Flow customers() {
  return {.open = clickOn([] { return frmTree().Command1.get(); }),
          .form = [] () -> platform::Form& { return frmCustomers(); },
          .boxes = {{.name = "Delete question",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmCustomers().txtFind.get()); })},
                     .trigger = press("alt+d"),
                     .prompts = {"Are you sure that you want to delete Customer > Acme Repairs ?"},
                     .answers = {"n"}},
                    {.name = "blank company",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmCustomers().cmdAdd.get()); })},
                     .trigger = press("alt+s"),
                     .prompts = {"Company Name must not be blank."},
                     .answers = {"Return"}}},
          .fixed = true};
}

Flow products() {
  const auto partName = [] { return static_cast<QWidget*>(frmParts().Text2.get()); };
  return {.open = clickOn([] { return frmTree().Command4.get(); }),
          .form = [] () -> platform::Form& { return frmParts(); },
          .boxes = {{.name = "Delete question",
                     .before = {clickOn(partName)},
                     .trigger = press("alt+d"),
                     .prompts = {"Are you sure that you want to delete Product Valve?"},
                     .answers = {"n"}},
                    {.name = "blank part name",
                     .before = {press("alt+e"), clickOn(partName), press("ctrl+a"), press("BackSpace")},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmParts().cmdSave.get()); }),
                     .prompts = {"Part Name must not be blank."},
                     .answers = {"Return"},
                     .focusAfter = partName}},
          .fixed = true};
}

Flow employees() {
  const auto name = [] { return static_cast<QWidget*>(frmEmployees().Text2.get()); };
  return {.open = clickOn([] { return frmTree().Command2.get(); }),
          .form = [] () -> platform::Form& { return frmEmployees(); },
          .boxes = {{.name = "nothing picked to edit",
                     .before = {clickOn(name)},
                     .trigger = press("alt+e"),
                     .prompts = {"Select an employee from the dropdown box to edit"},
                     .answers = {"Return"}},
                    {.name = "nothing to delete",
                     .before = {clickOn(name)},
                     .trigger = press("alt+d"),
                     .prompts = {"No employee selected to delete"},
                     .answers = {"Return"}}},
          .fixed = true};
}

// The customers window's Save counts its "Please Wait..Updating Records...." box.
Flow customerSaved() {
  return {.open = clickOn([] { return frmTree().Command1.get(); }),
          .form = [] () -> platform::Form& { return frmCustomers(); },
          .boxes = {{.name = "Save",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmCustomers().cmdAdd.get()); }),
                                typeText("zed")},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmCustomers().cmdSave.get()); }),
                     .focusInWindow = true,
                     .afterwards = [] {
                       return frmCustomers().lvwCustomer->Count() == 2 ? QString()
                                                                       : QStringLiteral("the customer was not saved");
                     }}},
          .fixed = true};
}

// The orders window's Delete, answered Yes, shows the current order again.
Flow orderDeleted() {
  return {.open = clickOn([] { return frmTree().Command3.get(); }),
          .form = [] () -> platform::Form& { return frmWorkorders(); },
          .boxes = {{.name = "Delete",
                     .before = {clickOn([] { return frmWorkorders().txtFields[4]; })},
                     .trigger = press("alt+d"),
                     .prompts = {"If you have assigned products to this order and are voiding it you will need to "
                                 "remove each item for this order to replenish the stock before deleting this order, "
                                 "Are you sure you want to Remove ? This Order"},
                     .answers = {"y"},
                     .focusInWindow = true,
                     .afterwards = [] {
                       const QString caption = frmWorkorders().window()->windowTitle();
                       return caption.endsWith(QStringLiteral(" 1"))
                                  ? QStringLiteral("the caption still names the deleted order: \"%1\"").arg(caption)
                                  : QString();
                     }}},
          .fixed = true};
}

// A line window and its picker, as the closing rows reach them.
struct LineWindow {
  std::function<platform::Form&()> form;
  std::function<QWidget*()> open;        // the frame's button that opens it
  std::function<QWidget*()> showPicker;  // its button that opens the picker
  std::function<platform::Form&()> picker;
  std::function<QWidget*()> close;  // its "&Close"
  std::function<QAbstractItemView*()> pickerList;
  std::function<QWidget*()> pick;  // the picker's pick button
  // What the window shows of its order: caption, "Viewing Order >", the customer label, the
  // list's rows (each row's order id) and the picked name in its box.
  std::function<QStringList()> shown;
};

// The order id of each row of a line list (its "WOID" column).
QString rowOrders(const platform::ListView& list) { return columnCells(list, 1); }

LineWindow lineWindow(const QString& name) {
  if (name == QLatin1String("parts lines"))
    return {[]() -> platform::Form& { return frmWorkorderParts(); }, [] { return frmTree().Command6.get(); },
            [] { return frmWorkorderParts().cmdShowParts.get(); }, []() -> platform::Form& { return frmAddPart(); },
            [] { return frmWorkorderParts().cmdClose.get(); },
            []() -> QAbstractItemView* { return frmAddPart().LvwAddPart.get(); },
            [] { return frmAddPart().AddPart.get(); },
            [] {
              auto& p = frmWorkorderParts();
              return QStringList{p.Caption(), p.Label8->text(), p.Label4->text(), rowOrders(*p.LvwParts),
                                 p.Text2->text()};
            }};
  return {[]() -> platform::Form& { return frmWorkorderLabor(); }, [] { return frmTree().Command7.get(); },
          [] { return frmWorkorderLabor().ShowEmployees.get(); }, []() -> platform::Form& { return frmAddLabor(); },
          [] { return frmWorkorderLabor().Close.get(); },
          []() -> QAbstractItemView* { return frmAddLabor().LvwAddEmployees.get(); },
          [] { return frmAddLabor().AddLabor.get(); },
          [] {
            auto& l = frmWorkorderLabor();
            return QStringList{l.Caption(), l.Label7->text(), l.Label1->text(), rowOrders(*l.LvwLabor),
                               l.Text2->text()};
          }};
}

enum class Before { PickerOpen, TreeClick, ClearViews };
enum class Way { ButtonByMouse, ButtonByKey, TitleBarBox };

const std::pair<const char*, Way> kWays[] = {
    {"Close by mouse", Way::ButtonByMouse}, {"Alt+C", Way::ButtonByKey}, {"title-bar box", Way::TitleBarBox}};

XSession& xs() { return *XSession::current(); }

// The line window opened by its button in the frame, active; null (and `why`) when it did not.
QWidget* openLineWindow(const LineWindow& line, QString& why) {
  platform::Form& form = line.form();
  if (!click(line.open(), why)) return nullptr;
  if (!waitFor([&] { return form.isLoaded() && form.window()->isVisible() && xs().activeWindow() == xWindow(form.window()); })) {
    why = QStringLiteral("the line window did not open active");
    return nullptr;
  }
  // Qt asks for the activation of a new window once it is mapped: that request is out before
  // the user's next click.
  QTest::qWait(300);
  return form.window();
}

// The picker opened from the line window, then moved by the user off the window's title bar and
// buttons and the tree, to the screen's bottom left.
bool openPicker(const LineWindow& line, QString& why) {
  if (!click(line.showPicker(), why)) return false;
  platform::Form& picker = line.picker();
  if (!waitFor([&] { return picker.isLoaded() && xs().activeWindow() == xWindow(picker.window()); })) {
    why = QStringLiteral("the picker did not open active");
    return false;
  }
  QWidget* pickerWindow = picker.window();
  const QPoint corner(0, pickerWindow->screen()->availableGeometry().bottom() - pickerWindow->frameGeometry().height());
  pickerWindow->move(corner);
  // Qt knows the new place at once; the server has it only once the window manager has moved
  // the window, and a click before that lands on the picker.
  if (!waitFor([&] {
        int sx = 0, sy = 0;
        return xs().toScreen(xWindow(pickerWindow), 0, 0, sx, sy) && QPoint(sx, sy) == pickerWindow->geometry().topLeft();
      })) {
    why = QStringLiteral("the picker was not moved");
    return false;
  }
  return true;
}

// The line window closed the user's way; false (and `why`) when the way could not be taken.
bool closeLineWindow(const LineWindow& line, QWidget* window, Way way, QString& why) {
  switch (way) {
    case Way::ButtonByMouse: return click(line.close(), why);
    case Way::ButtonByKey:
      // The user brings the window back with a click on it, then presses the button's key.
      if (!click(window, why, QPoint(4, 4))) return false;
      if (!waitFor([&] { return xs().activeWindow() == xWindow(window); })) {
        why = QStringLiteral("a click did not activate the window");
        return false;
      }
      return key(QStringLiteral("alt+c"), why);
    case Way::TitleBarBox: return clickCloseBox(window, why);
  }
  return false;
}

// A pick in the picker: its first row clicked, then its pick button.
bool pickFirstRow(const LineWindow& line, QString& why) {
  platform::Form& picker = line.picker();
  if (!clickFirstRow(line.pickerList(), why)) return false;
  if (!waitFor([&] { return line.pickerList()->currentIndex().isValid() && xs().activeWindow() == xWindow(picker.window()); })) {
    why = QStringLiteral("a click on the picker's row selected nothing");
    return false;
  }
  if (!click(line.pick(), why)) return false;
  if (!waitFor([&] { return !picker.isLoaded(); })) {
    why = QStringLiteral("the pick did not close the picker");
    return false;
  }
  return true;
}

// The order's node clicked in the tree, its customer expanded first: the order is then current.
bool clickOrderInTree(qint64 order, QString& why) {
  platform::TreeView* tree = frmTree().TvwCustomer.get();
  platform::TreeNode* node = tree->NodeByKey(QStringLiteral("ID%1").arg(order));
  if (!node) {
    why = QStringLiteral("the tree has no order %1").arg(order);
    return false;
  }
  node->Parent()->setExpanded(true);
  if (!waitFor([&] { return tree->viewport()->rect().contains(tree->visualRect(tree->indexOf(node)).center()); })) {
    why = QStringLiteral("the order's node stayed out of view");
    return false;
  }
  if (!click(tree->viewport(), why, tree->visualRect(tree->indexOf(node)).center())) return false;
  if (!waitFor([&] { return frmTree().txtWorkorderID->text() == QString::number(order); })) {
    why = QStringLiteral("after the click the current order is %1").arg(frmTree().txtWorkorderID->text());
    return false;
  }
  return true;
}

}  // namespace

void DesktopWindows::closingLineWindow_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("before");
  QTest::addColumn<int>("way");
  const std::pair<const char*, Before> befores[] = {
      {"picker open", Before::PickerOpen}, {"after a tree click", Before::TreeClick}, {"after Clear Views", Before::ClearViews}};
  for (const char* window : {"parts lines", "labour"})
    for (const auto& [beforeName, before] : befores)
      for (const auto& [wayName, way] : kWays)
        QTest::addRow("%s, %s, %s", window, beforeName, wayName)
            << QString::fromLatin1(window) << static_cast<int>(before) << static_cast<int>(way);
}

void DesktopWindows::closingLineWindow() {
  QFETCH(QString, window);
  QFETCH(int, before);
  QFETCH(int, way);
  const LineWindow line = lineWindow(window);
  platform::Form& form = line.form();
  QString why;
  QWidget* lineWindow = openLineWindow(line, why);
  QVERIFY2(lineWindow, qPrintable(why));

  switch (static_cast<Before>(before)) {
    case Before::PickerOpen: QVERIFY2(openPicker(line, why), qPrintable(why)); break;
    case Before::TreeClick:
      QVERIFY2(clickFirstRow(frmTree().TvwCustomer.get(), why), qPrintable(why));
      break;
    case Before::ClearViews:
      QVERIFY2(click(frmTree().cmdClear.get(), why), qPrintable(why));
      break;
  }
  QVERIFY2(waitFor([&] { return x().activeWindow() != xWindow(lineWindow); }),
           qPrintable(QStringLiteral("the line window stayed active (the focus on %1)").arg(describe(QApplication::focusWidget()))));

  QVERIFY2(closeLineWindow(line, lineWindow, static_cast<Way>(way), why), qPrintable(why));
  expect(waitFor([&] { return !form.isLoaded(); }), QStringLiteral("the line window did not close"));
  // Then a click in the frame, which the frame takes.
  waitFor([&] { return x().activeWindow() != 0; });
  expect(clickFirstRow(frmTree().TvwCustomer.get(), why), why);
  expect(waitFor([&] { return x().activeWindow() == xWindow(MDIForm1().window()); }),
         QStringLiteral("after a click in the frame the active window is %1").arg(x().windowName(x().activeWindow())));
  QTest::qWait(300);  // whatever the close left to the event loop has run
  expect(!form.isLoaded(), QStringLiteral("the closed window was loaded again"));
  if (static_cast<Before>(before) == Before::PickerOpen)
    expect(line.picker().isLoaded() && line.picker().window()->isVisible(), QStringLiteral("the picker did not stay open"));
  QVERIFY2(failures_.isEmpty(), qPrintable(QLatin1Char('\n') + failures_.join('\n')));
}

void DesktopWindows::pickAfterClose_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("way");
  for (const char* window : {"parts lines", "labour"})
    for (const auto& [wayName, way] : kWays)
      QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(window), QLatin1String(wayName))))
          << QString::fromLatin1(window) << static_cast<int>(way);
}

void DesktopWindows::pickAfterClose() {
  QFETCH(QString, window);
  QFETCH(int, way);
  const LineWindow line = lineWindow(window);
  QString why;
  QWidget* lineWindow = openLineWindow(line, why);
  QVERIFY2(lineWindow, qPrintable(why));
  QVERIFY2(openPicker(line, why), qPrintable(why));
  QVERIFY2(closeLineWindow(line, lineWindow, static_cast<Way>(way), why), qPrintable(why));
  QVERIFY2(waitFor([&] { return !line.form().isLoaded(); }), "the line window did not close");
  // Then a click in the frame's tree, on the customer.
  QVERIFY2(clickFirstRow(frmTree().TvwCustomer.get(), why), qPrintable(why));
  QVERIFY2(waitFor([&] { return x().activeWindow() == xWindow(MDIForm1().window()); }), "the frame did not take the click");
  QVERIFY2(pickFirstRow(line, why), qPrintable(why));
  QVERIFY2(line.form().isLoaded() && !line.form().window()->isVisible(), "the pick did not load the window hidden");
  QVERIFY2(openLineWindow(line, why), qPrintable(why));
  const bool parts = window == QLatin1String("parts lines");
  const QStringList wanted{parts ? QStringLiteral(" Products For Order 1") : QStringLiteral(" Labor For Order 1"),
                           QStringLiteral(" 1"),
                           parts ? QStringLiteral(" Customer >   Acme Repairs")
                                 : QStringLiteral(" Labor For Order >   Acme Repairs"),
                           QStringLiteral("1"), parts ? QStringLiteral("Valve") : QStringLiteral("Ann Archer")};
  QCOMPARE(line.shown(), wanted);
}

void DesktopWindows::pickForAnotherOrder_data() {
  QTest::addColumn<int>("way");
  for (const auto& [wayName, way] : kWays) QTest::newRow(wayName) << static_cast<int>(way);
}

void DesktopWindows::pickForAnotherOrder() {
  QFETCH(int, way);
  const store::Database& db = database();
  rows::addCustomer(db, {.id = 2, .company = "Bolt & Co"});
  const qint64 other = rows::addOrder(db, {.customer = 2, .received = "2024-07-05"});
  rows::addPart(db, {.id = 2, .name = "Hose", .description = "Rubber hose", .price = dollars(4), .stock = 5});
  rows::addPartLine(db, {.order = other, .part = 2, .quantity = 1, .price = dollars(4)});
  closeDatabase();
  frmTree().UpdateTree();
  const LineWindow line = lineWindow(QStringLiteral("parts lines"));
  QString why;
  QWidget* lineWindow = openLineWindow(line, why);
  QVERIFY2(lineWindow, qPrintable(why));
  QVERIFY2(openPicker(line, why), qPrintable(why));
  QVERIFY2(closeLineWindow(line, lineWindow, static_cast<Way>(way), why), qPrintable(why));
  QVERIFY2(waitFor([&] { return !line.form().isLoaded(); }), "the parts-lines window did not close");

  QVERIFY2(clickOrderInTree(other, why), qPrintable(why));
  // The "Payments" menu opened and left by Escape.
  auto* frame = qobject_cast<QMainWindow*>(MDIForm1().window());
  QVERIFY(frame);
  QAction* title = nullptr;
  for (QAction* a : frame->menuBar()->actions())
    if (QString(a->text()).remove(QLatin1Char('&')) == QLatin1String("Payments")) title = a;
  QVERIFY(title && title->menu());
  QVERIFY2(click(frame->menuBar(), why, frame->menuBar()->actionGeometry(title).center()), qPrintable(why));
  QVERIFY2(waitFor([&] { return title->menu()->isVisible(); }), "the Payments menu did not open");
  QVERIFY2(key(QStringLiteral("Escape"), why), qPrintable(why));
  QVERIFY2(waitFor([&] { return !title->menu()->isVisible(); }), "Escape did not close the Payments menu");

  QVERIFY2(pickFirstRow(line, why), qPrintable(why));
  QVERIFY2(openLineWindow(line, why), qPrintable(why));
  const QString id = QString::number(other);
  QCOMPARE(line.shown(), QStringList({QStringLiteral(" Products For Order ") + id, QStringLiteral(" ") + id,
                                      QStringLiteral(" Customer >   Bolt & Co"), id, QStringLiteral("Valve")}));
  // The quantity typed where the pick left the keyboard, and the line added.
  QVERIFY2(type(QStringLiteral("1"), why) && key(QStringLiteral("Return"), why), qPrintable(why));
  QVERIFY2(waitFor([&] { return frmWorkorderParts().LvwParts->Count() == 2; }), "the line was not added to the list");
  QCOMPARE(rowOrders(*frmWorkorderParts().LvwParts), QStringLiteral("%1,%1").arg(id));
}

void DesktopWindows::savedOrderTakesItsLines() {
  QString why;
  // The sample's one order deleted: no order is current, as on an empty database.
  QVERIFY2(click(frmTree().Command3.get(), why), qPrintable(why));
  platform::Form& orders = frmWorkorders();
  const auto ordersActive = [&] {
    return orders.isLoaded() && xs().activeWindow() == xWindow(orders.window()) && QApplication::focusWidget() &&
           QApplication::focusWidget()->window() == orders.window();
  };
  QVERIFY2(waitFor(ordersActive), "the orders window did not open active");
  screen().answerWithKey(QStringLiteral("y"));
  QVERIFY2(key(QStringLiteral("alt+d"), why), qPrintable(why));
  QVERIFY2(waitFor([] { return frmTree().txtWorkorderID->text() == QLatin1String("(Null)"); }, 30000),
           "the order was not deleted");
  QVERIFY2(waitFor(ordersActive, 30000), "the orders window did not come back after the delete");
  // A new order, typed and saved.
  QVERIFY2(click(frmWorkorders().cmdAdd.get(), why), qPrintable(why));  // Alt+A is shared with "&Add Part"
  QVERIFY2(waitFor([] { return frmWorkorders().cmdSave->isVisible(); }), "Add did not begin a new order");
  QVERIFY2(click(frmWorkorders().dcbCustName.get(), why, QPoint(8, 8)), qPrintable(why));
  QVERIFY2(type(QStringLiteral("Acme Repairs"), why) && key(QStringLiteral("Tab"), why) &&
               type(QStringLiteral("Ann Archer"), why),
           qPrintable(why));
  QVERIFY2(click(frmWorkorders().txtFields[11], why) && type(QStringLiteral("5"), why), qPrintable(why));
  QVERIFY2(key(QStringLiteral("alt+s"), why), qPrintable(why));
  const qint64 saved = 2;  // one more than the deleted order's key
  QVERIFY2(waitFor([&] { return frmTree().TvwCustomer->NodeByKey(QStringLiteral("ID%1").arg(saved)) != nullptr; }, 30000),
           "the new order is not in the tree");
  QVERIFY2(waitFor(ordersActive, 30000), "the orders window did not come back after the save");
  QCOMPARE(frmWorkorders().Text2->text(), QString());

  QVERIFY2(clickOrderInTree(saved, why), qPrintable(why));
  const LineWindow line = lineWindow(QStringLiteral("parts lines"));
  QVERIFY2(openLineWindow(line, why), qPrintable(why));
  QVERIFY2(openPicker(line, why), qPrintable(why));
  QVERIFY2(pickFirstRow(line, why), qPrintable(why));
  auto& parts = frmWorkorderParts();
  QVERIFY2(waitFor([&] { return QApplication::focusWidget() == parts.Text11.get(); }),
           "the pick did not give the quantity box the keyboard");
  const qsizetype boxes = screen().shown().size();
  QVERIFY2(type(QStringLiteral("1"), why) && key(QStringLiteral("Return"), why), qPrintable(why));
  QVERIFY2(waitFor([&] { return parts.LvwParts->Count() == 1 || screen().shown().size() > boxes; }),
           "the line was neither added nor refused");
  QStringList prompts;
  for (qsizetype i = boxes; i < screen().shown().size(); ++i) prompts << screen().shown()[i].prompt;
  QCOMPARE(prompts, QStringList());
  const QString id = QString::number(saved);
  QCOMPARE(line.shown(), QStringList({QStringLiteral(" Products For Order ") + id, QStringLiteral(" ") + id,
                                      QStringLiteral(" Customer >   Acme Repairs"), id, QString()}));
}

void DesktopWindows::addCustomers() {
  const store::Database& db = database();
  rows::addOrder(db, {.customer = 1, .received = "2024-07-05"});
  rows::addOrder(db, {.customer = 1, .received = "2024-07-06"});
  for (int id = 2; id <= 40; ++id) {
    rows::addCustomer(db, {.id = id, .company = QStringLiteral("Company %1").arg(id)});
    rows::addOrder(db, {.customer = id, .received = "2024-07-07"});
  }
  closeDatabase();
  frmTree().UpdateTree();
}

void DesktopWindows::treeClickLandsOnTheNode_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<bool>("scrolledDown");
  QTest::newRow("an order of an expanded customer") << "ID3" << false;
  QTest::newRow("a customer, the tree scrolled down") << "N138" << true;
}

void DesktopWindows::treeClickLandsOnTheNode() {
  QFETCH(QString, key);
  QFETCH(bool, scrolledDown);
  addCustomers();
  QString why;
  QVERIFY2(click(frmTree().Command6.get(), why), qPrintable(why));
  platform::Form& parts = frmWorkorderParts();
  QVERIFY2(waitFor([&] { return parts.isLoaded() && x().activeWindow() == xWindow(parts.window()); }),
           "the parts-lines window did not open active");
  platform::TreeView* tree = frmTree().TvwCustomer.get();
  platform::TreeNode* node = tree->NodeByKey(key);
  QVERIFY(node);
  if (node->Parent()) node->Parent()->setExpanded(true);
  if (scrolledDown) tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
  QVERIFY(waitFor([&] { return tree->viewport()->rect().contains(tree->visualRect(tree->indexOf(node)).center()); }));
  const QString current = frmTree().txtWorkorderID->text();

  QVERIFY2(click(tree->viewport(), why, tree->visualRect(tree->indexOf(node)).center()), qPrintable(why));
  waitFor([&] { return x().activeWindow() == xWindow(MDIForm1().window()); });
  QTest::qWait(300);  // the frame's activation has run
  const platform::TreeNode* selected = tree->SelectedItem();
  expect(selected == node, QStringLiteral("the click on %1 selected %2").arg(node->Text(), selected ? selected->Text() : "nothing"));
  const QString wantedOrder = key.startsWith(QLatin1String("ID")) ? key.mid(2) : current;
  expect(frmTree().txtWorkorderID->text() == wantedOrder,
         QStringLiteral("the current order is %1, not %2").arg(frmTree().txtWorkorderID->text(), wantedOrder));
  if (key.startsWith(QLatin1String("ID")))
    expect(frmTree().Label2->text() == wantedOrder, QStringLiteral("the panel shows order %1").arg(frmTree().Label2->text()));
  QVERIFY2(failures_.isEmpty(), qPrintable(QLatin1Char('\n') + failures_.join('\n')));
}

void DesktopWindows::searchKeepsItsMatch() {
  addCustomers();
  QString why;
  QVERIFY2(click(MDIForm1().txtSearch.get(), why), qPrintable(why));
  QVERIFY2(type(QStringLiteral("Company 37"), why), qPrintable(why));
  QVERIFY2(key(QStringLiteral("Return"), why), qPrintable(why));
  QCOMPARE(frmTree().Label25->text(), QStringLiteral("Searched Customer Has Been Found..."));
  QVERIFY2(waitFor([] { return !frmSrchMsg().isLoaded(); }, 20000), "the banner never closed");
  QTest::qWait(300);  // the frame's activation after the banner has run
  platform::TreeView* tree = frmTree().TvwCustomer.get();
  const platform::TreeNode* match = tree->NodeByKey(QStringLiteral("N137"));
  const platform::TreeNode* selected = tree->SelectedItem();
  QVERIFY2(selected == match, qPrintable(QStringLiteral("after the banner %1 is selected").arg(selected ? selected->Text() : "nothing")));
  QVERIFY2(tree->viewport()->rect().contains(tree->visualRect(tree->indexOf(match)).center()), "the match is out of view");
}

void DesktopWindows::trayRestoreKeepsWindowsAbove() {
  // A tray panel of the test's desktop: the program's icon goes there.
  QProcess tray;
  tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--expand"),
                                        QStringLiteral("false"), QStringLiteral("--width"), QStringLiteral("10")});
  const bool started = tray.waitForStarted(kWaitMs);
  if (!started || !waitFor([&] { return platform::seams().trayAvailable(); }))
    QSKIP(qPrintable(QStringLiteral("no tray could be started on the test's desktop (trayer: %1)")
                         .arg(started ? QStringLiteral("no tray appeared") : tray.errorString())));
  const auto stopTray = qScopeGuard([&] {
    tray.kill();
    tray.waitForFinished(kWaitMs);
  });
  QString why;
  QVERIFY2(click(frmTree().Command1.get(), why), qPrintable(why));
  platform::Form& customers = frmCustomers();
  QVERIFY2(waitFor([&] { return customers.isLoaded() && x().activeWindow() == xWindow(customers.window()); }),
           "the customers window did not open active");
  QVERIFY2(click(frmCustomers().txtFind.get(), why) && type(QStringLiteral("Acm"), why), qPrintable(why));
  QVERIFY(perform(fromMenu("File", "Minimize To Tray")));
  QVERIFY2(waitFor([] { return !MDIForm1().window()->isVisible(); }), "the frame did not go to the tray");
  QAction* restore = frmTree().menuItem(QStringLiteral("mnuTrayPopRestore"));
  QVERIFY(restore);
  restore->trigger();
  QVERIFY2(waitFor([&] { return x().stacking().contains(xWindow(MDIForm1().window())); }), "the frame did not come back");
  QVERIFY2(waitFor([&] { return aboveFrame(customers.window()); }),
           "after the restore from the tray the customers window lies under the frame");
  QCOMPARE(frmCustomers().txtFind->text(), QStringLiteral("Acm"));
}

void DesktopWindows::timedBoxGivesWindowBack_data() {
  QTest::addColumn<Flow>("flow");
  QTest::newRow("customers Save") << customerSaved();
  QTest::newRow("orders Delete") << orderDeleted();
}

void DesktopWindows::timedBoxGivesWindowBack() {
  QFETCH(Flow, flow);
  runFlow(flow);
}

void DesktopWindows::windowOverFrame_data() {
  QTest::addColumn<Flow>("flow");
  QTest::newRow("orders") << orders();
  QTest::newRow("parts lines") << partsLines();
  QTest::newRow("labour") << labour();
  QTest::newRow("payments") << payments();
  QTest::newRow("payment methods") << paymentMethods();
  QTest::newRow("customers") << customers();
  QTest::newRow("products") << products();
  QTest::newRow("employees") << employees();
}

void DesktopWindows::windowOverFrame() {
  QFETCH(Flow, flow);
  runFlow(flow);
}

}  // namespace zbtest::desktop

namespace zbtest::desktop { ZB_TEST_CLASS(DesktopWindows) }
#include "tst_windows.moc"

// The keyboard alone: Tab walks each window's controls in the order they are read, once round
// and back to the first; Tab leaves every multi-line box, where Enter breaks the line; Escape
// closes the help window.
#include "inventory/frmCategories.h"
#include "inventory/frmParts.h"
#include "inventory/frmRecieveStock.h"
#include "orders/OrdersTest.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmCheck.h"
#include "payroll/PickEmployee.h"
#include "payroll/frmEmployees.h"
#include "records/frmCompanySetup.h"
#include "records/frmCustomers.h"
#include "records/frmVendors.h"
#include "shell/AllWindows.h"
#include "shell/frmHelp.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <functional>
#include <vector>

namespace {

// A control of a chain under the name its window gives it.
struct Stop {
  // The expression written inside STOP, character for character, such as "txtFields[4]" or
  // "SSTab1->tabBar()". Both the expected and the walked lists are made of these names, so a
  // failure shows the two orders side by side.
  QString name;
  // The widget that focus, or any ancestor of the focus, is matched against in stopOf.
  QWidget* widget;
};
using Stops = std::vector<Stop>;

// These overloads let STOP take either a platform::Ctl wrapper, unwrapped through get(), or a bare
// QWidget pointer such as a tab bar.
template <class T>
QWidget* widgetOf(const platform::Ctl<T>& control) {
  return control.get();
}
// Bare widgets, such as the tab bar a QTabWidget returns, pass through unchanged.
QWidget* widgetOf(QWidget* control) { return control; }
// The macro needs a local named f, the window, in scope. It also stringizes its argument, so
// STOP(cmdBrowse[0]) becomes Stop{"cmdBrowse[0]", widgetOf(f.cmdBrowse[0])}.
#define STOP(control) \
  Stop { QStringLiteral(#control), widgetOf(f.control) }

// A control Tab stops at as the window stands.
bool takesTab(const QWidget* w) { return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); }

// The stop the focus is in (a control's inner box counts as the control).
QString stopOf(const QWidget* focus, const Stops& stops) {
  // The walk runs from the focus up through its parents, so an inner editor of a combo or date
  // picker reports the listed control. The nearest ancestor that is a stop wins.
  for (const QWidget* w = focus; w; w = w->parentWidget())
    for (const Stop& s : stops)
      if (s.widget == w) return s.name;
  // A focus that matches no stop still gets a label naming its class, so the comparison fails with
  // a readable entry. A null focus gives "(no focus)".
  return focus ? QStringLiteral("(a %1 of no stop)").arg(QString::fromLatin1(focus->metaObject()->className()))
               : QStringLiteral("(no focus)");
}

// A control as a failure names it: a button by its caption, the rest by their kind.
QString described(const QWidget* w) {
  // The label is only for the failure message. pressLeavesTheFocusInTheFirstBox still compares the
  // pointers afterwards, because two buttons can share a caption.
  if (!w) return QStringLiteral("(no focus)");
  // Buttons are told apart by their caption, which is clearer than a class name in a failure
  // message.
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return QStringLiteral("button \"%1\"").arg(b->text());
  return QString::fromLatin1(w->metaObject()->className());
}

// Shows the page of every tab widget the control lies on.
void bringToFront(QWidget* control) {
  // For each ancestor whose parent is a QStackedWidget, that ancestor becomes the current page.
  // Every enclosing tab page is shown, from the innermost outward, so the control can take focus.
  // The loop stops at the top-level widget, which has no parent.
  for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
    if (auto* pages = qobject_cast<QStackedWidget*>(w->parentWidget())) pages->setCurrentWidget(w);
}

// The multi-line boxes of the program's windows, each under its window's name for it.
struct MultiLine {
  // The row name in the data-driven test, written as "window control".
  const char* name;
  // A function rather than a pointer, so the window accessor runs only when a row or the listing
  // check calls it, not when the static list is built.
  std::function<QPlainTextEdit*()> box;
};
// The list is built once, on first use. The windows themselves are fetched again each time a
// lambda runs.
const std::vector<MultiLine>& multiLineBoxes() {
  static const std::vector<MultiLine> list = {
      {"frmWorkorders Text1", [] { return frmWorkorders().Text1.get(); }},
      {"frmWorkorders txtFields(8)", [] { return frmWorkorders().txtFields8.get(); }},
      {"frmWorkorders Text4", [] { return frmWorkorders().Text4.get(); }},
      {"frmCompanySetup Text3", [] { return frmCompanySetup().Text3.get(); }},
      {"frmCompanySetup Text7", [] { return frmCompanySetup().Text7.get(); }},
      {"frmVendors Text4", [] { return frmVendors().Text4.get(); }},
      {"frmVendors Text7", [] { return frmVendors().Text7.get(); }},
      {"frmEmployees Text3", [] { return frmEmployees().Text3.get(); }},
      {"frmEmployees Text1", [] { return frmEmployees().Text1.get(); }},
      {"frmCategories txtFields(2)", [] { return frmCategories().txtFields2.get(); }},
      {"frmWorkorderLabor Comment", [] { return frmWorkorderLabor().Comment.get(); }},
      {"frmCheck Text18", [] { return frmCheck().Text18.get(); }},
      {"frmCheck Text7", [] { return frmCheck().Text7.get(); }},
  };
  // The same list feeds both tabLeavesAMultiLineBox and everyMultiLineBoxIsListed, so a box added
  // here is covered by both.
  return list;
}

}  // namespace

// start, addPeople, addOrder, makeCurrent, db and fake() all come from this base.
class TestKeyboard : public zbtest::OrdersTest {
  Q_OBJECT

  using Opening = Stops (TestKeyboard::*)();

  // Shown and made the active window.
  void shown(platform::Form& form) {
    // Keyboard input and focus changes only reach the active window. The helper therefore waits
    // first for the window to be exposed, then for it to become active.
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    form.window()->activateWindow();
    // A failed QVERIFY here returns from this helper only. The test records the failure and
    // carries on in the caller.
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
  }
  // The frame with the navigation form, a customer's order made current.
  void currentOrder() {
    // The people go in first, because the order below is added with the ids 1 and 1.
    addPeople();
    zbtest::rows::addPaymentMethod(db, {.name = "Cash"});
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    // The rows are added before start(), and the order is made current only after it.
    start();
    makeCurrent(order);
  }

  // ---- the windows, each as the user fills it ----

  Stops orders() {
    // The orders chain is read in adding mode.
    start();
    auto& f = frmWorkorders();
    shown(f);
    // Scripts the random draw that Add consumes, so the new record comes out the same on every
    // run.
    fake().scriptRnd(0.5);
    f.cmdAdd->click();
    // This is the order Tab must visit. Stops that are hidden or disabled at this point are
    // dropped from the expectation, not from the walk.
    return {STOP(dcbCustName), STOP(dcbEmpName), STOP(DTPicker1),   STOP(DTPicker2),   STOP(txtFields[4]),
            STOP(txtFields[10]), STOP(cmbTerms), STOP(txtFields[11]), STOP(Text1),     STOP(Command1),
            STOP(txtFields8),  STOP(Command2),   STOP(Text4),         STOP(Command3),  STOP(cmdAdd),
            STOP(cmdSave),     STOP(cmdDelete),  STOP(cmdCancel),     STOP(cmdRefresh), STOP(cmdUpdate),
            STOP(cmdEdit),     STOP(cmdAddPart), STOP(cmdAddLabor),   STOP(cmdClose)};
  }
  // An order must be current before the payments window is opened. Add then puts the window in
  // adding mode.
  Stops payments() {
    currentOrder();
    auto& f = frmPayments();
    shown(f);
    f.cmdAdd->click();
    // The tab bar is the last stop here, so Tab reaches the page tabs only after every control on
    // the page.
    return {STOP(dcbPaymentMeth), STOP(Text13),   STOP(Text5),     STOP(Text8),        STOP(Text4),
            STOP(Text6),          STOP(Text2),    STOP(Text1),     STOP(Text3),        STOP(Text7),
            STOP(Text15),         STOP(cmdAdd),   STOP(cmdSave),   STOP(cmdCancel),    STOP(cmdDelete),
            STOP(cmdRequery),     STOP(cmdEdit),  STOP(cmdUpdate), STOP(Command1),     STOP(cmdBrowse[0]),
            STOP(cmdBrowse[1]),   STOP(cmdBrowse[2]), STOP(cmdBrowse[3]), STOP(cmdPaySum), STOP(cmdClose),
            STOP(SSTab1->tabBar())};
  }
  // The same window on its second tab, without Add, so the list and its search boxes lead the
  // chain.
  Stops paymentsList() {
    currentOrder();
    auto& f = frmPayments();
    shown(f);
    // Switching the tab hides the first page's boxes, so only this page's controls and the shared
    // buttons take Tab.
    f.SSTab1->setCurrentIndex(1);
    return {STOP(LvwPaymentList), STOP(Text10),       STOP(Text11),       STOP(cmdClear),     STOP(cmdAdd),
            STOP(cmdSave),        STOP(cmdCancel),    STOP(cmdDelete),    STOP(cmdRequery),   STOP(cmdEdit),
            STOP(cmdUpdate),      STOP(Command1),     STOP(cmdBrowse[0]), STOP(cmdBrowse[1]), STOP(cmdBrowse[2]),
            STOP(cmdBrowse[3]),   STOP(cmdPaySum),    STOP(cmdClose),     STOP(SSTab1->tabBar())};
  }
  // No frame is started and no Add is pressed: the chain is read as the window first opens.
  Stops paymentMethods() {
    auto& f = frmPaymentMethod();
    shown(f);
    return {STOP(Text1),       STOP(chkCreditCard),  STOP(txtPaymentMethodID), STOP(DataList1),
            STOP(cmdRequery),  STOP(cmdDelete),      STOP(cmdCancel),          STOP(cmdUpdate),
            STOP(cmdAdd),      STOP(cmdClose),       STOP(moveButtons[0]),     STOP(moveButtons[1]),
            STOP(moveButtons[2]), STOP(moveButtons[3])};
  }
  // Customers are read after Add, with the list first in the chain.
  Stops customers() {
    auto& f = frmCustomers();
    shown(f);
    // Add draws an account number, so the draw is scripted before the click.
    fake().scriptRnd(0.5);  // the account number drawn
    f.cmdAdd->click();
    return {STOP(lvwCustomer), STOP(txtCompanyName), STOP(Text1),   STOP(txtAddr),   STOP(txtCity),
            STOP(txtState),    STOP(txtZip),         STOP(txtPhone), STOP(txtFind),  STOP(cmdAdd),
            STOP(cmdUpdate),   STOP(cmdDelete),      STOP(cmdSave),  STOP(cmdCancel), STOP(cmdClose)};
  }
  // Vendors are read in adding mode, with the vendor combo first.
  Stops vendors() {
    auto& f = frmVendors();
    shown(f);
    f.cmdAdd->click();
    return {STOP(dcbVendor), STOP(dtpAddDate), STOP(Text3),   STOP(Text2),   STOP(Text4),
            STOP(Text5),     STOP(Text6),      STOP(Text7),   STOP(cmdAdd),  STOP(cmdEdit),
            STOP(cmdDelete), STOP(cmdSave),    STOP(cmdUpdate), STOP(cmdCancel), STOP(cmdClose)};
  }
  // The company setup on one of its tabs, then its moves and the tab bar.
  Stops companyOn(int tab, Stops page) {
    // The caller has already shown the window, so switching the tab here takes effect on screen.
    auto& f = frmCompanySetup();
    f.SSTab1->setCurrentIndex(tab);
    for (const Stop& s : Stops{STOP(cmdBrowse[0]), STOP(cmdBrowse[1]), STOP(cmdBrowse[2]), STOP(cmdBrowse[3]),
                               STOP(cmdClose), STOP(SSTab1->tabBar())})
      page.push_back(s);
    return page;
  }
  // The first tab, read in adding mode.
  Stops companySetup() {
    auto& f = frmCompanySetup();
    shown(f);
    f.cmdAdd->click();
    return companyOn(0, {STOP(Text2), STOP(Text3), STOP(Text4), STOP(Text5), STOP(Text7), STOP(cmdAdd),
                         STOP(cmdUpdate), STOP(cmdCancel), STOP(cmdEdit), STOP(cmdSave), STOP(cmdDelete),
                         STOP(cmdRefresh)});
  }
  // The third tab (index 2), read without Add.
  Stops companyConfiguration() {
    auto& f = frmCompanySetup();
    shown(f);
    return companyOn(2, {STOP(Text9), STOP(cmdOpen), STOP(Text10), STOP(cmdOpen1)});
  }
  // Products put the search box before the list.
  Stops products() {
    auto& f = frmParts();
    shown(f);
    // Add draws a SKU, so the draw is scripted before the click.
    fake().scriptRnd(0.5);  // the SKU drawn
    f.cmdAdd->click();
    return {STOP(txtFind),    STOP(lvwParts),    STOP(DataCombo1), STOP(Text6),       STOP(Text2),
            STOP(Text3),      STOP(Text4),       STOP(Text5),      STOP(Text8),       STOP(cmdNewLabel),
            STOP(cmdPrint),   STOP(cmdAddLabel), STOP(cmdSaveBar), STOP(cmdClearBar), STOP(cmdCats),
            STOP(cmdAdd),     STOP(cmdUpdate),   STOP(cmdDelete),  STOP(cmdSave),     STOP(cmdCancel),
            STOP(cmdClose)};
  }
  // Categories are read in adding mode, ending at the tab bar.
  Stops categories() {
    auto& f = frmCategories();
    shown(f);
    f.cmdAdd->click();
    return {STOP(txtFields1),   STOP(txtFields2),   STOP(cmdAdd),       STOP(cmdUpdate),    STOP(cmdEdit),
            STOP(cmdSave),      STOP(cmdDelete),    STOP(cmdCancel),    STOP(cmdRefresh),   STOP(cmdBrowse[0]),
            STOP(cmdBrowse[1]), STOP(cmdBrowse[2]), STOP(cmdBrowse[3]), STOP(cmdClose),     STOP(SSTab1->tabBar())};
  }
  // Stock receiving is read as it opens, with no Add.
  Stops stockReceiving() {
    auto& f = frmRecieveStock();
    shown(f);
    return {STOP(dcbVendor), STOP(dcbPart),   STOP(Text2),       STOP(Text3),    STOP(Text4),   STOP(Text6),
            STOP(Text7),     STOP(Text5),     STOP(cmdDelete),   STOP(cmdView),  STOP(cmdAddStock), STOP(cmdClose)};
  }
  // The employees window while an employee is added, on one of its tabs.
  Stops employeesOn(int tab, Stops page) {
    auto& f = frmEmployees();
    // The tab is chosen after the window is shown and in adding mode, so the right page's controls
    // are visible when the walk begins.
    f.SSTab1->setCurrentIndex(tab);
    for (const Stop& s : Stops{STOP(cmdAdd), STOP(cmdCancel), STOP(cmdEdit), STOP(cmdSave), STOP(cmdUpdate),
                               STOP(cmdBrowse[0]), STOP(cmdBrowse[1]), STOP(cmdBrowse[2]), STOP(cmdBrowse[3]),
                               STOP(cmdDelete), STOP(cmdRefresh), STOP(cmdClose), STOP(SSTab1->tabBar())})
      page.push_back(s);
    return page;
  }
  // Opens the employees window and presses Add. Three chains and the focus check use it.
  forms::frmEmployees& addingEmployee() {
    auto& f = frmEmployees();
    shown(f);
    f.cmdAdd->click();
    return f;
  }
  // The first tab, where the employee's own details are entered.
  Stops employees() {
    auto& f = addingEmployee();
    return employeesOn(0, {STOP(dcbEmp), STOP(dtpHireDate), STOP(cmbTitle), STOP(Text2), STOP(Text3), STOP(Text4),
                           STOP(Text5), STOP(mskSSN)});
  }
  // An employee picked: the time sheet's buttons are enabled.
  Stops employeesTimeSheet() {
    // The employee row exists before the window loads, so the combo can find it by name.
    zbtest::rows::addEmployee(db, {.name = "Ann Lee"});
    auto& f = frmEmployees();
    shown(f);
    // Picking an employee enables the time sheet's buttons, so they count as stops. Without the
    // pick they would be skipped, and the chain would be shorter.
    zbtest::pickEmployee(f.dcbEmp.get(), QStringLiteral("Ann Lee"));
    return employeesOn(1, {STOP(Text6),  STOP(Text10),        STOP(Text11),       STOP(Text12),       STOP(Text13),
                           STOP(Text14), STOP(Text15),        STOP(Text16),       STOP(cmdEnterHours), STOP(cmdAddNewTime),
                           STOP(cmdEditHours), STOP(cmdUpdateHours), STOP(cmdAddOT), STOP(cmdAdjustOT),
                           STOP(cmdCancelHours), STOP(Text23), STOP(Text24),     STOP(Text25),       STOP(Text26),
                           STOP(Text29), STOP(Text34),        STOP(Text30),       STOP(Text33),       STOP(Text31),
                           STOP(Text27), STOP(Text32),        STOP(cmdAddDed),    STOP(cmdSaveDed),   STOP(Text21),
                           STOP(Text18), STOP(Text22),        STOP(Text19),       STOP(Text20),       STOP(Text17),
                           STOP(cmdPrintCheck), STOP(Text28)});
  }
  // The profile tab, on a new employee.
  Stops employeesProfile() {
    auto& f = addingEmployee();
    return employeesOn(2, {STOP(cmdAddPhoto), STOP(cmdClearPic), STOP(Text1), STOP(cmdNotes), STOP(cmdUpdateNote)});
  }
  // The list tab puts its search box before the list.
  Stops employeesList() {
    auto& f = addingEmployee();
    return employeesOn(3, {STOP(Text8), STOP(LvwAddEmployees)});
  }
  // Needs a current order, like every order line window.
  Stops partsLines() {
    currentOrder();
    auto& f = frmWorkorderParts();
    shown(f);
    return {STOP(LvwParts),     STOP(Text2),     STOP(Text3),      STOP(Text12),       STOP(Text11),
            STOP(txtTotal),     STOP(Text1),     STOP(cmdShowParts), STOP(cmdDelete),  STOP(cmdAddPart),
            STOP(cmdEditStock), STOP(cmdUpdate), STOP(cmdClose),   STOP(cmdCancel)};
  }
  // The labour lines window, opened on the current order.
  Stops laborLines() {
    currentOrder();
    auto& f = frmWorkorderLabor();
    shown(f);
    return {STOP(Text2),    STOP(BillableHours), STOP(BillingRate), STOP(Text7),     STOP(Comment), STOP(Text4),
            STOP(LvwLabor), STOP(ShowEmployees), STOP(RemoveLabor), STOP(AddLabor),  STOP(cmdUpdate), STOP(Close)};
  }

  // ---- the focus after Add or Edit: the window and the box it names ----

  using Pressed = QWidget* (TestKeyboard::*)();

  // The customer row goes in before start(), so the list holds it when the window opens.
  QWidget* customersEdited() {
    zbtest::rows::addCustomer(db, {.company = "Acme"});
    start();
    auto& f = frmCustomers();
    shown(f);
    // A row must be selected before Edit is pressed.
    f.lvwCustomer->setSelectedItem(f.lvwCustomer->Item(1));
    f.cmdUpdate->click();  // "&Edit"
    return f.txtCompanyName.get();
  }
  // The returned widget is the box where the focus is expected to land.
  QWidget* vendorsEdited() {
    zbtest::rows::addVendor(db, {.account = "AC-7", .name = "Parts Supply"});
    start();
    auto& f = frmVendors();
    shown(f);
    // The same picking helper used for employees selects the vendor here by its name.
    zbtest::pickEmployee(f.dcbVendor.get(), QStringLiteral("Parts Supply"));
    f.cmdEdit->click();
    return f.dtpAddDate.get();
  }
  // The returned box is the one Edit should focus.
  QWidget* productsEdited() {
    zbtest::rows::addPart(db, {.name = "Valve"});
    auto& f = frmParts();
    shown(f);
    f.cmdUpdate->click();  // "&Edit"
    return f.Text2.get();
  }
  // The order is made current before the window is shown, so Edit has a record to open.
  QWidget* ordersEdited() {
    addPeople();
    makeCurrentAfterStart(addOrder(1, 1, QStringLiteral("30 Days"), 10.0));
    auto& f = frmWorkorders();
    shown(f);
    f.cmdEdit->click();
    return f.dcbCustName.get();
  }
  // Edit needs a picked employee.
  QWidget* employeesEdited() {
    zbtest::rows::addEmployee(db, {.name = "Ann Lee"});
    auto& f = frmEmployees();
    shown(f);
    zbtest::pickEmployee(f.dcbEmp.get(), QStringLiteral("Ann Lee"));
    f.cmdEdit->click();
    return f.dtpHireDate.get();
  }
  // Add on a new employee must leave the focus in the hire date.
  QWidget* employeesAdded() {
    auto& f = addingEmployee();
    return f.dtpHireDate.get();
  }
  // The payment methods window in adding mode.
  QWidget* paymentMethodsAdded() {
    auto& f = frmPaymentMethod();
    shown(f);
    f.cmdAdd->click();
    return f.Text1.get();
  }
  // Does the same as the end of currentOrder, for a caller that has already added its own rows.
  void makeCurrentAfterStart(qint64 order) {
    start();
    makeCurrent(order);
  }

  // Each row name labels a data row, and its index is what the test fetches.
  static const std::vector<std::pair<const char*, Pressed>>& presses() {
    static const std::vector<std::pair<const char*, Pressed>> list = {
        {"customers, Edit", &TestKeyboard::customersEdited},
        {"vendors, Edit", &TestKeyboard::vendorsEdited},
        {"products, Edit", &TestKeyboard::productsEdited},
        {"orders, Edit", &TestKeyboard::ordersEdited},
        {"employees, Add", &TestKeyboard::employeesAdded},
        {"employees, Edit", &TestKeyboard::employeesEdited},
        {"payment methods, Add", &TestKeyboard::paymentMethodsAdded},
    };
    return list;
  }

  // The order of the rows only sets the order of the data rows. Each chain sets up its own window.
  static const std::vector<std::pair<const char*, Opening>>& chains() {
    static const std::vector<std::pair<const char*, Opening>> list = {
        {"orders", &TestKeyboard::orders},
        {"payments", &TestKeyboard::payments},
        {"payments, its list", &TestKeyboard::paymentsList},
        {"payment methods", &TestKeyboard::paymentMethods},
        {"customers", &TestKeyboard::customers},
        {"vendors", &TestKeyboard::vendors},
        {"company setup", &TestKeyboard::companySetup},
        {"company setup, its configuration", &TestKeyboard::companyConfiguration},
        {"products", &TestKeyboard::products},
        {"categories", &TestKeyboard::categories},
        {"stock receiving", &TestKeyboard::stockReceiving},
        {"employees", &TestKeyboard::employees},
        {"employees, the time sheet", &TestKeyboard::employeesTimeSheet},
        {"employees, the profile", &TestKeyboard::employeesProfile},
        {"employees, the list", &TestKeyboard::employeesList},
        {"parts lines", &TestKeyboard::partsLines},
        {"labour lines", &TestKeyboard::laborLines},
    };
    return list;
  }

 private slots:
  // From the first control, each Tab goes to the next one shown and enabled, and after the last
  // back to the first: every stop once, a date picker and a multi-line box once each.
  void tabWalksTheWindowInReadingOrder_data() {
    // Rows carry an index into chains(), because a pointer to member cannot be put into the data
    // table.
    QTest::addColumn<int>("chain");
    // Each row is named after its chain.
    for (std::size_t i = 0; i < chains().size(); ++i) QTest::newRow(chains()[i].first) << int(i);
  }
  // Runs one chain's opening, then checks the order Tab actually follows in that window.
  void tabWalksTheWindowInReadingOrder() {
    QFETCH(int, chain);
    // Builds the window through a pointer to member and takes its stops.
    const Stops stops = (this->*chains()[std::size_t(chain)].second)();
    QStringList expected;
    QWidget* first = nullptr;
    // Only stops that take Tab right now, being visible, enabled and with tab focus, are expected.
    // The walk must still pass through them in the listed order.
    for (const Stop& s : stops) {
      if (!takesTab(s.widget)) continue;
      if (!first) first = s.widget;
      expected << s.name;
    }
    // Fails when no listed stop can take Tab, for instance if the window never showed.
    QVERIFY(first);
    // The first stop is expected again at the end, to prove Tab wraps around. With 5 live stops,
    // for example, there are 6 names and 5 Tab presses.
    expected << expected.first();
    // Focus is set with the tab reason, so the control reacts as if the user had tabbed into it.
    first->setFocus(Qt::TabFocusReason);
    QWidget* top = first->window();
    // The window's own focus widget is read, not the application's, so the walk follows this
    // window.
    QStringList walked{stopOf(top->focusWidget(), stops)};
    // Each press adds exactly one entry, so the loop stops after as many presses as there are live
    // stops. A stray focus shows up as a wrong name, not as an endless loop.
    while (walked.size() < expected.size()) {
      // Each Tab is sent to whatever holds the focus now, as a real key press would be.
      QTest::keyClick(top->focusWidget(), Qt::Key_Tab);
      walked << stopOf(top->focusWidget(), stops);
    }
    // A skipped, repeated or foreign stop all show up here as a mismatch in the name lists.
    QCOMPARE(walked, expected);
  }

  // Add or Edit puts the keyboard in the box the window names, or else in its first open box.
  void pressLeavesTheFocusInTheFirstBox_data() {
    // Rows index into presses().
    QTest::addColumn<int>("press");
    // Each row is named after its window and button.
    for (std::size_t i = 0; i < presses().size(); ++i) QTest::newRow(presses()[i].first) << int(i);
  }
  // Checks where the focus lands after Add or Edit in each window.
  void pressLeavesTheFocusInTheFirstBox() {
    QFETCH(int, press);
    // Sets up the window, presses the button and returns the widget that should hold the focus.
    QWidget* expected = (this->*presses()[std::size_t(press)].second)();
    // Lets any focus change the button posted take effect before the focus is read.
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    // If the focus is in an inner part of the expected control, such as a date picker's editor, it
    // counts as the control itself.
    for (QWidget* w = focus; w; w = w->parentWidget())
      if (w == expected) focus = expected;
    // The readable comparison comes first, so a failure names both controls.
    QCOMPARE(described(focus), described(expected));
    // The pointer check catches two distinct controls that would describe the same way.
    QVERIFY(focus == expected);
  }

  // Tab moves on from a multi-line box, typing nothing; Enter breaks the line.
  void tabLeavesAMultiLineBox_data() {
    // Rows index into multiLineBoxes().
    QTest::addColumn<int>("box");
    // Each row is named after its window and box.
    for (std::size_t i = 0; i < multiLineBoxes().size(); ++i) QTest::newRow(multiLineBoxes()[i].name) << int(i);
  }
  // Checks that Tab leaves each multi-line box while Return still breaks the line.
  void tabLeavesAMultiLineBox() {
    QFETCH(int, box);
    // Fetches the box afresh from its window's accessor.
    QPlainTextEdit* b = multiLineBoxes()[std::size_t(box)].box();
    QWidget* top = b->window();
    // The window is shown directly here, without the helper's wait for the window to become
    // active.
    top->show();
    // A box on a hidden tab page cannot take focus, so its pages are brought to the front first.
    bringToFront(b);
    // The box is made writable and emptied, so the typed text is the whole content whatever the
    // window loaded.
    b->setReadOnly(false);
    b->clear();
    b->setFocus(Qt::TabFocusReason);
    // Confirms the focus really entered the box before any key is sent.
    QCOMPARE(top->focusWidget(), b);
    QTest::keyClicks(b, QStringLiteral("1 Main St"));
    // Return must insert a line break, not move to another control.
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClicks(b, QStringLiteral("Springfield"));
    // The Tab must move on without being typed into the box.
    QTest::keyClick(b, Qt::Key_Tab);
    // An exact match proves the Tab added no tab character.
    QCOMPARE(b->toPlainText(), QStringLiteral("1 Main St\nSpringfield"));
    // The Tab must also have moved the focus off the box.
    QVERIFY(top->focusWidget() != b);
  }

  // Every multi-line box a window has is one of the rows above.
  void everyMultiLineBoxIsListed() {
    // Collects the boxes the list knows, by calling each accessor.
    QList<QObject*> listed;
    for (const MultiLine& m : multiLineBoxes()) listed << m.box();
    QStringList unlisted;
    // Every window in the program's window list is loaded and searched.
    for (const zbtest::Window& w : zbtest::windows()) {
      platform::Form& form = w.form();
      // The window is loaded so that its child widgets exist to be found.
      form.Load();
      QList<QObject*> boxes;
      for (QPlainTextEdit* b : form.window()->findChildren<QPlainTextEdit*>()) boxes << b;
      // Rich-text boxes count too, except the read-only QTextBrowser. Every listed box is a
      // QPlainTextEdit, so any other rich-text box fails the check.
      for (QTextEdit* b : form.window()->findChildren<QTextEdit*>())
        if (!qobject_cast<QTextBrowser*>(b)) boxes << b;
      for (QObject* b : boxes)
        if (!listed.contains(b)) unlisted << QString::fromLatin1(w.name);
    }
    // An empty list means every multi-line box found is covered by the rows above.
    QCOMPARE(unlisted, QStringList());
  }

  // Enter in the categories' search box searches, and presses no button beside it.
  void enterInASearchBoxSearches() {
    // With two categories, the search has one to find and one to skip.
    zbtest::rows::addCategory(db, {.name = "Valves"});
    zbtest::rows::addCategory(db, {.name = "Pumps"});
    auto& f = frmCategories();
    shown(f);
    // Ctrl+Tab moves to the list tab before the walk to the search box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);  // "View Categories"
    // The walk gives up after 20 presses, in case the search box is never reached. The checks
    // below then fail.
    for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != f.Text1.get(); ++tabs)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pumps"));
    // Return must run the search rather than press a nearby button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.Label4->text(), QStringLiteral("Searched Record Found"));
    // A successful search moves the focus into the list.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.LvwCat.get()));
    // The count stays at 2, so Return added no row.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Categories")).toLong(), qint64(2));
    // Add is still enabled, so the window never left browsing.
    QVERIFY(f.cmdAdd->isEnabled());  // still browsing: nothing was pressed
  }

  // Opens the help window and presses Escape inside it.
  void escapeClosesTheHelpWindow() {
    auto& help = frmHelp();
    shown(help);
    // Escape is sent to the help text itself, so it must reach the window from inside the browser.
    QTest::keyClick(help.brwHelp.get(), Qt::Key_Escape);
    // Escape must unload the window, not merely hide it.
    QVERIFY(!help.isLoaded());
  }

  // Tab from "Tracking # :" into "Payment Terms :" selects the terms, so that typing replaces them.
  void tabIntoThePaymentTermsSelectsThem() {
    // Sets up an order in adding mode, with the terms box already filled.
    start();
    auto& f = frmWorkorders();
    shown(f);
    fake().scriptRnd(0.5);
    f.cmdAdd->click();
    // The terms box is given a value, so there is text to select.
    f.cmbTerms->setText(QStringLiteral("30 Days"));
    // The focus starts in the tracking box, just before the terms box.
    f.txtFields[10]->setFocus(Qt::TabFocusReason);
    // Tab is pressed from the box before the terms.
    QTest::keyClick(f.txtFields[10], Qt::Key_Tab);
    // Tab must land in the terms box.
    QCOMPARE(f.window()->focusWidget(), f.cmbTerms.get());
    // The whole text is selected on entry.
    QCOMPARE(f.cmbTerms->lineEdit()->selectedText(), QStringLiteral("30 Days"));
    QTest::keyClicks(f.cmbTerms->lineEdit(), QStringLiteral("Net 10"));
    // Typing replaced the selection, giving "Net 10" rather than "30 DaysNet 10".
    QCOMPARE(f.cmbTerms->Text(), QStringLiteral("Net 10"));
  }
};

ZB_TEST_CLASS(TestKeyboard)
#include "tst_keyboard.moc"

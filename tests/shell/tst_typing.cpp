// Each window with fields filled as a user fills it: from the window as it opens, its Add (or
// Edit) pressed by its key, each value typed with Tab between, every key sent to the widget that
// has the focus at that moment, the save pressed by its key; then the stored row read back.
#include "inventory/frmCategories.h"
#include "inventory/frmParts.h"
#include "inventory/frmRecieveStock.h"
#include "labels/window/frmBar.h"
#include "orders/OrdersTest.h"
#include "orders/frmAddLabor.h"
#include "orders/frmAddPart.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmEmployees.h"
#include "platform/Clock.h"
#include "records/frmCompanySetup.h"
#include "records/frmCustomers.h"
#include "records/frmVendors.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <variant>
#include <vector>

namespace {

// One thing the user does at the keyboard.
struct Key {
  int key = 0;
  Qt::KeyboardModifiers modifiers;
};
// Alt with the letter of a button's caption; where two buttons share the letter, the key moves
// the focus between them until it stands on `caption`, and Space presses it.
struct Press {
  QChar letter;
  QString caption;
};
using Step = std::variant<QString, Key, Press>;

const Key tab{Qt::Key_Tab, {}};
const Key backTab{Qt::Key_Backtab, Qt::ShiftModifier};
const Key enter{Qt::Key_Return, {}};
const Key selectAll{Qt::Key_A, Qt::ControlModifier};
const Key toTheEnd{Qt::Key_End, Qt::ControlModifier};
Press press(const char* caption) {
  const QString text = QString::fromLatin1(caption);
  return {text.at(text.indexOf(QLatin1Char('&')) + 1), text};
}
QString operator""_t(const char* text, std::size_t) { return QString::fromUtf8(text); }

// Where a user's key goes: the focus, or the active window when no control has it.
QWidget* keyboard() {
  if (QWidget* w = QApplication::focusWidget()) return w;
  return QApplication::activeWindow();
}

// A button's Alt key presses it after a short show of the press: wait for the click.
bool pressedAndReleased() {
  QWidget* top = QApplication::activeWindow();
  if (!top) return false;
  for (QAbstractButton* down : top->findChildren<QAbstractButton*>()) {
    if (!down->isDown()) continue;
    const QPointer<QAbstractButton> b(down);  // a press that closes its window deletes it
    return QTest::qWaitFor([b] { return !b || !b->isDown(); });
  }
  return false;
}

void send(const Key& k) { QTest::keyClick(keyboard(), Qt::Key(k.key), k.modifiers); }

void send(const Press& p) {
  for (int tries = 0; tries < 6; ++tries) {
    QTest::keyClick(keyboard(), p.letter.toLatin1(), Qt::AltModifier);
    if (pressedAndReleased()) return;
    auto* b = qobject_cast<QAbstractButton*>(keyboard());
    if (b && b->text() == p.caption) {
      QTest::keyClick(b, Qt::Key_Space);
      return;
    }
  }
  QFAIL(qPrintable(QStringLiteral("no button %1 takes Alt+%2").arg(p.caption, p.letter)));
}

void send(const QString& text) {
  for (const QChar c : text) QTest::keyClick(keyboard(), c.toLatin1());
}

void type(const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    std::visit([](const auto& step) { send(step); }, s);
    if (QTest::currentTestFailed()) return;  // a key no button took: the rest would go astray
    QCoreApplication::processEvents();
  }
}

}  // namespace

class TestTyping : public zbtest::OrdersTest {
  Q_OBJECT

  using Row = void (TestTyping::*)();

  // Shown and made the active window, the focus where the window puts it.
  void shown(platform::Form& form) {
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    form.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
  }
  // The one row a query reads, each column as text.
  QStringList stored(const QString& sql) {
    const store::Result r = db.query(sql);
    if (r.size() != 1) return {QStringLiteral("%1 rows").arg(r.size())};
    QStringList cells;
    for (const vb::Value& v : r.rows[0]) cells << (v.isNull() ? QStringLiteral("(Null)") : v.toDisplayText());
    return cells;
  }

  // ---- the windows ----

  void categories() {
    shown(frmCategories());
    type({press("&Add"), "Filters"_t, tab, "Oil and air"_t, press("&Update")});
    QCOMPARE(stored("SELECT CategoryName, CategoryDecsription FROM Categories"_t),
             (QStringList{"Filters", "Oil and air"}));
  }
  // Enter on the focused "&Update" stores as its key does.
  void categoriesByEnter() {
    shown(frmCategories());
    type({press("&Add"), "Filters"_t, tab, "Oil and air"_t, tab, enter});
    QCOMPARE(stored("SELECT CategoryName, CategoryDecsription FROM Categories"_t),
             (QStringList{"Filters", "Oil and air"}));
  }
  void categoriesEdit() {
    zbtest::rows::addCategory(db, {.name = "Valves", .description = "Brass"});
    shown(frmCategories());
    type({press("&Edit"), "Taps"_t, tab, toTheEnd, " and taps"_t, press("&Save")});
    QCOMPARE(stored("SELECT CategoryName, CategoryDecsription FROM Categories"_t),
             (QStringList{"ValvesTaps", "Brass and taps"}));
  }

  void customers() {
    shown(frmCustomers());
    fake().scriptRnd(0.5);  // the account number drawn
    type({press("&Add"), "Zed Works"_t, tab, tab, "1 Main St"_t, tab, "Ames"_t, tab, "IA"_t, "50010"_t,
          "5155550199"_t, press("&Save")});
    QCOMPARE(stored("SELECT CompanyName, AccountNum, BillingAddress, City, StateOrProvince, PostalCode, "
                    "PhoneNumber FROM Customers"_t),
             (QStringList{"Zed Works", "4999999", "1 Main St", "Ames", "IA", "50010", "5155550199"}));
  }

  void vendors() {
    shown(frmVendors());
    type({press("&Add"), "AC-7"_t, backTab, "Parts Supply"_t, tab, tab, "2 Dock Rd"_t, tab, "5550100"_t, tab,
          "5550101"_t, tab, "Ring first"_t, press("&Save")});
    QCOMPARE(stored("SELECT AccountNum, SupplierName, Address, Phone, Fax, Notes FROM Vendors"_t),
             (QStringList{"AC-7", "Parts Supply", "2 Dock Rd", "5550100", "5550101", "Ring first"}));
  }

  // Added, or the one record edited (its name typed on after what it holds).
  void company(bool edit) {
    if (edit)
      db.execute("INSERT INTO CompanySetup (CompanyName, SalesTaxRate, DefaultPaymentTerms) "
                 "VALUES ('Zelto', 0, 'Cash')"_t);
    shown(frmCompanySetup());
    type({edit ? press("&Edit") : press("&Add"), edit ? " Repairs"_t : "Zelto Repairs"_t, tab, "1 Main St"_t, tab,
          "5550100"_t, tab, "5550101"_t, tab, "Thank you"_t, edit ? press("&Save") : press("&Update")});
    QCOMPARE(stored("SELECT CompanyName, Address, PhoneNumber, FaxNumber, DefaultInvoiceDescription, "
                    "SalesTaxRate, DefaultPaymentTerms FROM CompanySetup"_t),
             (QStringList{"Zelto Repairs", "1 Main St", "5550100", "5550101", "Thank you", "0", "Cash"}));
  }
  void companySetup() { company(false); }
  void companySetupEdit() { company(true); }

  void products() {
    zbtest::rows::addCategory(db, {.name = "Valves"});
    zbtest::rows::addCategory(db, {.name = "Pumps"});
    shown(frmParts());
    fake().scriptRnd(0.5);  // the SKU drawn
    type({press("&Add"), backTab, "P"_t, tab, tab, "Gate valve"_t, tab, "Brass, 1 inch"_t, tab, "12.50"_t, tab,
          "7"_t, press("&Save")});
    QCOMPARE(stored("SELECT c.CategoryName, PartName, PartDescription, UnitPrice, UnitsStock, PartCode "
                    "FROM Parts p JOIN Categories c ON c.CategoryID = p.CategoryID"_t),
             (QStringList{"Pumps", "Gate valve", "Brass, 1 inch", "12.5", "7", "499999999"}));
  }

  void stockReceiving() {
    zbtest::rows::addVendor(db, {.account = "AC-7", .name = "Parts Supply"});
    zbtest::rows::addPart(db, {.name = "Valve", .description = "Brass", .stock = 2, .code = "SKU-1"});
    start();
    shown(frmRecieveStock());
    type({"Parts Supply"_t, tab, "Valve"_t, tab, tab, tab, tab, tab, tab, "5"_t, press("&Add Stock")});
    QCOMPARE(stored("SELECT PartCode, PartName, PartDescription, ReceivedAmount, Vendor, VendorAcctNum "
                    "FROM StockTrack"_t),
             (QStringList{"SKU-1", "Valve", "Brass", "5", "Parts Supply", "AC-7"}));
  }

  void paymentMethods() {
    shown(frmPaymentMethod());
    type({press("&Add New"), "Voucher"_t, tab, " "_t, press("&Update")});
    QCOMPARE(stored("SELECT PaymentMethod, CreditCard FROM \"Payment Methods\""_t), (QStringList{"Voucher", "True"}));
  }

  // The hire date as Add leaves it (today).
  void employees() {
    shown(frmEmployees());
    type({press("&Add"), tab, "M"_t, tab, "Ann Lee"_t, tab, selectAll, "1 Main St"_t, tab, "5550100"_t, tab,
          "20"_t, tab, "123456789"_t, press("&Save")});
    QCOMPARE(stored("SELECT HireDate, FullName, Title, Address, ContactPhone, BillingRate, SSNNumber "
                    "FROM Employees"_t),
             (QStringList{vb::Value(platform::Date()).toDisplayText(), "Ann Lee", "Mr.", "1 Main St", "5550100", "20",
                          "123456789"}));
  }

  // The customer and the employee by name, the two dates as Add leaves them (today), the drawn
  // numbers passed over, the rest typed.
  void orders() {
    addPeople();
    start();
    shown(frmWorkorders());
    fake().scriptRnd(0.5);  // the order's numbers drawn
    type({press("&Add"), "Bolt & Co"_t, tab, "Bob Baker"_t, tab, tab, tab, tab, tab, "Net 15"_t, tab, "8.25"_t, tab,
          selectAll, "Leaks"_t, tab, tab, selectAll, "Pump 3"_t, tab, tab, selectAll, "Thanks"_t, press("&Save")});
    const QString today = vb::Value(platform::Date()).toDisplayText();
    QCOMPARE(stored("SELECT CustomerID, EmployeeID, DateReceived, DateRequired, PurchaseOrderNumber, SerialNumber, "
                    "PaymentTerms, SalesTaxRate, ProblemDescription, MakeAndModel, EstimateFooter FROM Workorders"_t),
             (QStringList{"2", "2", today, today, "499999999", "499999999", "Net 15", "8.25", "Leaks", "Pump 3",
                          "Thanks"}));
  }

  // A payment of the current order; "&Add" shares its letter with "&Add Payment Method" and "&Apply".
  void payments() {
    addPeople();
    zbtest::rows::addPaymentMethod(db, {.name = "Cash"});
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    addLines(order);  // $55.00 due
    start();
    makeCurrent(order);
    shown(frmPayments());
    type({press("&Add"), "Cash"_t, tab, tab, tab, tab, "25"_t, press("&Apply")});
    QCOMPARE(stored("SELECT WorkorderID, PaymentMethodID, CustomerName, PaymentAmount FROM Payments"_t),
             (QStringList{QString::number(order), "1", "Acme Repairs", "25"}));
  }

  // The week's hours of an employee picked in the drop-down (Tab from the tab bar, which has the
  // focus as the window opens), on the time sheet (Ctrl+Tab), after "&Add New Time Sheet";
  // "Enter New Time Sheet" has no letter: Tab to it, Space.
  void timeSheet() {
    zbtest::rows::addEmployee(db, {.name = "Ann Lee"});
    shown(frmEmployees());
    fake().answerMsgBox(platform::vbOK);  // "Time Successfully Updated"
    type({tab, "Ann Lee"_t, Key{Qt::Key_Tab, Qt::ControlModifier}, press("&Add New Time Sheet"), "8"_t, tab, "7.5"_t,
          tab, "8"_t, tab, "6"_t, tab, "4"_t, tab, "2"_t, tab, "1"_t, tab, tab, Key{Qt::Key_Space, {}}});
    QCOMPARE(fake().prompts(), QStringList{"Time Successfully Updated"});
    QCOMPARE(stored("SELECT Mon, Tues, Wed, Thurs, Fri, Sat, Sun FROM EmpsTimeTable"_t),
             (QStringList{"8", "7.5", "8", "6", "4", "2", "1"}));
  }

  // A part found in the picker by its search and picked, its quantity typed, Enter.
  void partsLines() {
    addPeople();
    zbtest::rows::addPart(db, {.id = 4, .name = "Valve", .price = zbtest::dollars(12.5), .stock = 9});
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    start();
    makeCurrent(order);
    shown(frmWorkorderParts());
    type({press("&Load Part List")});
    QVERIFY(QTest::qWaitForWindowActive(frmAddPart().window()));
    type({"Valve"_t, enter, press("&Add Part")});
    QVERIFY(QTest::qWaitForWindowActive(frmWorkorderParts().window()));
    type({"3"_t, enter});
    QCOMPARE(stored("SELECT WorkorderID, PartID, Quantity, UnitPrice FROM \"Workorder Parts\""_t),
             (QStringList{QString::number(order), "4", "3", "12.5"}));
  }

  // An employee found in the picker and picked, the hours typed, the comment after them, "&Add Labor To Order".
  void laborLines() {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    db.execute("UPDATE Employees SET BillingRate = 200000 WHERE EmployeeID = 2"_t);  // $20.00
    start();
    makeCurrent(order);
    shown(frmWorkorderLabor());
    type({press("&Load Employees")});
    QVERIFY(QTest::qWaitForWindowActive(frmAddLabor().window()));
    type({"Bob"_t, enter, press("&Add Labor")});
    QVERIFY(QTest::qWaitForWindowActive(frmWorkorderLabor().window()));
    type({"1.5"_t, tab, tab, tab, selectAll, "Pump seal"_t, press(" &Add Labor To Order")});
    QCOMPARE(stored("SELECT WorkorderID, EmployeeID, BillableHours, BillingRate, Comment FROM \"Workorder Labor\""_t),
             (QStringList{QString::number(order), "2", "1.5", "20", "Pump seal"}));
  }

  // The label window stores nothing: what is typed is the code it draws.
  void labels() {
    shown(frmParts());
    type({press("&Create Bar Code")});
    QVERIFY(QTest::qWaitForWindowActive(frmBar().window()));
    const QImage empty = frmBar().Picture1->image();
    type({"AB-123"_t});
    QCOMPARE(frmBar().Text1->text(), QStringLiteral("AB-123"));
    QVERIFY(frmBar().Picture1->image() != empty);
  }

  static const std::vector<std::pair<const char*, Row>>& windows() {
    static const std::vector<std::pair<const char*, Row>> list = {
        {"categories", &TestTyping::categories},
        {"categories, Enter on Update", &TestTyping::categoriesByEnter},
        {"categories, edited", &TestTyping::categoriesEdit},
        {"customers", &TestTyping::customers},
        {"vendors", &TestTyping::vendors},
        {"company setup", &TestTyping::companySetup},
        {"company setup, edited", &TestTyping::companySetupEdit},
        {"products", &TestTyping::products},
        {"stock receiving", &TestTyping::stockReceiving},
        {"payment methods", &TestTyping::paymentMethods},
        {"employees", &TestTyping::employees},
        {"orders", &TestTyping::orders},
        {"payments", &TestTyping::payments},
        {"employees, the time sheet", &TestTyping::timeSheet},
        {"parts lines", &TestTyping::partsLines},
        {"labour lines", &TestTyping::laborLines},
        {"the label window", &TestTyping::labels},
    };
    return list;
  }

 private slots:
  void typedRowIsStored_data() {
    QTest::addColumn<int>("window");
    for (std::size_t i = 0; i < windows().size(); ++i) QTest::newRow(windows()[i].first) << int(i);
  }
  void typedRowIsStored() {
    QFETCH(int, window);
    (this->*windows()[std::size_t(window)].second)();
  }
};

ZB_TEST_CLASS(TestTyping)
#include "tst_typing.moc"

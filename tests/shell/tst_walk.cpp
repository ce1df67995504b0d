// A new user's first round through the navigation form's own buttons and menus: a customer, a
// product category and a part with stock, an employee, then an order of that customer, which
// the tree and the panel then show, filled with a parts line and a labour line, then a payment
// method and a first payment, which the panel then shows.
#include "inventory/frmCategories.h"
#include "inventory/frmParts.h"
#include "orders/frmAddLabor.h"
#include "orders/frmAddPart.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmEmployees.h"
#include "platform/Paths.h"
#include "records/frmCustomers.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QAction>
#include <QTest>

class TestWalk : public zbtest::ProgramTest {
  Q_OBJECT
  store::Database db;  // the test's own connection (ProgramTest::database())

  vb::Value read(const QString& sql, const store::Params& params = {}) { return db.scalar(sql, params); }

 protected:
  void setUp() override {
    fake().setClockStep(1000);  // the progress boxes' waits end at once
    db = database();
  }


 private slots:
  void aNewUsersFirstOrder() {
    MDIForm1().Show();
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
    forms::frmTree& tree = frmTree();

    // A customer, through "&Open Customers".
    tree.Command1->click();
    QVERIFY(frmCustomers().Visible());
    fake().scriptRnd(0.25);
    frmCustomers().cmdAdd->click();
    frmCustomers().txtCompanyName->setText(QStringLiteral("Walk Hardware"));
    frmCustomers().txtCity->setText(QStringLiteral("Ames"));
    frmCustomers().txtState->setText(QStringLiteral("IA"));
    frmCustomers().txtZip->setText(QStringLiteral("50010"));
    frmCustomers().txtPhone->setText(QStringLiteral("5155550199"));
    frmCustomers().cmdSave->click();
    const vb::Value customer = read(QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName = 'Walk Hardware'"));
    QVERIFY(!customer.isNull());
    QVERIFY(tree.TvwCustomer->NodeByKey(QStringLiteral("N1") + customer.toText()));
    frmCustomers().cmdClose->click();

    // A category, through the menu "Products", "Product Categories".
    tree.menuItem(QStringLiteral("mnuOpenCat"))->trigger();
    QVERIFY(frmCategories().Visible());
    frmCategories().cmdAdd->click();
    frmCategories().txtFields1->setText(QStringLiteral("Valves"));
    frmCategories().cmdUpdate->click();
    const vb::Value category = read(QStringLiteral("SELECT CategoryID FROM Categories WHERE CategoryName = 'Valves'"));
    QVERIFY(!category.isNull());
    frmCategories().cmdClose->click();

    // A part with 12 in stock, through "&Open Products".
    tree.Command4->click();
    QVERIFY(frmParts().Visible());
    fake().scriptRnd(0.5);
    frmParts().cmdAdd->click();
    frmParts().DataCombo1->setBoundText(category.toText());
    frmParts().Text2->setText(QStringLiteral("Brass Valve"));
    frmParts().Text3->setText(QStringLiteral("Half inch"));
    frmParts().Text4->setText(QStringLiteral("$12.50"));
    frmParts().Text5->setText(QStringLiteral("12"));
    frmParts().cmdSave->click();
    QCOMPARE(read(QStringLiteral("SELECT UnitsStock FROM Parts WHERE PartName = 'Brass Valve'")).toLong(), 12);
    QVERIFY(frmParts().Visible());  // opened again by its progress box
    frmParts().cmdClose->click();

    // An employee, through "&Open Employees".
    tree.Command2->click();
    QVERIFY(frmEmployees().Visible());
    frmEmployees().cmdAdd->click();
    frmEmployees().Text2->setText(QStringLiteral("Ann Archer"));
    emit frmEmployees().Text2->editingFinished();
    frmEmployees().cmdSave->click();
    const vb::Value employee = read(QStringLiteral("SELECT EmployeeID FROM Employees WHERE FullName = 'Ann Archer'"));
    QVERIFY(!employee.isNull());
    frmEmployees().cmdClose->click();  // the orders window's employee picker reads the new one

    // An order of the customer, through "&Open Orders".
    tree.Command3->click();
    QVERIFY(frmWorkorders().Visible());
    fake().scriptRnd(0.5);
    frmWorkorders().cmdAdd->click();
    frmWorkorders().dcbCustName->setBoundText(customer.toText());
    frmWorkorders().dcbEmpName->setBoundText(employee.toText());
    QCOMPARE(frmWorkorders().dcbCustName->Text(), QStringLiteral("Walk Hardware"));
    QCOMPARE(frmWorkorders().dcbEmpName->Text(), QStringLiteral("Ann Archer"));
    QTest::keyClicks(frmWorkorders().txtFields[11], QStringLiteral("7.5"));  // the tax rate
    frmWorkorders().cmdSave->click();
    const vb::Value order = read(QStringLiteral("SELECT MAX(WorkorderID) FROM Workorders"));
    QVERIFY(!order.isNull());
    QCOMPARE(read(QStringLiteral("SELECT CustomerID FROM Workorders WHERE WorkorderID = ?"), {order}),
             customer);
    frmWorkorders().cmdClose->click();  // the line windows then take the panel's order

    // The tree holds the order under its customer; a click makes it the panel's order.
    tree.menuItem(QStringLiteral("mnuLoadTree"))->trigger();
    platform::TreeNode* node = tree.TvwCustomer->NodeByKey(QStringLiteral("ID") + order.toText());
    QVERIFY(node);
    QCOMPARE(node->Parent()->Text(), QStringLiteral("Walk Hardware"));
    tree.TvwCustomer->setSelectedItem(node);
    tree.TvwCustomer_NodeClick(node);
    QCOMPARE(tree.txtWorkorderID->text(), order.toText());
    QCOMPARE(tree.lblName->text(), QStringLiteral("  Walk Hardware"));
    QCOMPARE(tree.Label2->text(), order.toText());
    QCOMPARE(tree.Label20->text(), QStringLiteral("Amount Remaining"));

    // Three of the part, through "&Add \\ View Products For Order" and its part picker.
    const vb::Value part = read(QStringLiteral("SELECT PartID FROM Parts WHERE PartName = 'Brass Valve'"));
    tree.Command6->click();
    QVERIFY(frmWorkorderParts().Visible());
    frmWorkorderParts().cmdShowParts->click();
    forms::frmAddPart& partPicker = frmAddPart();
    partPicker.LvwAddPart->setSelectedItem(partPicker.LvwAddPart->FindItem(part.toText(), platform::lvwText));
    partPicker.AddPart->click();
    frmWorkorderParts().Text11->setText(QStringLiteral("3"));
    frmWorkorderParts().cmdAddPart->click();
    QCOMPARE(read(QStringLiteral("SELECT Quantity FROM [Workorder Parts] WHERE WorkorderID = ?"), {order}).toLong(), 3);
    QCOMPARE(read(QStringLiteral("SELECT UnitsStock FROM Parts WHERE PartID = ?"), {part}).toLong(), 9);
    frmWorkorderParts().cmdClose->click();

    // An hour and a half of the employee, through "&Add \\ View Labor For Order" and its picker.
    tree.Command7->click();
    QVERIFY(frmWorkorderLabor().Visible());
    frmWorkorderLabor().ShowEmployees->click();
    forms::frmAddLabor& employeePicker = frmAddLabor();
    employeePicker.LvwAddEmployees->setSelectedItem(
        employeePicker.LvwAddEmployees->FindItem(employee.toText(), platform::lvwText));
    emit employeePicker.LvwAddEmployees->DblClick();
    frmWorkorderLabor().BillableHours->setText(QStringLiteral("1.5"));
    frmWorkorderLabor().AddLabor->click();
    QCOMPARE(read(QStringLiteral("SELECT COUNT(*) FROM [Workorder Labor] WHERE WorkorderID = ? AND EmployeeID = ?"),
                  {order, employee}).toLong(), 1);
    frmWorkorderLabor().Close->click();

    // The panel shows the parts line's amount, still to be paid.
    QCOMPARE(tree.txtWorkorderID->text(), order.toText());
    QCOMPARE(tree.Label20->text(), QStringLiteral("Amount Remaining"));
    QVERIFY(tree.Label7->text().contains(QStringLiteral("37.50")));
    QCOMPARE(tree.Label18->text(), QStringLiteral(" $40.31"));  // with 7.5% tax

    // A payment method, through the menu "Payments", "Payment Methods".
    tree.menuItem(QStringLiteral("mnuPaymentMeth"))->trigger();
    forms::frmPaymentMethod& methods = frmPaymentMethod();
    QVERIFY(methods.Visible());
    QCOMPARE(methods.Label2->text(), QStringLiteral("0 Existing Categories"));
    methods.cmdAdd->click();
    QTest::keyClicks(methods.Text1.get(), QStringLiteral("Cash"));
    methods.cmdUpdate->click();
    QCOMPARE(methods.Label2->text(), QStringLiteral("1 Existing Categories"));
    QCOMPARE(read(QStringLiteral("SELECT COUNT(*) FROM [Payment Methods] WHERE PaymentMethod = 'Cash'")).toLong(), 1);
    methods.cmdClose->click();

    // $20.00 in cash, through " &Open Payments". The amount typed first without the method: its
    // box, and the focus going to the frame and back as the box closes, keep what is typed.
    tree.Command5->click();
    forms::frmPayments& payments = frmPayments();
    QVERIFY(payments.Visible());
    QCOMPARE(payments.Label4->text(), QStringLiteral("  ") + order.toText());
    QCOMPARE(payments.Label10->text(), QStringLiteral(" Remaining >  $40.31"));
    fx->registry().followWindowFocus();
    focusOn(payments.window(), &payments);
    payments.cmdAdd->click();
    QCOMPARE(payments.Text13->text(), QStringLiteral("Walk Hardware"));
    QTest::keyClicks(payments.Text4.get(), QStringLiteral("$20.00"));
    fake().answerMsgBox(platform::vbOK);
    payments.cmdSave->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("You must enter the type of payment and the amount")});
    focusOn(MDIForm1().window(), &frmTree());
    focusOn(payments.window(), &payments);
    QCOMPARE(payments.Text4->text(), QStringLiteral("$20.00"));
    QVERIFY(payments.cmdSave->isEnabled());
    payments.dcbPaymentMeth->setCurrentIndex(payments.dcbPaymentMeth->findText(QStringLiteral("Cash")));
    payments.cmdSave->click();
    QCOMPARE(fake().prompts().size(), 1);
    QCOMPARE(read(QStringLiteral("SELECT COUNT(*) FROM Payments WHERE WorkorderID = ? AND CustomerName = 'Walk Hardware'"),
                  {order}).toLong(), 1);
    QCOMPARE(read(QStringLiteral("SELECT Status FROM Workorders WHERE WorkorderID = ?"), {order}).toLong(), 16);
    QCOMPARE(payments.Label10->text(), QStringLiteral(" Remaining >  $20.31"));
    payments.cmdClose->click();

    // The panel shows the payment and what is still to be paid.
    QCOMPARE(tree.Label8->text(), QStringLiteral(" $20.00"));
    QCOMPARE(tree.Label18->text(), QStringLiteral(" $20.31"));
    QCOMPARE(tree.Label20->text(), QStringLiteral("Amount Remaining"));
    QCOMPARE(tree.PB->Value(), 16);
    QVERIFY(fake().unscripted().isEmpty());
  }
};

ZB_TEST_CLASS(TestWalk)
#include "tst_walk.moc"

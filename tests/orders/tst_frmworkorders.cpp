// The orders window: the current order shown, the browse and edit states, Add, Save, Update and
// Delete with their refusals, and the text import.
#include "OrdersTest.h"
#include "orders/frmPayments.h"
#include "orders/frmProgress.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "records/frmCustProg.h"
#include "store/OrderTotals.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

using zbtest::dollars;
using zbtest::Money;

namespace {
// Colors are compared by their "#rrggbb" name, so a failing QCOMPARE prints readable text and
// alpha plays no part.
QString red() { return QColor(255, 0, 0).name(); }
// Reads the WindowText role, the one the status label's color is checked through in every status
// test below.
QString textColor(QWidget* w) { return w->palette().color(QPalette::WindowText).name(); }
}  // namespace

// Each slot builds its own rows, calls start and then open (or makeCurrent first), and only then
// drives the window. Answers to message boxes, file dialogs and random draws are queued before the
// click that will consume them.
class TestFrmWorkorders : public zbtest::OrdersTest {
  Q_OBJECT

  forms::frmWorkorders& w() { return frmWorkorders(); }

  // Eleven texts in a fixed order: customer, employee, two dates, txtFields[4]
  // (PurchaseOrderNumber), txtFields[10] (SerialNumber), terms, txtFields[11] (SalesTaxRate), then
  // Text1, txtFields8 and Text4. Dates are trimmed so the comparisons do not depend on padding
  // around the picker text.
  QStringList fields() {
    auto& f = w();
    return {f.dcbCustName->Text(), f.dcbEmpName->Text(), f.DTPicker1->text().trimmed(),
            f.DTPicker2->text().trimmed(), f.txtFields[4]->text(), f.txtFields[10]->text(), f.cmbTerms->Text(),
            f.txtFields[11]->text(), f.Text1->toPlainText(), f.txtFields8->toPlainText(), f.Text4->toPlainText()};
  }
  // The blank window: the eight single-line values empty and the three multi-line boxes holding
  // one space each. That space is also what Save stores for an untouched box, as EstimateFooter
  // shows in saveStoresTheOrderAsTyped.
  static QStringList cleared() { return {"", "", "", "", "", "", "", "", " ", " ", " "}; }

  // An order added with both numbers drawn from 0.5, for customer 2 and employee 1.
  void addAndPick() {
    // The one draw Add makes gives 0.5, which fills both the purchase order and tracking boxes
    // with "499999999", as saveStoresTheOrderAsTyped reads back from the row.
    fake().scriptRnd(0.5);
    w().cmdAdd->click();
    // The pickers are set by bound value (the IDs), after Add, because Add empties them.
    w().dcbCustName->setBoundText(QStringLiteral("2"));
    w().dcbEmpName->setBoundText(QStringLiteral("1"));
  }
  // An order of customer 1 made current and shown, then the adding of another begun; gives the first.
  qint64 addOverCurrent() {
    // Customer 1's order stays the current one throughout. The caller gets its key so it can check
    // that the row kept its values after the new order's Save, Cancel or Update.
    addPeople();
    const qint64 current = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    start();
    makeCurrent(current);
    open();
    addAndPick();
    return current;
  }
  // Adding a new order, one file imported into Text1, then another; its refusal answered.
  void importOverEarlier(const QString& earlier, const QString& path, bool refused) {
    // No order is made current, so the only text in Text1 before the second import is the first
    // file's.
    start();
    open();
    fake().scriptRnd(0.5);
    w().cmdAdd->click();
    // Dialog answers are consumed in order: the first click takes earlier, the second takes path.
    fake().answerFileDialog(earlier);
    w().Command1->click();
    fake().answerFileDialog(path);
    // The OK answer is queued only when a refusal box is expected, so an unexpected or missing box
    // shows up in the prompt checks.
    if (refused) fake().answerMsgBox(platform::vbOK);
    w().Command1->click();
  }
  // New keys grow, so the largest key is the order just saved (newOrderAfterDeletingTheLargest
  // checks that they do).
  qint64 lastOrder() { return db.scalar(QStringLiteral("SELECT MAX(WorkorderID) FROM Workorders")).toLong(); }
  qint64 orders() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Workorders")).toLong(); }

 private slots:
  // The window is opened with rows present but no order made current.
  void noCurrentOrder() {
    addPeople();
    start();
    open();
    auto& f = w();
    QCOMPARE(fields(), cleared());
    // With no terms, the placeholder text shows instead of a value.
    QCOMPARE(f.cmbTerms->lineEdit()->placeholderText(), QStringLiteral("Pay Terms"));
    QVERIFY(f.DTPicker1->Value().isNull());
    QCOMPARE(f.Text2->text(), QString());
    // With no order, the caption ends in the space that would precede the order number.
    QCOMPARE(f.Caption(), QStringLiteral("  Orders   Viewing Order "));
    QVERIFY(!f.cmdEdit->isEnabled());
    QCOMPARE(f.lblStat->text(), QStringLiteral(" Pending Order"));
    QCOMPARE(textColor(f.lblStat.get()), red());

    // One OK per click: both refusals raise a box and neither opens a form.
    fake().answerMsgBoxes({platform::vbOK, platform::vbOK});
    f.cmdAddPart->click();
    f.cmdAddLabor->click();
    QCOMPARE(fake().prompts(),
             QStringList({"No workorder to apply products to", "No workorder to apply labor to"}));
    // A refused click plays no sound, while each form that does open plays one
    // (showsTheCurrentOrderAndTheNextOne counts two).
    QVERIFY(fake().sounds().isEmpty());

    // Cancel with no current order: still nothing shown, still nothing to edit.
    f.cmdEdit->setEnabled(true);
    f.cmdEdit->click();
    f.cmdCancel->click();
    QCOMPARE(fields(), cleared());
    QCOMPARE(f.Text2->text(), QString());
  }

  // A column that is Null in the next order shows empty, not the previous order's value.
  void showsTheCurrentOrderAndTheNextOne() {
    addPeople();
    // A rate of 7.25 is shown with one decimal, as "7.3". updateWritesTheRateOnlyWhenTyped checks
    // that the row still holds 7.25.
    const qint64 a = addOrder(1, 2, QStringLiteral("30 Days"), 7.25);
    // Order b has no employee, terms, rate or received date. The other columns take addOrder's
    // defaults, so the PO, serial and text boxes match order a's.
    const qint64 b = addOrder(2, vb::Value::Null(), vb::Value::Null(), vb::Value::Null(), vb::Value::Null());
    start();
    makeCurrent(a);
    open();
    auto& f = w();
    QCOMPARE(fields(), QStringList({"Acme Repairs", "Bob Baker", "7/4/2024", "7/11/2024", "PO-7", "SN-7", "30 Days",
                                    "7.3", "Warranty", "Header", "Footer"}));
    QCOMPARE(f.dcbCustName->BoundText(), QStringLiteral("1"));
    // The third picker is outside fields(), so its value is checked on its own: 2024-07-20 for
    // this order.
    QCOMPARE(f.DTPicker3->Value().toDate().date(), QDate(2024, 7, 20));
    // Text2 shows the key after one leading space. It is empty whenever no order is shown.
    QCOMPARE(f.Text2->text(), QStringLiteral(" %1").arg(a));
    QCOMPARE(f.Caption(), QStringLiteral("  Orders   Viewing Order  %1").arg(a));
    QVERIFY(f.cmdEdit->isEnabled());
    // The sound count is taken here so the check below counts only the two forms opened.
    const auto sounds = fake().sounds().size();
    f.cmdAddPart->click();
    f.cmdAddLabor->click();
    QVERIFY(frmWorkorderParts().Visible());
    QVERIFY(frmWorkorderLabor().Visible());
    QCOMPARE(fake().sounds().size(), sounds + 2);
    // Both forms are unloaded so they cannot affect the second half of the test.
    frmWorkorderParts().Unload();
    frmWorkorderLabor().Unload();

    // The change of current order reaches the window only through comeBack, its re-activation.
    makeCurrent(b);
    comeBack();
    QCOMPARE(fields(), QStringList({"Bolt & Co", "", "", "7/11/2024", "PO-7", "SN-7", "", "", "Warranty", "Header",
                                    "Footer"}));
    // A Null column leaves the picker's value null as well, not only its text blank: order a's
    // 7/4/2024 must not remain.
    QVERIFY(f.DTPicker1->Value().isNull());
    QCOMPARE(f.Text2->text(), QStringLiteral(" %1").arg(b));
  }

  // The status is what the navigation form showed when the window loaded.
  void statusOfTheOrderAtLoad_data() {
    // Money(-1) means no payment row is added; 20 leaves the order partly paid and 55 covers it,
    // going by the rows' names and statuses.
    QTest::addColumn<Money>("paid");  // -1: no payment
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("color");
    QTest::newRow("no payments") << Money(-1) << " Pending Order" << QColor(255, 0, 0);
    QTest::newRow("partly paid") << dollars(20) << " Active Order" << QColor(0, 255, 0);
    QTest::newRow("paid up") << dollars(55) << " Order Complete" << QColor(255, 255, 0);
  }
  void statusOfTheOrderAtLoad() {
    QFETCH(Money, paid);
    QFETCH(QString, status);
    QFETCH(QColor, color);
    // Builds an order with lines and the given payment (none at -1) and shows it.
    // taxRateTheTotalsCannotUse uses the key it returns.
    showOrderWithLines(paid);
    QCOMPARE(w().lblStat->text(), status);
    QCOMPARE(w().lblStat->palette().color(QPalette::WindowText), color);
  }

  // The status is the shown order's, read from the file: whether the window was loaded hidden
  // before the order was picked (by the customers' progress box, as a customer's Save runs it),
  // or showed another order before.
  void statusOfTheOrderShown_data() {
    QTest::addColumn<bool>("loadedHidden");
    QTest::addColumn<Money>("firstPaid");  // the order shown before; -1: no payment, -2: none shown
    QTest::addColumn<Money>("paid");       // the order shown
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("color");
    const QColor pending(255, 0, 0), active(0, 255, 0), complete(255, 255, 0);
    QTest::newRow("loaded hidden, partly paid") << true << Money(-2) << dollars(20) << " Active Order" << active;
    QTest::newRow("loaded hidden, paid up") << true << Money(-2) << dollars(55) << " Order Complete" << complete;
    QTest::newRow("after a partly paid order, none paid")
        << false << dollars(20) << Money(-1) << " Pending Order" << pending;
    QTest::newRow("after a paid-up order, partly paid")
        << false << dollars(55) << dollars(20) << " Active Order" << active;
    QTest::newRow("after an unpaid order, paid up") << false << Money(-1) << dollars(55) << " Order Complete" << complete;
  }
  void statusOfTheOrderShown() {
    QFETCH(bool, loadedHidden);
    QFETCH(Money, firstPaid);
    QFETCH(Money, paid);
    QFETCH(QString, status);
    QFETCH(QColor, color);
    addPeople();
    // Each order has customer 1, employee 1, rate 10 and lines. A payment row is added only for
    // amounts of zero or more, so -1 leaves the order unpaid.
    const auto orderPaid = [&](Money amount) {
      const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
      addLines(order);
      if (amount >= 0) addPayment(order, amount);
      return order;
    };
    const qint64 first = firstPaid == Money(-2) ? 0 : orderPaid(firstPaid);
    const qint64 shown = orderPaid(paid);
    start();
    if (loadedHidden) {
      // Showing the customers' progress box loads the orders window without showing it, which the
      // next two checks confirm.
      frmCustProg().Show();
      QVERIFY(w().isLoaded());
      QVERIFY(!w().Visible());
    }
    if (first) {
      makeCurrent(first);
      open();
    }
    makeCurrent(shown);
    // If the window already showed the first order, only re-activation re-reads; otherwise open
    // shows it for the first time.
    if (first) comeBack();
    else open();
    // The key checks that the shown order is the second one before its status is compared.
    QCOMPARE(w().Text2->text(), QStringLiteral(" %1").arg(shown));
    QCOMPARE(w().lblStat->text(), status);
    QCOMPARE(w().lblStat->palette().color(QPalette::WindowText), color);
  }

  // A customer renamed by another program shows by its new name once the window's "&Requery" or
  // the frame's "Refresh Tree" ran: the picker is read again.
  void refreshReadsTheCustomerPicker_data() {
    // The three ways the picker can be re-read: the window's button, the tree's menu item and the
    // frame toolbar's handler given the button's caption.
    QTest::addColumn<QString>("command");
    QTest::newRow("Requery") << "Requery";
    QTest::newRow("Refresh Tree") << "Refresh Tree";
    QTest::newRow("the frame's Refresh") << "Refresh";
  }
  void refreshReadsTheCustomerPicker() {
    QFETCH(QString, command);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    start();
    makeCurrent(order);
    open();
    QCOMPARE(w().dcbCustName->Text(), QStringLiteral("Acme Repairs"));
    // The rename is written straight to the table, so the window learns of it only through the
    // refresh under test.
    exec(QStringLiteral("UPDATE Customers SET CompanyName = 'Acme Renamed' WHERE CustomerID = 1"));
    if (command == QLatin1String("Requery")) w().cmdRefresh->click();
    else if (command == QLatin1String("Refresh")) MDIForm1().Toolbar1_ButtonClick(command);
    else frmTree().menuItem(QStringLiteral("mnuLoadTree"))->trigger();
    QCOMPARE(w().dcbCustName->Text(), QStringLiteral("Acme Renamed"));
    // The old name must be gone from the list itself, not only from the box's text.
    QCOMPARE(w().dcbCustName->findText(QStringLiteral("Acme Repairs")), -1);
    // Re-activation after the refresh keeps the new name and the same bound customer.
    comeBack();
    QCOMPARE(w().dcbCustName->Text(), QStringLiteral("Acme Renamed"));
    QCOMPARE(w().dcbCustName->BoundText(), QStringLiteral("1"));
  }

  void addDrawsOneNumberForBoth() {
    addPeople();
    start();
    open();
    // A single draw of 0.123456789 yields "123456788" in both boxes, and the random generator is
    // seeded only once.
    fake().scriptRnd(0.123456789);
    auto& f = w();
    // The status is set first so the check below shows that Add empties it.
    f.lblStat->setText(QStringLiteral(" Pending Order"));
    f.cmdAdd->click();
    QCOMPARE(f.mode, QStringLiteral("ADD"));
    QCOMPARE(fake().randomizeCount(), 1);
    QCOMPARE(f.txtFields[4]->text(), QStringLiteral("123456788"));
    QCOMPARE(f.txtFields[10]->text(), QStringLiteral("123456788"));
    QVERIFY(f.txtFields[4]->isReadOnly());
    QVERIFY(f.txtFields[10]->isReadOnly());
    QVERIFY(!f.txtFields[11]->isReadOnly());
    QVERIFY(!f.dcbCustName->Locked());
    // All three dates are set to 2024-03-15, the value Save stores as text in
    // saveStoresTheOrderAsTyped.
    for (platform::DatePicker* p : {f.DTPicker1.get(), f.DTPicker2.get(), f.DTPicker3.get()})
      QCOMPARE(p->Value().toDate().date(), QDate(2024, 3, 15));
    QCOMPARE(f.lblStat->text(), QString());
    // In the add state Save and Cancel replace Add, Update stays hidden, part lines cannot be
    // added yet, and imports are allowed.
    QVERIFY(f.cmdSave->isVisible());
    QVERIFY(!f.cmdUpdate->isVisible());
    QVERIFY(f.cmdCancel->isVisible());
    QVERIFY(!f.cmdAdd->isVisible());
    QVERIFY(!f.cmdAddPart->isEnabled());
    QVERIFY(f.Command1->isEnabled());
  }

  void requiredBoxes_data() {
    QTest::addColumn<int>("blank");  // 0 customer, 1 employee, 2 purchase order, 3 tracking
    QTest::addColumn<QString>("title");
    QTest::newRow("customer") << 0 << "Customer Name";
    QTest::newRow("employee") << 1 << "Employee Name";
    QTest::newRow("purchase order") << 2 << "PONumber";
    QTest::newRow("tracking") << 3 << "Tracking Number";
  }
  void requiredBoxes() {
    QFETCH(int, blank);
    QFETCH(QString, title);
    addPeople();
    start();
    open();
    addAndPick();
    auto& f = w();
    // A valid rate is set so that the only fault is the blanked box.
    f.txtFields[11]->setText(QStringLiteral("7"));
    QWidget* box[] = {f.dcbCustName.get(), f.dcbEmpName.get(), f.txtFields[4], f.txtFields[10]};
    // The pickers are emptied through their own setText; the two text boxes are QLineEdits.
    if (auto* combo = qobject_cast<platform::DataCombo*>(box[blank])) combo->setText(QString());
    else static_cast<QLineEdit*>(box[blank])->setText(QString());
    fake().answerMsgBox(platform::vbOK);
    f.cmdSave->click();
    QCOMPARE(fake().msgBoxes().size(), 1);
    // The prompt is the box's title followed by " must not be blank.", and the title is the
    // field's own name, "PONumber" for the purchase order.
    QCOMPARE(fake().msgBoxes()[0].prompt, title + " must not be blank.");
    QCOMPARE(fake().msgBoxes()[0].title, title);
    QCOMPARE(fake().msgBoxes()[0].buttons, platform::vbExclamation);
    QCOMPARE(orders(), qint64(0));
    // After a refusal the window stays in the add state and Save can be tried again.
    QVERIFY(f.cmdSave->isVisible());
  }

  // A rate that is no number, or a customer or employee that is not there, stores nothing.
  void refusedValues_data() {
    QTest::addColumn<QString>("rate");
    // Typed into the picker as text, "999" matches no customer row.
    QTest::addColumn<QString>("customer");  // set by code; empty: the picked one
    QTest::addColumn<bool>("deleteEmployee");
    QTest::newRow("empty rate") << "" << "" << false;
    QTest::newRow("rate no number") << "seven" << "" << false;
    QTest::newRow("customer no row") << "7" << "999" << false;
    QTest::newRow("employee deleted since") << "7" << "" << true;
  }
  void refusedValues() {
    QFETCH(QString, rate);
    QFETCH(QString, customer);
    QFETCH(bool, deleteEmployee);
    addPeople();
    start();
    open();
    addAndPick();
    auto& f = w();
    f.txtFields[11]->setText(rate);
    if (!customer.isEmpty()) f.dcbCustName->setText(customer);
    // The employee is removed from the table after it was picked, so only the check made during
    // Save can catch it.
    if (deleteEmployee) exec(QStringLiteral("DELETE FROM Employees WHERE EmployeeID = 1"));
    fake().answerMsgBox(platform::vbOK);
    f.cmdSave->click();
    // Each refusal here gets the same generic OK-only box rather than a box naming the field.
    QCOMPARE(fake().prompts(), QStringList{"All fields marked with the red asterisk are required"});
    QCOMPARE(fake().msgBoxes()[0].buttons, platform::vbOKOnly);
    QCOMPARE(orders(), qint64(0));
    QVERIFY(f.cmdSave->isVisible());
    // The refused rate is left in its box as typed.
    QCOMPARE(f.txtFields[11]->text(), rate);
  }

  void saveStoresTheOrderAsTyped() {
    addPeople();
    const qint64 current = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    addLines(current);
    start();
    makeCurrent(current);
    open();
    addAndPick();
    auto& f = w();
    // SQL-shaped text and quotes are stored character for character. The order count of 2 below
    // also shows no other row was touched.
    const QString sql = QStringLiteral("'); DELETE FROM Workorders; --");
    f.cmbTerms->setText(QStringLiteral("Net 15 'firm'"));
    QTest::keyClicks(f.txtFields[11], QStringLiteral("7.25"));
    f.Text1->setPlainText(QStringLiteral("It's \"guaranteed\"\nfor a year"));
    f.txtFields8->setPlainText(sql);
    f.cmdSave->click();

    const qint64 key = lastOrder();
    QCOMPARE(key, current + 1);
    QCOMPARE(cell(key, "CustomerID"), vb::Value(qint64(2)));
    QCOMPARE(cell(key, "EmployeeID"), vb::Value(qint64(1)));
    // SQLite's typeof shows the keys stored as integers and the rate as a real, not as text.
    QCOMPARE(cell(key, "typeof(CustomerID) || typeof(SalesTaxRate)").toText(), QStringLiteral("integerreal"));
    for (const char* date : {"DateReceived", "DateRequired", "DateFinished"})
      QCOMPARE(cell(key, QStringLiteral("CAST(%1 AS TEXT)").arg(date)).toText(), QStringLiteral("2024-03-15"));
    QCOMPARE(cell(key, "PurchaseOrderNumber").toText(), QStringLiteral("499999999"));
    QCOMPARE(cell(key, "SerialNumber").toText(), QStringLiteral("499999999"));
    QCOMPARE(cell(key, "PaymentTerms").toText(), QStringLiteral("Net 15 'firm'"));
    QCOMPARE(cell(key, "SalesTaxRate").toDouble(), 7.25);
    QCOMPARE(cell(key, "ProblemDescription").toText(), QStringLiteral("It's \"guaranteed\"\nfor a year"));
    QCOMPARE(cell(key, "MakeAndModel").toText(), sql);
    // EstimateFooter was never typed into, so it holds the single space a blank multi-line box
    // has.
    QCOMPARE(cell(key, "EstimateFooter").toText(), QStringLiteral(" "));  // untouched
    QVERIFY(cell(key, "Status").isNull());
    QCOMPARE(orders(), qint64(2));

    // Listed under its customer; the current order and its row stay.
    platform::TreeNode* node = frmTree().TvwCustomer->NodeByKey(QStringLiteral("ID%1").arg(key));
    QVERIFY(node);
    QCOMPARE(node->Parent()->Key(), QStringLiteral("N12"));
    // Saving adds a row but does not change the tree's current order or its selected list row.
    QCOMPARE(frmTree().txtWorkorderID->text(), QString::number(current));
    QCOMPARE(frmTree().LvwOrders->selectedOrRaise().Text(), QString::number(current));
    QVERIFY(!frmProgress().isLoaded());  // the box counted and closed
    QVERIFY(f.cmdAdd->isVisible());
    QVERIFY(f.txtFields[11]->isReadOnly());
    // The window shows the current order again, as its activation would.
    QCOMPARE(f.Text2->text(), QStringLiteral(" %1").arg(current));
    // 10.0 is shown with one decimal as "10.0", the current order's rate.
    QCOMPARE(f.txtFields[11]->text(), QStringLiteral("10.0"));
  }

  // Edit right after a save edits the order shown: the one loaded before Add keeps its values.
  void editAfterSaveKeepsTheCurrentOrder() {
    // After Save the window shows the current order again. Edit followed by Update with no typing
    // then writes that order's own values back, and the new order keeps the ones it was saved
    // with.
    const qint64 current = addOverCurrent();
    auto& f = w();
    f.txtFields[11]->setText(QStringLiteral("5"));
    f.cmdSave->click();
    const qint64 added = lastOrder();
    QVERIFY(f.cmdEdit->isEnabled());
    f.cmdEdit->click();
    f.cmdUpdate->click();
    QCOMPARE(cell(current, "CustomerID").toLong(), qint64(1));
    QCOMPARE(cell(current, "PurchaseOrderNumber").toText(), QStringLiteral("PO-7"));
    QCOMPARE(cell(current, "SerialNumber").toText(), QStringLiteral("SN-7"));
    QCOMPARE(cell(current, "SalesTaxRate").toDouble(), 10.0);
    QCOMPARE(cell(added, "CustomerID").toLong(), qint64(2));
    QCOMPARE(cell(added, "PurchaseOrderNumber").toText(), QStringLiteral("499999999"));
  }

  // The current order removed elsewhere: once the window has looked for it again, Edit is off.
  void editFollowsTheOrderShown_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("Save") << true;
    QTest::newRow("Cancel") << false;
  }
  void editFollowsTheOrderShown() {
    QFETCH(bool, save);
    const qint64 current = addOverCurrent();
    // The row is removed behind the window's back while it is in the add state.
    exec(QStringLiteral("DELETE FROM Workorders WHERE WorkorderID = ?"), {current});
    w().txtFields[11]->setText(QStringLiteral("5"));
    (save ? w().cmdSave : w().cmdCancel)->click();
    // Save still stores the new order (one row), while Cancel leaves none.
    QCOMPARE(orders(), qint64(save ? 1 : 0));
    // Either way the window looks for the current order again, finds nothing, and shows no key and
    // no Edit.
    QCOMPARE(w().Text2->text(), QString());
    QVERIFY(!w().cmdEdit->isEnabled());
  }

  // Update writes only the order shown: with the boxes cleared by Add, the row loaded before is refused.
  void updateRefusesARowNotShown() {
    const qint64 current = addOverCurrent();
    // Add emptied Text2, so no order is shown.
    QCOMPARE(w().Text2->text(), QString());
    fake().answerMsgBox(platform::vbOK);
    // The handler is called directly because Update is hidden in the add state.
    w().cmdUpdate_Click();
    QCOMPARE(fake().prompts(), QStringList{"All fields marked with the red asterisk are required"});
    // The earlier row keeps customer 1 and "PO-7" even though it was the one loaded before Add.
    QCOMPARE(cell(current, "CustomerID").toLong(), qint64(1));
    QCOMPARE(cell(current, "PurchaseOrderNumber").toText(), QStringLiteral("PO-7"));
    QCOMPARE(orders(), qint64(1));
  }

  // A shown "7.3" never replaces a stored 7.25; a typed rate is written as typed.
  void updateWritesTheRateOnlyWhenTyped() {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 7.25);
    start();
    makeCurrent(order);
    open();
    auto& f = w();
    // In the edit state Update replaces Save and the purchase order box can be written.
    f.cmdEdit->click();
    QCOMPARE(f.mode, QStringLiteral("EDIT"));
    QVERIFY(f.cmdUpdate->isVisible());
    QVERIFY(!f.cmdSave->isVisible());
    QVERIFY(!f.txtFields[4]->isReadOnly());
    f.cmbTerms->setText(QStringLiteral("60 Days"));
    f.txtFields[4]->setText(QStringLiteral("PO-8 'b'"));
    f.dcbEmpName->setBoundText(QStringLiteral("2"));
    f.cmdUpdate->click();
    // The rate box still shows "7.3" but was not typed into, so 7.25 stays stored while the other
    // edits are written.
    QCOMPARE(cell(order, "SalesTaxRate").toDouble(), 7.25);
    QCOMPARE(cell(order, "PaymentTerms").toText(), QStringLiteral("60 Days"));
    QCOMPARE(cell(order, "PurchaseOrderNumber").toText(), QStringLiteral("PO-8 'b'"));
    QCOMPARE(cell(order, "EmployeeID").toLong(), qint64(2));
    // The received date is written back unchanged, as 2024-07-04.
    QCOMPARE(cell(order, "CAST(DateReceived AS TEXT)").toText(), QStringLiteral("2024-07-04"));
    QVERIFY(f.cmdEdit->isVisible());

    comeBack();
    QCOMPARE(f.txtFields[11]->text(), QStringLiteral("7.3"));
    f.cmdEdit->click();
    // The box is cleared first so the typed text is all it holds.
    f.txtFields[11]->clear();
    QTest::keyClicks(f.txtFields[11], QStringLiteral("8.125"));
    f.cmdUpdate->click();
    QCOMPARE(cell(order, "SalesTaxRate").toDouble(), 8.125);

    // A typed rate that is no number: nothing is written, the edit state stays.
    comeBack();
    f.cmdEdit->click();
    // The keys are appended to the shown "7.3", giving "7.3x", which is no number.
    QTest::keyClicks(f.txtFields[11], QStringLiteral("x"));
    f.cmbTerms->setText(QStringLiteral("90 Days"));
    fake().answerMsgBox(platform::vbOK);
    f.cmdUpdate->click();
    QCOMPARE(fake().prompts(), QStringList{"All fields marked with the red asterisk are required"});
    // The whole update is refused, so the terms changed alongside are not written either.
    QCOMPARE(cell(order, "PaymentTerms").toText(), QStringLiteral("60 Days"));
    QVERIFY(f.cmdUpdate->isVisible());
    // Cancel re-shows the stored "60 Days" and returns to the browse state.
    f.cmdCancel->click();
    QCOMPARE(f.cmbTerms->Text(), QStringLiteral("60 Days"));
    QVERIFY(f.cmdAdd->isVisible());
  }

  // A rate the order's totals cannot use, 9,223,372 % or more in size, is refused at its box by
  // Save and Update alike, and nothing is stored; just below it the totals still give a tax.
  void taxRateTheTotalsCannotUse_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("refused");
    // Each case runs through both Save and Update.
    for (const bool save : {true, false}) {
      const QString command = save ? QStringLiteral("save, ") : QStringLiteral("update, ");
      // The bound itself is refused, as are 1e7 in exponent form and the negative bound. Only the
      // value just under the bound is taken.
      QTest::newRow(qPrintable(command + "the bound")) << save << "9223372" << true;
      QTest::newRow(qPrintable(command + "1e7")) << save << "1e7" << true;
      QTest::newRow(qPrintable(command + "the bound below zero")) << save << "-9223372" << true;
      QTest::newRow(qPrintable(command + "just below the bound")) << save << "9223371.9999" << false;
    }
  }
  void taxRateTheTotalsCannotUse() {
    QFETCH(bool, save);
    QFETCH(QString, rate);
    QFETCH(bool, refused);
    // The order has lines, no payment and a stored rate of 10, which the refused cases check is
    // still there.
    const qint64 current = showOrderWithLines(-1);
    auto& f = w();
    if (save) addAndPick();
    else f.cmdEdit->click();
    // Cleared so the box holds exactly the row's rate after typing.
    f.txtFields[11]->clear();
    QTest::keyClicks(f.txtFields[11], rate);
    if (refused) fake().answerMsgBox(platform::vbOK);
    (save ? f.cmdSave : f.cmdUpdate)->click();
    // Save writes a new row, current + 1; Update writes current.
    const qint64 written = save ? current + 1 : current;
    if (refused) {
      // The box has an exclamation icon with OK only, and focus goes back to the rate box with its
      // text kept.
      QCOMPARE(fake().prompts(), QStringList{"SalesTaxRate is too large."});
      QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbExclamation | platform::vbOKOnly));
      QCOMPARE(f.window()->focusWidget(), f.txtFields[11]);
      QCOMPARE(f.txtFields[11]->text(), rate);
      QCOMPARE(orders(), qint64(1));
      QCOMPARE(cell(current, "SalesTaxRate").toDouble(), 10.0);
      QVERIFY((save ? f.cmdSave : f.cmdUpdate)->isVisible());
    } else {
      QVERIFY(fake().prompts().isEmpty());
      QCOMPARE(cell(written, "SalesTaxRate").toDouble(), rate.toDouble());
    }
    // The bound is the totals' own: at a refused rate they give no tax, at a taken one they do.
    exec(QStringLiteral("UPDATE Workorders SET SalesTaxRate = ? WHERE WorkorderID = ?"), {rate.toDouble(), current});
    const store::Result tax = store::orders::tax(db, current);
    // A refused rate makes Total and Grand Total null; a taken one gives both a value.
    QCOMPARE(tax.value(0, QStringLiteral("Total")).isNull(), refused);
    QCOMPARE(tax.value(0, QStringLiteral("Grand Total")).isNull(), refused);
  }

  // An order with no date keeps none through an update.
  void updateKeepsANullDate() {
    addPeople();
    // The fifth argument is the received date, made Null here.
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 7.0, vb::Value::Null());
    start();
    makeCurrent(order);
    open();
    w().cmdEdit->click();
    w().cmdUpdate->click();
    QVERIFY(cell(order, "DateReceived").isNull());
    // The required date, not given to addOrder, keeps its 2024-07-11.
    QCOMPARE(cell(order, "CAST(DateRequired AS TEXT)").toText(), QStringLiteral("2024-07-11"));
  }

  void deleteWithNoOrder() {
    start();
    open();
    fake().answerMsgBox(platform::vbOK);
    // With no order there is no confirmation, only the one message.
    w().cmdDelete->click();
    QCOMPARE(fake().prompts(), QStringList{"There are no orders to remove"});
  }

  void deleteAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(platform::vbNo);
    QTest::newRow("Yes") << int(platform::vbYes);
  }
  void deleteAsksFirst() {
    QFETCH(int, answer);
    const qint64 order = showOrderWithLines(dollars(20));
    // Tree and payment captions are captured before the delete so the No case can check they are
    // untouched.
    const QString remaining = frmTree().Label18->text();
    // Fills the payments window's captions with this order's figures, so a reset to the bare
    // caption can be seen.
    frmPayments().ShowTotals();  // the payments window's captions with the order's figures
    const QString totalCaption = frmPayments().Label7->text();
    QVERIFY(totalCaption != QStringLiteral(" Total Amount > "));
    QStringList statusWhileCounting;
    // Records the status label each time events are processed while the progress box is loaded,
    // that is, while the delete's counting runs.
    fake().onDoEvents([&] {
      if (frmProgress().isLoaded()) statusWhileCounting << w().lblStat->text();
    });
    fake().answerMsgBox(answer);
    w().cmdDelete->click();
    QCOMPARE(fake().msgBoxes().size(), 1);
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Confirm"));
    QCOMPARE(fake().msgBoxes()[0].buttons, platform::vbYesNo);
    // The prompt's ending is compared as shown, including the space before the question mark.
    QVERIFY(fake().msgBoxes()[0].prompt.endsWith(QStringLiteral("Are you sure you want to Remove ? This Order")));
    auto& t = frmTree();
    if (answer == platform::vbNo) {
      QCOMPARE(count(QStringLiteral("Workorders"), order), qint64(1));
      QCOMPARE(w().Text2->text(), QStringLiteral(" %1").arg(order));
      QVERIFY(w().cmdEdit->isEnabled());
      QCOMPARE(t.Label18->text(), remaining);
      QCOMPARE(t.txtWorkorderID->text(), QString::number(order));
      QCOMPARE(frmPayments().Label7->text(), totalCaption);
      return;
    }
    // Only the Workorders row goes; its part, labor and payment rows stay, one of each.
    QCOMPARE(count(QStringLiteral("Workorders"), order), qint64(0));
    QCOMPARE(count(QStringLiteral("[Workorder Parts]"), order), qint64(1));
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(1));
    QCOMPARE(count(QStringLiteral("Payments"), order), qint64(1));
    QCOMPARE(fields(), cleared());
    QCOMPARE(w().Text2->text(), QString());
    QVERIFY(!w().cmdEdit->isEnabled());
    // Emptied by the delete; once the box has gone, the window's activation shows the status
    // again: that of no order.
    statusWhileCounting.removeDuplicates();
    QCOMPARE(statusWhileCounting, QStringList{QString()});
    QCOMPARE(w().lblStat->text(), QStringLiteral(" Pending Order"));
    // Every listed tree label is emptied.
    for (QLabel* l : {t.Label2.get(), t.Label24.get(), t.lblName.get(), t.Label7.get(), t.Label8.get(),
                      t.Label10.get(), t.Label17.get(), t.Label18.get()})
      QCOMPARE(l->text(), QString());
    // Both payment captions fall back to their bare text with no figures.
    QCOMPARE(frmPayments().Label7->text(), QStringLiteral(" Total Amount > "));
    QCOMPARE(frmPayments().Label10->text(), QStringLiteral(" Remaining > "));
    // The tree's order box shows "(Null)" and the order's node is removed.
    QCOMPARE(t.txtWorkorderID->text(), QStringLiteral("(Null)"));
    QVERIFY(!t.TvwCustomer->NodeByKey(QStringLiteral("ID%1").arg(order)));
  }

  // The key of a deleted order never comes back: a new order has no lines or payments.
  void newOrderAfterDeletingTheLargest() {
    addPeople();
    addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 largest = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    // The lines and payment stay in their tables after the delete, so a reused key would inherit
    // them.
    addLines(largest);
    addPayment(largest, dollars(5));
    start();
    makeCurrent(largest);
    open();
    fake().answerMsgBox(platform::vbYes);
    w().cmdDelete->click();
    addAndPick();
    w().txtFields[11]->setText(QStringLiteral("5"));
    w().cmdSave->click();
    const qint64 key = lastOrder();
    // The new key is above the deleted one, and none of the three tables lists it.
    QVERIFY(key > largest);
    for (const char* table : {"[Workorder Parts]", "[Workorder Labor]", "Payments"})
      QCOMPARE(count(QString::fromLatin1(table), key), qint64(0));
  }

  // Refused by the database, or removed elsewhere since it was shown (no row deleted).
  void deleteThatFailsBlanksNothing_data() {
    QTest::addColumn<bool>("removedElsewhere");
    QTest::addColumn<QString>("description");
    // "kept" is the trigger's abort text, which the failure message must carry; a vanished row
    // gives "This order no longer exists" instead.
    QTest::newRow("refused") << false << QStringLiteral("kept");
    QTest::newRow("removed elsewhere") << true << QStringLiteral("This order no longer exists");
  }
  void deleteThatFailsBlanksNothing() {
    QFETCH(bool, removedElsewhere);
    QFETCH(QString, description);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    if (!removedElsewhere)
      exec(QStringLiteral("CREATE TRIGGER KeepOrders BEFORE DELETE ON Workorders BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    start();
    makeCurrent(order);
    open();
    if (removedElsewhere) exec(QStringLiteral("DELETE FROM Workorders WHERE WorkorderID = ?"), {order});
    const QString name = frmTree().lblName->text();
    // Yes confirms the delete; OK closes the failure box that follows.
    fake().answerMsgBoxes({platform::vbYes, platform::vbOK});
    w().cmdDelete->click();
    QCOMPARE(fake().msgBoxes().size(), 2);
    QVERIFY(fake().msgBoxes()[1].prompt.startsWith(QStringLiteral("Order not deleted: ")));
    QVERIFY(fake().msgBoxes()[1].prompt.contains(description));
    QCOMPARE(count(QStringLiteral("Workorders"), order), qint64(removedElsewhere ? 0 : 1));
    // On failure nothing is blanked: the window, the tree's name label and its order box still
    // show the order.
    QCOMPARE(w().Text2->text(), QStringLiteral(" %1").arg(order));
    QCOMPARE(w().dcbCustName->Text(), QStringLiteral("Acme Repairs"));
    QCOMPARE(frmTree().lblName->text(), name);
    QCOMPARE(frmTree().txtWorkorderID->text(), QString::number(order));
  }

  // The two pickers take no typed text; a combo of the same kind elsewhere does.
  void pickersTakeNoTypedText() {
    addPeople();
    start();
    open();
    addAndPick();
    // Typed keys leave the picked "Bolt & Co" (customer 2) as it was.
    QTest::keyClicks(w().dcbCustName.get(), QStringLiteral("zz"));
    QCOMPARE(w().dcbCustName->Text(), QStringLiteral("Bolt & Co"));
    // Arrow keys still move through the list: up from customer 2 reaches Acme Repairs, bound to 1.
    QTest::keyClick(w().dcbCustName.get(), Qt::Key_Up);
    QCOMPARE(w().dcbCustName->Text(), QStringLiteral("Acme Repairs"));
    QCOMPARE(w().dcbCustName->BoundText(), QStringLiteral("1"));
    // A fresh DataCombo takes typed text, so the refusal comes from how the window sets up its
    // pickers.
    platform::DataCombo other;
    other.show();
    QTest::keyClicks(&other, QStringLiteral("zz"));
    QCOMPARE(other.Text(), QStringLiteral("zz"));
    // The terms combo takes free text.
    QTest::keyClicks(w().cmbTerms.get(), QStringLiteral("Net 5"));
    QCOMPARE(w().cmbTerms->Text(), QStringLiteral("Net 5"));
  }

  void closingInTheEditStateSavesNothing() {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    start();
    makeCurrent(order);
    open();
    w().cmdEdit->click();
    // This change is made in the edit state and is never written.
    w().cmbTerms->setText(QStringLiteral("90 Days"));
    // Customer 3 is added straight to the table. The N13 node after Close shows that the tree has
    // been re-read.
    zbtest::rows::addCustomer(db, {.id = 3, .company = "Crane"});
    w().cmdClose->click();
    QVERIFY(!w().isLoaded());
    // Close unloads the window and closes its order recordset.
    QVERIFY(w().rsOrder.isOpen() == false);
    QCOMPARE(cell(order, "PaymentTerms").toText(), QStringLiteral("30 Days"));
    QVERIFY(frmTree().TvwCustomer->NodeByKey(QStringLiteral("N13")));
    QCOMPARE(fake().sounds().size(), 2);  // the tree's click and Close
  }

  // "&Save", "&Cancel" and "&Update" take the places of "&Add", "&Delete" and "&Requery"; no other
  // button moves.
  void buttonsKeepTheirPlaces_data() {
    QTest::addColumn<bool>("adding");
    QTest::newRow("adding") << true;
    QTest::newRow("editing") << false;
  }
  void buttonsKeepTheirPlaces() {
    QFETCH(bool, adding);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    start();
    makeCurrent(order);
    open();
    auto& f = w();
    const auto places = [&] {
      // The layout is activated so the geometries reflect the buttons' current visibility before
      // they are read.
      f.window()->layout()->activate();
      QList<QRect> r;
      for (QPushButton* b : {f.cmdAdd.get(), f.cmdDelete.get(), f.cmdRefresh.get(), f.cmdEdit.get(),
                             f.cmdAddPart.get(), f.cmdAddLabor.get(), f.cmdClose.get()})
        r << b->geometry();
      return r;
    };
    // Positions in the browse state: Add, Delete, Requery, Edit, the two line buttons and Close.
    const QList<QRect> browse = places();
    if (adding) {
      fake().scriptRnd(0.5);
      f.cmdAdd->click();
    } else {
      f.cmdEdit->click();
    }
    QCOMPARE(places(), browse);
    QPushButton* shown = adding ? f.cmdSave.get() : f.cmdUpdate.get();
    QVERIFY(shown->isVisible());
    // Save takes Add's slot (index 0), Update takes Requery's (index 2), and Cancel takes Delete's
    // (index 1).
    QCOMPARE(shown->geometry(), adding ? browse[0] : browse[2]);
    QCOMPARE(f.cmdCancel->geometry(), browse[1]);
    // Both line buttons stay visible in either state, even though part lines are disabled while
    // adding.
    for (QPushButton* b : {f.cmdAddPart.get(), f.cmdAddLabor.get()}) QVERIFY(b->isVisible());
  }

  // ---- text import ----

  void importAsksForATextFile() {
    start();
    open();
    fake().scriptRnd(0.5);
    w().cmdAdd->click();
    // An empty answer is a cancelled dialog.
    fake().answerFileDialog(QString());
    // Command2 imports into txtFields8, which keeps its blank space when the dialog is cancelled.
    w().Command2->click();
    QCOMPARE(fake().fileDialogs().size(), 1);
    const platform::FileDialogRequest& r = fake().fileDialogs()[0];
    QCOMPARE(r.kind, platform::FileDialogRequest::Open);
    QCOMPARE(r.title, QStringLiteral("Import Text File"));
    // Filter pairs are separated by "|", in the style of the Windows common dialog, and the first
    // pair (index 1) is preselected.
    QCOMPARE(r.filter, QStringLiteral("Text Files (*.txt*)|*.TXT|Rich Text Files (*.rtf*)|*.RTF|"
                                      "Microsoft Word (*.doc*)|*.DOC"));
    QCOMPARE(r.filterIndex, 1);
    QCOMPARE(w().txtFields8->toPlainText(), QStringLiteral(" "));  // cancelled: unchanged
    // lastImport is set only by an import that succeeds.
    QVERIFY(w().lastImport.isEmpty());
  }

  void importTakesTheFileWithItsLines_data() {
    // Button 1 to 3 is Command1 to Command3, importing into Text1, txtFields8 and Text4 in that
    // order.
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // CR LF and lone CR both become LF in the box.
    QTest::newRow("CR LF") << 1 << QByteArray("one\r\ntwo\r\n") << "one\ntwo\n";
    QTest::newRow("lone CR") << 2 << QByteArray("one\rtwo") << "one\ntwo";
    QTest::newRow("UTF-8") << 3 << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << QString::fromUtf8("café €");
    // Bytes that are not valid UTF-8 are read as Windows-1252, so E9, 80 and 96 become é, € and an
    // en dash, as the expected text shows.
    QTest::newRow("Windows-1252") << 1 << QByteArray("caf\xe9 \x80 \x96") << QString::fromUtf8("café € –");
    // Rich text is taken as raw characters, not converted.
    QTest::newRow("rich text raw") << 2 << QByteArray("{\\rtf1 it's}") << "{\\rtf1 it's}";
  }
  void importTakesTheFileWithItsLines() {
    QFETCH(int, button);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString path = dir.filePath(QStringLiteral("terms.txt"));
    // The first file holds "earlier"; the second holds the row's bytes and must replace it.
    for (const auto& [file, content] : {std::pair{first, QByteArray("earlier")}, std::pair{path, bytes}}) {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    start();
    open();
    fake().scriptRnd(0.5);
    w().cmdAdd->click();
    QPushButton* buttons[] = {w().Command1.get(), w().Command2.get(), w().Command3.get()};
    QPlainTextEdit* boxes[] = {w().Text1.get(), w().txtFields8.get(), w().Text4.get()};
    fake().answerFileDialog(first);
    fake().answerFileDialog(path);
    buttons[button - 1]->click();
    buttons[button - 1]->click();  // the second file replaces the first
    QCOMPARE(boxes[button - 1]->toPlainText(), text);
    QCOMPARE(w().lastImport, path);
    // The other two boxes keep their single space.
    for (int i = 0; i < 3; ++i)
      if (i != button - 1) QCOMPARE(boxes[i]->toPlainText(), QStringLiteral(" "));
  }

  // A name that is no regular file is refused with a message, without waiting for a pipe's other
  // end; the box keeps its text.
  void importTakesFilesOnly_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "a pipe";
    QTest::newRow("folder") << "a folder";
    QTest::newRow("device") << "a device";
  }
  void importTakesFilesOnly() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("earlier.txt"));
    {
      QFile f(earlier);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("earlier");
    }
    QString path = dir.filePath(QStringLiteral("terms.txt"));
    // A named pipe: opening it for reading would block until a writer appears, so the test also
    // checks that the refusal comes without that wait.
    if (kind == QLatin1String("a pipe")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("a folder")) QVERIFY(QDir().mkdir(path));
    else path = QStringLiteral("/dev/null");
    importOverEarlier(earlier, path, true);
    // The message names both the path and what it is, for example "… terms.txt is a folder."
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("Only a file can be imported: %1 is %2.").arg(path, kind)});
    QCOMPARE(fake().msgBoxes()[0].buttons, platform::vbOKOnly);
    // Text1 and lastImport still hold the first file's import.
    QCOMPARE(w().Text1->toPlainText(), QStringLiteral("earlier"));
    QCOMPARE(w().lastImport, earlier);
  }

  // One line of 64 KB arrives; one byte more is refused with the limit named, and nothing changes.
  void importHasALimit_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("taken");
    // 64 * 1024 = 65536 bytes is taken, 65537 is refused, and 8 MB must be refused the same way.
    QTest::newRow("at the limit") << 64 * 1024 << true;
    QTest::newRow("one byte over") << 64 * 1024 + 1 << false;
    QTest::newRow("far over") << 8 * 1024 * 1024 << false;
  }
  void importHasALimit() {
    QFETCH(int, size);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("earlier.txt"));
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    // "word " is repeated size / 5 + 1 times and then cut to size, with no line break. For 65536
    // that is 13108 repeats, 65540 bytes, cut to 65536.
    const QByteArray line = QByteArray("word ").repeated(size / 5 + 1).left(size);
    for (const auto& [file, content] : {std::pair{earlier, QByteArray("earlier")}, std::pair{big, line}}) {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // Every byte must be written, or the size under test would be wrong.
      QCOMPARE(f.write(content), qint64(content.size()));
    }
    importOverEarlier(earlier, big, !taken);
    if (taken) {
      QVERIFY(fake().prompts().isEmpty());
      // The file is plain ASCII, so Latin-1 decoding gives the expected text.
      QCOMPARE(w().Text1->toPlainText(), QString::fromLatin1(line));
      QCOMPARE(w().lastImport, big);
      return;
    }
    // The limit is named in the message, and nothing in the box changes.
    QCOMPARE(fake().prompts(), QStringList{"This file is too large to import: the limit is 64 KB."});
    QCOMPARE(fake().msgBoxes()[0].buttons, platform::vbOKOnly);
    QCOMPARE(w().Text1->toPlainText(), QStringLiteral("earlier"));
    QCOMPARE(w().lastImport, earlier);
  }
};

ZB_TEST_CLASS(TestFrmWorkorders)
#include "tst_frmworkorders.moc"

// The orders window through the focus of the window system, as a window manager moves it: a
// message box closing with the focus going to the frame and back, or a click in the tree and back,
// leaves what is being added or edited as typed; in the browse state coming back shows the current order.
#include "OrdersTest.h"
#include "support/TestMain.h"

#include <QTest>
#include <functional>

namespace {
enum class Away { BlankBox, RequiredBox, TreeClick };
}
Q_DECLARE_METATYPE(Away)

class TestTypedOrder : public zbtest::OrdersTest {
  Q_OBJECT

  forms::frmWorkorders& w() { return frmWorkorders(); }
  qint64 a = 0;
  qint64 b = 0;

  // Order a of customer 1 is current and shown; order b of customer 2 stands in the tree. The
  // registry follows the focus, and the orders window holds it.
  void openOverA() {
    addPeople();
    a = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    b = addOrder(2, 2, QStringLiteral("60 Days"), 5.0);
    start();
    makeCurrent(a);
    open();
    fx->registry().followWindowFocus();
    focusOn(w().window(), &w());
  }

  void awayAndBack() {
    focusOn(MDIForm1().window(), &frmTree());
    focusOn(w().window(), &w());
  }
  // A click on order b's node in the tree, then back to the orders window.
  void clickBAndBack() {
    focusOn(MDIForm1().window(), &frmTree());
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    platform::TreeNode* node = tree->NodeByKey(QStringLiteral("ID%1").arg(b));
    QVERIFY(node);
    node->Parent()->setExpanded(true);
    const QRect place = tree->visualRect(tree->indexOf(node));
    QVERIFY(place.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(frmTree().txtWorkorderID->text(), QString::number(b));
    focusOn(w().window(), &w());
  }

  // Replaces a box's text as a user does: select all, then type.
  static void retype(QWidget* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClicks(box, text);
  }

  QStringList typed() {
    return {w().dcbCustName->Text(),  w().dcbEmpName->Text(),      w().txtFields[4]->text(),
            w().txtFields[10]->text(), w().cmbTerms->Text(),        w().txtFields[11]->text(),
            w().Text1->toPlainText(), w().txtFields8->toPlainText(), w().Text4->toPlainText(), w().Text2->text()};
  }

  // The box the first store brings, and the focus going to the frame and back as the box closes;
  // then the missing value typed. Or a click in the tree and back, and nothing missing.
  void goAwayAndComeBack(Away away, QPushButton* store, const QString& prompt,
                         const std::function<void()>& typeMissing) {
    const QStringList before = typed();
    if (away == Away::TreeClick) {
      clickBAndBack();
    } else {
      fake().answerMsgBox(platform::vbOK);
      store->click();
      QCOMPARE(fake().prompts(), QStringList{prompt});
      awayAndBack();
    }
    QCOMPARE(typed(), before);
    QVERIFY(store->isVisible());
    if (typeMissing) typeMissing();
  }

  static void rows() {
    QTest::addColumn<Away>("away");
    QTest::newRow("a must-not-be-blank box") << Away::BlankBox;
    QTest::newRow("the red-asterisk box") << Away::RequiredBox;
    QTest::newRow("a click in the tree") << Away::TreeClick;
  }

 private slots:
  void addKeepsWhatIsTyped_data() { rows(); }
  void addKeepsWhatIsTyped() {
    QFETCH(Away, away);
    openOverA();
    fake().scriptRnd(0.5);
    w().cmdAdd->click();
    w().dcbEmpName->setBoundText(QStringLiteral("2"));
    if (away != Away::BlankBox) w().dcbCustName->setBoundText(QStringLiteral("2"));
    QTest::keyClicks(w().cmbTerms.get(), QStringLiteral("Net 15"));
    retype(w().Text1.get(), QStringLiteral("Typed footer"));
    if (away != Away::RequiredBox) QTest::keyClicks(w().txtFields[11], QStringLiteral("8.25"));
    goAwayAndComeBack(away, w().cmdSave.get(),
                      away == Away::BlankBox ? QStringLiteral("Customer Name must not be blank.")
                                             : QStringLiteral("All fields marked with the red asterisk are required"),
                      [&] {
                        if (away == Away::BlankBox) w().dcbCustName->setBoundText(QStringLiteral("2"));
                        if (away == Away::RequiredBox) QTest::keyClicks(w().txtFields[11], QStringLiteral("8.25"));
                      });
    w().cmdSave->click();

    const qint64 added = db.scalar(QStringLiteral("SELECT MAX(WorkorderID) FROM Workorders")).toLong();
    QCOMPARE(added, b + 1);
    QCOMPARE(cell(added, "CustomerID").toLong(), qint64(2));
    QCOMPARE(cell(added, "EmployeeID").toLong(), qint64(2));
    QCOMPARE(cell(added, "PaymentTerms").toText(), QStringLiteral("Net 15"));
    QCOMPARE(cell(added, "SalesTaxRate").toDouble(), 8.25);
    QCOMPARE(cell(added, "ProblemDescription").toText(), QStringLiteral("Typed footer"));
    QCOMPARE(cell(added, "PurchaseOrderNumber").toText(), QStringLiteral("499999999"));
    QCOMPARE(cell(a, "SalesTaxRate").toDouble(), 10.0);
  }

  void editKeepsWhatIsTyped_data() { rows(); }
  void editKeepsWhatIsTyped() {
    QFETCH(Away, away);
    openOverA();
    w().cmdEdit->click();
    retype(w().txtFields[4], QStringLiteral("PO-typed"));
    retype(w().cmbTerms->lineEdit(), QStringLiteral("Net 15"));
    if (away == Away::BlankBox) retype(w().txtFields[10], QString());
    if (away == Away::RequiredBox) retype(w().txtFields[11], QStringLiteral("x"));
    goAwayAndComeBack(away, w().cmdUpdate.get(),
                      away == Away::BlankBox ? QStringLiteral("Tracking Number must not be blank.")
                                             : QStringLiteral("All fields marked with the red asterisk are required"),
                      [&] {
                        if (away == Away::BlankBox) QTest::keyClicks(w().txtFields[10], QStringLiteral("SN-typed"));
                        if (away == Away::RequiredBox) retype(w().txtFields[11], QStringLiteral("8.25"));
                      });
    w().cmdUpdate->click();

    QCOMPARE(cell(a, "PurchaseOrderNumber").toText(), QStringLiteral("PO-typed"));
    QCOMPARE(cell(a, "PaymentTerms").toText(), QStringLiteral("Net 15"));
    QCOMPARE(cell(a, "SerialNumber").toText(), away == Away::BlankBox ? QStringLiteral("SN-typed") : QStringLiteral("SN-7"));
    QCOMPARE(cell(a, "SalesTaxRate").toDouble(), away == Away::RequiredBox ? 8.25 : 10.0);
    QCOMPARE(cell(b, "PurchaseOrderNumber").toText(), QStringLiteral("PO-7"));
    QCOMPARE(cell(b, "PaymentTerms").toText(), QStringLiteral("60 Days"));
  }

  // In the browse state the window shows the order the tree made current.
  void browseShowsTheOrderClicked() {
    openOverA();
    QCOMPARE(w().Text2->text(), QStringLiteral(" %1").arg(a));
    clickBAndBack();
    QCOMPARE(w().Text2->text(), QStringLiteral(" %1").arg(b));
    QCOMPARE(w().dcbCustName->Text(), QStringLiteral("Bolt & Co"));
    QCOMPARE(w().Caption(), QStringLiteral("  Orders   Viewing Order  %1").arg(b));
  }
};

ZB_TEST_CLASS(TestTypedOrder)
#include "tst_typedorder.moc"

// The payments window: a payment applied steps the order's progress against its total, the
// checks with their messages, delete, browsing at both ends, and the card number kept secret.
#include "OrdersTest.h"
#include "orders/frmPayments.h"
#include "support/TestMain.h"

using zbtest::dollars;

class TestFrmPayments : public zbtest::OrdersTest {
  Q_OBJECT

  // An order of $100.00 (no tax) at the given progress, made current, and a "Cash" method.
  qint64 hundredDollarOrder(int status) {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 0.0);
    zbtest::rows::addPartLine(db, {.order = order, .quantity = 2, .price = dollars(50)});
    zbtest::rows::addPaymentMethod(db, {.name = "Cash"});
    start();
    makeCurrent(order);
    // After the click, whose panel stores a progress of its own.
    exec(QStringLiteral("UPDATE Workorders SET Status = ? WHERE WorkorderID = ?"), {status, order});
    return order;
  }
  static forms::frmPayments& show() {
    frmPayments().Show();
    return frmPayments();
  }
  static void add(const QString& amount, const QString& card = QString()) {
    auto& f = frmPayments();
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    f.dcbPaymentMeth->setText(QStringLiteral("Cash"));
    f.Text4->setText(amount);
    if (!card.isEmpty()) {
      f.Text3->setText(card);
      f.Text3->setModified(true);
    }
  }

 private slots:
  void applyStepsTheProgress_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("after");
    QTest::newRow("$90.00 unchanged") << 20 << QStringLiteral("$90.00") << 20;
    QTest::newRow("$90.01 +12") << 20 << QStringLiteral("$90.01") << 32;
    QTest::newRow("$89.99 +6") << 20 << QStringLiteral("$89.99") << 26;
    QTest::newRow("at 95, 107 refused") << 95 << QStringLiteral("$95.00") << 95;
  }
  void applyStepsTheProgress() {
    QFETCH(int, status);
    QFETCH(QString, amount);
    QFETCH(int, after);
    const qint64 order = hundredDollarOrder(status);
    auto& f = show();
    add(amount);
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(count(QStringLiteral("Payments"), order), 1);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), after);
    QCOMPARE(f.Text4->text(), amount);
    QVERIFY(!f.cmdSave->isEnabled());
  }

  void checksInOrder_data() {
    QTest::addColumn<bool>("noOrder");
    QTest::addColumn<bool>("noLines");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::newRow("no order") << true << false << QStringLiteral("$5.00") << QStringLiteral("No Workorder ID Provided");
    QTest::newRow("no lines") << false << true << QStringLiteral("$5.00")
                              << QStringLiteral("This customer has no amount to apply payment to");
    const QString missing = QStringLiteral("You must enter the type of payment and the amount");
    QTest::newRow("no amount") << false << false << QString() << missing;
    QTest::newRow("not an amount") << false << false << QStringLiteral("five") << missing;
    QTest::newRow("zero") << false << false << QStringLiteral("$0.00") << missing;
  }
  void checksInOrder() {
    QFETCH(bool, noOrder);
    QFETCH(bool, noLines);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    const qint64 order = hundredDollarOrder(20);
    if (noLines) exec(QStringLiteral("DELETE FROM [Workorder Parts]"));
    if (noOrder) frmTree().clearCurrentOrder();
    auto& f = show();
    add(amount);
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), QStringList{message});
    QCOMPARE(count(QStringLiteral("Payments"), order), 0);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 20);
    QVERIFY(f.cmdSave->isEnabled());  // still adding
  }

  void deleteStepsDownAndRefreshes() {
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(40));
    addPayment(order, dollars(10));
    auto& f = show();
    QCOMPARE(f.Text4->text(), QStringLiteral("$40.00"));
    fake().answerMsgBox(platform::vbYes);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("Are you sure you want to Remove ? This Payment")});
    QCOMPARE(count(QStringLiteral("Payments"), order), 1);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 11);
    QCOMPARE(f.Text4->text(), QStringLiteral("$10.00"));
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    QTest::mouseClick(f.cmdCancel.get(), Qt::LeftButton);
    f.Text4->clear();
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts().last(), QStringLiteral("No record selected to delete"));
  }

  // Once the order's last payment is gone, "&Edit" has nothing to edit and is disabled.
  void editDisabledWithoutPayments_data() {
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("payments");
    QTest::newRow("Delete of the only payment") << false << 1;
    QTest::newRow("Clear of two") << true << 2;
  }
  void editDisabledWithoutPayments() {
    QFETCH(bool, clear);
    QFETCH(int, payments);
    const qint64 order = hundredDollarOrder(20);
    for (int i = 0; i < payments; ++i) addPayment(order, dollars(10));
    auto& f = show();
    QVERIFY(f.cmdEdit->isEnabled());
    fake().answerMsgBox(platform::vbYes);
    QTest::mouseClick(clear ? f.cmdClear.get() : f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(count(QStringLiteral("Payments"), order), 0);
    QVERIFY(f.cmdEdit->isVisible());
    QVERIFY(!f.cmdEdit->isEnabled());
    QVERIFY(f.cmdAdd->isEnabled());
  }

  // Delete and Clear that the database refuses say its reason and keep the payments and the
  // payment shown.
  void refusedRemovalSaysWhyAndKeepsThePayments_data() {
    QTest::addColumn<bool>("clear");
    QTest::newRow("Delete") << false;
    QTest::newRow("Clear") << true;
  }
  void refusedRemovalSaysWhyAndKeepsThePayments() {
    QFETCH(bool, clear);
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(40));
    exec(QStringLiteral("CREATE TRIGGER KeepPayments BEFORE DELETE ON Payments BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    auto& f = show();
    fake().answerMsgBox(platform::vbYes);
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(clear ? f.cmdClear.get() : f.cmdDelete.get(), Qt::LeftButton);
    QVERIFY(fake().prompts().last().contains(QStringLiteral("kept")));
    QCOMPARE(count(QStringLiteral("Payments"), order), 1);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 20);
    QCOMPARE(f.Text4->text(), QStringLiteral("$40.00"));
  }

  // The hidden payment-key box as Delete and Update read it: the payment's key finds it,
  // anything else finds no payment and removes or changes nothing.
  void paymentBoxKey_data() {
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("box");  // empty: the payment's own key
    QTest::addColumn<bool>("found");
    QTest::newRow("Delete, key") << false << "" << true;
    QTest::newRow("Delete, letters") << false << "abc" << false;
    QTest::newRow("Delete, no such key") << false << "99" << false;
    QTest::newRow("Update, key") << true << "" << true;
    QTest::newRow("Update, letters") << true << "abc" << false;
  }
  void paymentBoxKey() {
    QFETCH(bool, update);
    QFETCH(QString, box);
    QFETCH(bool, found);
    const qint64 order = hundredDollarOrder(20);
    auto& f = show();
    add(QStringLiteral("$40.00"));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    if (update) {
      QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
      if (!box.isEmpty()) f.Text9->setText(box);
      f.Text4->setText(QStringLiteral("$12.00"));
      if (!found) fake().answerMsgBox(platform::vbOK);
      QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
      QCOMPARE(fake().prompts(), found ? QStringList{} : QStringList{"No record selected to delete"});
      QCOMPARE(db.scalar(QStringLiteral("SELECT PaymentAmount FROM Payments WHERE WorkorderID = ?"), {order}).toDouble(),
               found ? 12.0 : 40.0);
    } else {
      if (!box.isEmpty()) f.Text9->setText(box);
      fake().answerMsgBox(platform::vbYes);
      QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
      QCOMPARE(count(QStringLiteral("Payments"), order), found ? 0 : 1);
    }
  }

  void browsingBeepsAtBothEnds() {
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(10));
    addPayment(order, dollars(20));
    auto& f = show();
    f.cmdBrowse_Click(1);
    QCOMPARE(fake().beeps(), 1);
    QCOMPARE(f.Text4->text(), QStringLiteral("$10.00"));
    f.cmdBrowse_Click(2);
    QCOMPARE(f.Text4->text(), QStringLiteral("$20.00"));
    f.cmdBrowse_Click(2);
    QCOMPARE(fake().beeps(), 2);
    QCOMPARE(f.Text4->text(), QStringLiteral("$20.00"));
  }

  // The window switches to the order the navigation form made current since.
  void addFollowsTheCurrentOrder() {
    const qint64 first = hundredDollarOrder(20);
    const qint64 second = addOrder(2, 2, QStringLiteral("30 Days"), 0.0);
    addLines(second);
    auto& f = show();
    QCOMPARE(f.Label4->text(), QStringLiteral("  %1").arg(first));
    makeCurrent(second);
    add(QStringLiteral("$5.00"));
    QCOMPARE(f.Label4->text(), QStringLiteral("  %1").arg(second));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(count(QStringLiteral("Payments"), second), 1);
    QCOMPARE(count(QStringLiteral("Payments"), first), 0);
  }

  void cardNumberShownMaskedAndKeptByEditAndUpdate() {
    const qint64 order = hundredDollarOrder(20);
    auto& f = show();
    add(QStringLiteral("$10.00"), QStringLiteral("4111111111111234"));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(f.Text3->text(), QStringLiteral("************1234"));
    QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
    QCOMPARE(f.Text3->text(), QStringLiteral("4111111111111234"));
    f.Text4->setText(QStringLiteral("$12.00"));
    QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(db.scalar(QStringLiteral("SELECT CreditCardNumber FROM Payments WHERE WorkorderID = ?"), {order}).toText(),
             QStringLiteral("4111111111111234"));
    QCOMPARE(f.Text4->text(), QStringLiteral("$12.00"));
    QVERIFY(!f.cmdSave->isEnabled());
  }
};

ZB_TEST_CLASS(TestFrmPayments)
#include "tst_frmpayments.moc"

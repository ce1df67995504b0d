// After every payment change the navigation panel shows what a click on that order shows, with the
// order's stored progress number on its bar: apply, update and delete (also a refused step), an
// order paid in two payments, and orders with only parts or only labour.
#include "OrdersTest.h"
#include "orders/frmPayments.h"
#include "support/TestMain.h"

using zbtest::dollars;
using zbtest::Money;
namespace rows = zbtest::rows;

namespace {
enum class Change { Apply, Update, Delete };
}
Q_DECLARE_METATYPE(Change)

class TestPaymentPanel : public zbtest::OrdersTest {
  Q_OBJECT

  // A payment as the window stores one: "Cash", a date and a time of day.
  void addFullPayment(qint64 order, Money amount) {
    rows::addPayment(db, {.order = order, .method = 1, .amount = amount, .customer = "Acme Repairs",
                          .date = "2024-07-04", .time = "1899-12-30 10:15:00"});
  }
  void addCash() { rows::addPaymentMethod(db, {.id = 1}); }
  static forms::frmPayments& show() {
    frmPayments().Show();
    return frmPayments();
  }
  // "&Add", "Cash" and the amount typed, "&Apply".
  static void apply(const QString& amount) {
    auto& f = frmPayments();
    f.cmdAdd->click();
    f.dcbPaymentMeth->setText(QStringLiteral("Cash"));
    f.Text4->setText(amount);
    f.cmdSave->click();
  }
  // The window's two total labels read the panel's total due and what remains.
  static void totalsFollowThePanel() {
    QCOMPARE(frmPayments().Label7->text(), QStringLiteral(" Total Amount > ") + frmTree().Label10->text());
    QCOMPARE(frmPayments().Label10->text(), QStringLiteral(" Remaining > ") + frmTree().Label18->text());
  }

 private slots:
  void panelAfterEachChange_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("status");    // stored before the change
    QTest::addColumn<Money>("first");   // the order's payments before; -1 none
    QTest::addColumn<Money>("second");
    QTest::addColumn<QString>("amount");  // typed by Apply and Update
    QTest::addColumn<int>("after");       // the stored progress number
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("caption");

    const QString left = QStringLiteral("Amount Remaining");
    const QString change = QStringLiteral("Change Due");
    const auto none = Money(-1);
    // Parts $40.00 and labour $60.00, no tax: $100.00 due.
    QTest::newRow("apply $30.00: +6") << Change::Apply << 20 << none << none << "$30.00" << 26 << " $30.00"
                                      << " $70.00" << left;
    QTest::newRow("apply $95.00 at 95: 107 refused, the payment shown")
        << Change::Apply << 95 << none << none << "$95.00" << 95 << " $95.00" << " $5.00" << left;
    QTest::newRow("apply $100.00 at 95: settled, 100")
        << Change::Apply << 95 << none << none << "$100.00" << 100 << " $100.00" << " $0.00" << left;
    QTest::newRow("apply $120.00: overpaid, 100")
        << Change::Apply << 20 << none << none << "$120.00" << 100 << " $120.00" << " (20.00)" << change;
    QTest::newRow("second payment settles: 100")
        << Change::Apply << 40 << dollars(60) << none << "$40.00" << 100 << " $100.00" << " $0.00" << left;
    QTest::newRow("update $40.00 to $30.00: +6")
        << Change::Update << 20 << dollars(40) << none << "$30.00" << 26 << " $30.00" << " $70.00" << left;
    QTest::newRow("update $40.00 to $95.00: +49")
        << Change::Update << 20 << dollars(40) << none << "$95.00" << 69 << " $95.00" << " $5.00" << left;
    QTest::newRow("update at 60 to $95.00: 109 refused")
        << Change::Update << 60 << dollars(40) << none << "$95.00" << 60 << " $95.00" << " $5.00" << left;
    QTest::newRow("update $40.00 to $110.00: overpaid, 100")
        << Change::Update << 20 << dollars(40) << none << "$110.00" << 100 << " $110.00" << " (10.00)" << change;
    QTest::newRow("delete: -9") << Change::Delete << 20 << dollars(40) << dollars(10) << "" << 11 << " $10.00"
                                << " $90.00" << left;
    QTest::newRow("delete at 5: -4 refused, refreshed all the same")
        << Change::Delete << 5 << dollars(40) << dollars(10) << "" << 5 << " $10.00" << " $90.00" << left;
    QTest::newRow("delete from overpaid: remaining again")
        << Change::Delete << 100 << dollars(60) << dollars(60) << "" << 91 << " $60.00" << " $40.00" << left;
    QTest::newRow("delete the only payment: 10 without payments")
        << Change::Delete << 20 << dollars(40) << none << "" << 10 << " (0.00)" << " $100.00" << left;
  }
  void panelAfterEachChange() {
    QFETCH(Change, change);
    QFETCH(int, status);
    QFETCH(Money, first);
    QFETCH(Money, second);
    QFETCH(QString, amount);
    QFETCH(int, after);
    QFETCH(QString, payments);
    QFETCH(QString, remaining);
    QFETCH(QString, caption);

    addPeople();
    addCash();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 0.0);
    rows::addPartLine(db, {.order = order, .quantity = 2, .price = dollars(20)});
    rows::addLaborLine(db, {.order = order, .hours = 2, .rate = dollars(30)});
    for (const Money paid : {first, second})
      if (paid >= 0) addFullPayment(order, paid);
    start();
    makeCurrent(order);
    exec(QStringLiteral("UPDATE Workorders SET Status = ? WHERE WorkorderID = ?"), {status, order});

    auto& f = show();
    switch (change) {
      case Change::Apply:
        apply(amount);
        break;
      case Change::Update:
        f.cmdEdit->click();
        f.Text4->setText(amount);
        f.cmdUpdate->click();
        break;
      case Change::Delete:
        fake().answerMsgBox(platform::vbYes);
        f.cmdDelete->click();
        break;
    }
    if (change != Change::Delete) QVERIFY(fake().prompts().isEmpty());

    auto& t = frmTree();
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), after);
    QCOMPARE(t.PB->Value(), after);
    QCOMPARE(t.Label8->text(), payments);
    QCOMPARE(t.Label18->text(), remaining);
    QCOMPARE(t.Label20->text(), caption);
    QCOMPARE(t.Label18->palette().color(QPalette::WindowText),
             caption == QStringLiteral("Change Due") ? QColor(255, 0, 0) : QColor(Qt::black));
    totalsFollowThePanel();
    const QStringList shown = panel();
    makeCurrent(order);
    QCOMPARE(panel(), shown);
  }

  // The road of one order: clicked (10 without payments), paid in two payments, settled at 100.
  void orderPaidInTwoPaymentsEndsAt100() {
    addPeople();
    addCash();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    addLines(order);  // $55.00 due
    start();
    makeCurrent(order);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 10);
    show();
    apply(QStringLiteral("$30.00"));
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 16);
    QCOMPARE(frmTree().Label18->text(), QStringLiteral(" $25.00"));
    apply(QStringLiteral("$25.00"));
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(count(QStringLiteral("Payments"), order), 2);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 100);
    QCOMPARE(frmTree().PB->Value(), 100);
    QVERIFY(!frmTree().PB->isHidden());
    QCOMPARE(frmTree().Label8->text(), QStringLiteral(" $55.00"));
    QCOMPARE(frmTree().Label18->text(), QStringLiteral(" $0.00"));
    QCOMPARE(frmTree().Label20->text(), QStringLiteral("Amount Remaining"));
    totalsFollowThePanel();
  }

  // Without parts or without labour the order has no row: the panel reads as a click on such an
  // order shows it (no order amount, no payments total, the bar hidden until paid).
  void orderWithoutARowCanBePaid_data() {
    QTest::addColumn<bool>("labourOnly");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("parts only, partly paid") << false << "$10.00" << 16 << " $12.00" << false;
    QTest::newRow("parts only, paid") << false << "$22.00" << 100 << " $0.00" << true;
    QTest::newRow("labour only, partly paid") << true << "$10.00" << 16 << " $12.00" << false;
    QTest::newRow("labour only, paid") << true << "$22.00" << 100 << " $0.00" << true;
  }
  void orderWithoutARowCanBePaid() {
    QFETCH(bool, labourOnly);
    QFETCH(QString, amount);
    QFETCH(int, after);
    QFETCH(QString, remaining);
    QFETCH(bool, barShown);
    addPeople();
    addCash();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    if (labourOnly)
      rows::addLaborLine(db, {.order = order, .hours = 1, .rate = dollars(20)});
    else
      rows::addPartLine(db, {.order = order, .quantity = 2, .price = dollars(10)});
    start();
    makeCurrent(order);
    show();
    apply(amount);
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(count(QStringLiteral("Payments"), order), 1);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), after);
    auto& t = frmTree();
    QCOMPARE(t.LvwOrders->Count(), 0);
    QCOMPARE(QStringList({t.Label7->text(), t.Label8->text(), t.Label17->text(), t.Label10->text(), t.Label18->text(),
                          t.Label20->text()}),
             QStringList({" (0.00)", " (0.00)", " $2.00", " $22.00", remaining, "Amount Remaining"}));
    QCOMPARE(!t.PB->isHidden(), barShown);
    totalsFollowThePanel();
    const QStringList shown = panel();
    makeCurrent(order);
    QCOMPARE(panel(), shown);
  }

  // " &Open Payments" after Clear Views works on the order that was current: its payment shown,
  // the two total labels as blank as the panel, a payment applied to it refilling the panel.
  // Without any order clicked the window opens on "(Null)" and refuses the payment.
  void openPaymentsAfterClearViews_data() {
    QTest::addColumn<bool>("clicked");
    QTest::newRow("Clear Views on a current order") << true;
    QTest::newRow("no order clicked") << false;
  }
  void openPaymentsAfterClearViews() {
    QFETCH(bool, clicked);
    addPeople();
    addCash();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    addLines(order);  // $55.00 due
    addFullPayment(order, dollars(20));
    start();
    auto& t = frmTree();
    if (clicked) makeCurrent(order);
    t.cmdClear->click();
    QCOMPARE(t.currentOrderText(), clicked ? QString::number(order) : QStringLiteral("(Null)"));
    t.Command5->click();
    auto& f = frmPayments();
    QVERIFY(f.Visible());
    QCOMPARE(f.Label4->text(), QStringLiteral("  ") + t.currentOrderText());
    QCOMPARE(f.Label7->text(), QStringLiteral(" Total Amount > "));
    QCOMPARE(f.Label10->text(), QStringLiteral(" Remaining > "));
    QCOMPARE(f.Text4->text(), clicked ? QStringLiteral("$20.00") : QString());
    QCOMPARE(f.Text13->text(), clicked ? QStringLiteral("Acme Repairs") : QString());
    QCOMPARE(f.cmdEdit->isEnabled(), clicked);

    if (!clicked) fake().answerMsgBox(platform::vbOK);
    apply(QStringLiteral("$10.00"));
    if (!clicked) {
      QCOMPARE(fake().prompts(), QStringList{QStringLiteral("No Workorder ID Provided")});
      QCOMPARE(count(QStringLiteral("Payments"), order), 1);
      return;
    }
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(count(QStringLiteral("Payments"), order), 2);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 6);  // empty counts as 0
    QCOMPARE(f.Text4->text(), QStringLiteral("$10.00"));
    // The panel is filled again for that order, all but the customer's name (a click's).
    QCOMPARE(QStringList({t.lblName->text(), t.Label2->text(), t.Label7->text(), t.Label8->text(), t.Label10->text(),
                          t.Label18->text(), t.Label20->text()}),
             QStringList({"", QString::number(order), " $50.00", " $30.00", " $55.00", " $25.00", "Amount Remaining"}));
    QCOMPARE(t.PB->Value(), 6);
    QVERIFY(!t.PB->isHidden());
    totalsFollowThePanel();
  }
};

ZB_TEST_CLASS(TestPaymentPanel)
#include "tst_paymentpanel.moc"

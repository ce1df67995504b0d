// The progress steps a payment makes against an order total of $100.00: the $10.00 below the
// total is the line between the small and the large step; outside 0 to 100 nothing is stepped.
#include "orders/PaymentStatus.h"
#include "support/TestMain.h"

#include <QTest>

using orders::PaymentChange;

// Registers the enum with Qt's meta-type system, which addColumn<PaymentChange> and QFETCH need in
// order to carry it through the test data.
Q_DECLARE_METATYPE(PaymentChange)

class TestPaymentStatus : public QObject {
  Q_OBJECT

 private slots:
  void steps_data() {
    QTest::addColumn<PaymentChange>("change");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<int>("after");  // -1: refused
    const auto apply = PaymentChange::Apply;
    const auto update = PaymentChange::Update;
    // The three apply rows sit on the line at $90.00. Exactly on it, nothing steps; a cent above
    // gives +12 and a cent below gives +6. Update differs only above the line, where it gives +49.
    QTest::newRow("apply $90.00: unchanged") << apply << 20 << qint64(9000) << 20;
    QTest::newRow("apply $90.01: +12") << apply << 20 << qint64(9001) << 32;
    QTest::newRow("apply $89.99: +6") << apply << 20 << qint64(8999) << 26;
    QTest::newRow("update $90.00: unchanged") << update << 20 << qint64(9000) << 20;
    QTest::newRow("update $90.01: +49") << update << 20 << qint64(9001) << 69;
    QTest::newRow("update $89.99: +6") << update << 20 << qint64(8999) << 26;
    QTest::newRow("delete: -9") << PaymentChange::Delete << 20 << qint64(0) << 11;
    // These are the range rows. 95 + 12 = 107 is refused, but 88 + 12 = 100 is kept, so 100 itself
    // is allowed. Likewise 9 - 9 = 0 is kept and 8 - 9 is refused.
    QTest::newRow("apply $95.00 at 95: 107 refused") << apply << 95 << qint64(9500) << -1;
    QTest::newRow("apply at 88 reaches 100") << apply << 88 << qint64(10000) << 100;
    QTest::newRow("update at 52: 101 refused") << update << 52 << qint64(9500) << -1;
    QTest::newRow("delete at 9 reaches 0") << PaymentChange::Delete << 9 << qint64(0) << 0;
    QTest::newRow("delete at 8: -1 refused") << PaymentChange::Delete << 8 << qint64(0) << -1;
    QTest::newRow("apply $0.01 from empty") << apply << 0 << qint64(1) << 6;
  }
  void steps() {
    QFETCH(PaymentChange, change);
    QFETCH(int, status);
    QFETCH(qint64, cents);
    QFETCH(int, after);
    // Cents times 100 gives ticks, so 9001 cents is 900100 ticks, set against a total of 100
    // units.
    const auto next = orders::paymentStatus(change, status, vb::Currency::fromTicks(cents * 100),
                                            vb::Currency::fromUnits(100));
    // An empty result, which means a refusal, reads as -1 to match the column's marker.
    QCOMPARE(next.value_or(-1), after);
  }
};

ZB_TEST_CLASS(TestPaymentStatus)
#include "tst_paymentstatus.moc"

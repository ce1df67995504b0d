// A parts line that would take its order's amounts out of the money range is refused, nothing
// stored; the order's totals then still read. A line counts at its amount to the cent.
#include "OrderLinesTest.h"
#include "store/OrderLines.h"
#include "support/TestMain.h"

using zbtest::dollars;
namespace parts = store::orderlines::parts;
using store::orderlines::Outcome;
Q_DECLARE_METATYPE(Outcome)

class TestPartsLineStore : public zbtest::OrderLinesTest {
  Q_OBJECT

 private slots:
  void anOrderPastTheMoneyRangeIsRefused_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<qint64>("quantity");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("insert in range") << "insert" << qint64(2) << Outcome::Done;
    QTest::newRow("insert past the range") << "insert" << qint64(500) << Outcome::OrderTooLarge;
    QTest::newRow("update past the range") << "update" << qint64(500) << Outcome::OrderTooLarge;
  }
  void anOrderPastTheMoneyRangeIsRefused() {
    QFETCH(QString, write);
    QFETCH(qint64, quantity);
    QFETCH(Outcome, outcome);
    const qint64 order = orderOnTree(false);
    const zbtest::Money price = dollars(100'000'000'000'000);  // $100 trillion
    addPart(1, QStringLiteral("Turbine"), qint64(1000), price);
    addPart(2, QStringLiteral("Rotor"), qint64(1000), price);
    addPartLine(order, 1, 1, price);
    const qint64 lines = partLines();
    store::orderlines::StockResult r;
    if (write == QLatin1String("insert")) {
      r = parts::insert(db, {vb::Value(order), 2, quantity, vb::Currency::fromTicks(price)});
    } else {
      const vb::Value line = db.scalar(QStringLiteral("SELECT WorkorderPartID FROM [Workorder Parts]"));
      r = parts::update(db, line, quantity);
    }
    QCOMPARE(r.outcome, outcome);
    const bool stored = outcome == Outcome::Done;
    QCOMPARE(partLines(), lines + (stored && write == QLatin1String("insert") ? 1 : 0));
    QCOMPARE(stock(2), write == QLatin1String("insert") && stored ? 1000 - quantity : 1000);
    QCOMPARE(r.unitsStock, write == QLatin1String("insert") ? stock(2) : stock(1));
    // The totals of the order still read: no sum past 64 bits was let in.
    const vb::Value grand =
        db.scalar(QStringLiteral("SELECT [Grand Total] FROM TotalTax WHERE WorkorderID = ?"), {order});
    QVERIFY(!grand.isNull());
  }

  // A line counts at its amount as the order's totals hold it, rounded to the cent. The range
  // ends at $922,337,203,685,477.5807; the order has no tax.
  void aLineCountsAtItsAmountToTheCent_data() {
    QTest::addColumn<qint64>("first");  // unit prices in ten-thousandths, one of each part
    QTest::addColumn<qint64>("second");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<qint64>("grand");
    // $...738.785 + $...738.795 = $...477.58, but the lines are $...738.79 + $...738.80.
    QTest::newRow("rounded up past the range")
        << qint64(4611686018427387850) << qint64(4611686018427387950) << Outcome::OrderTooLarge
        << qint64(4611686018427387900);
    // $...738.7949 twice is past the range, but the lines are $...738.79 twice.
    QTest::newRow("rounded down into the range")
        << qint64(4611686018427387949) << qint64(4611686018427387949) << Outcome::Done
        << qint64(9223372036854775800);
  }
  void aLineCountsAtItsAmountToTheCent() {
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(Outcome, outcome);
    QFETCH(qint64, grand);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 0.0);
    start();
    addPart(1, QStringLiteral("Turbine"), qint64(10), first);
    addPart(2, QStringLiteral("Rotor"), qint64(10), second);
    addPartLine(order, 1, 1, first);
    const store::orderlines::StockResult r =
        parts::insert(db, {vb::Value(order), 2, 1, vb::Currency::fromTicks(second)});
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(partLines(), qint64(outcome == Outcome::Done ? 2 : 1));
    QCOMPARE(stock(2), qint64(outcome == Outcome::Done ? 9 : 10));
    const vb::Value total =
        db.scalar(QStringLiteral("SELECT [Grand Total] FROM TotalTax WHERE WorkorderID = ?"), {order}, store::Kind::Long);
    QCOMPARE(total.toLong(), grand);
  }
};

ZB_TEST_CLASS(TestPartsLineStore)
#include "tst_partslinestore.moc"

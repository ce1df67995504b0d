// A labour line's total as the labour window lists it, rounded to the cent; the store's hours
// update says whether the line was there.
#include "OrderLinesTest.h"
#include "store/OrderLines.h"
#include "support/TestMain.h"

#include <limits>

using zbtest::dollars;
namespace labor = store::orderlines::labor;
using store::orderlines::labor::Outcome;
Q_DECLARE_METATYPE(Outcome)

class TestLaborLineStore : public zbtest::OrderLinesTest {
  Q_OBJECT

 private slots:
  // Hours times the rate, to the cent, half away from zero: never cut off.
  void aLineTotalIsRoundedToTheCent_data() {
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("total");
    QTest::newRow("a half cent up") << 1.5 << 10.33 << "$15.50";
    QTest::newRow("below a half cent down") << 0.25 << 10.33 << "$2.58";
    QTest::newRow("half of the smallest rate") << 2.5 << 0.01 << "$0.03";
  }
  void aLineTotalIsRoundedToTheCent() {
    QFETCH(double, hours);
    QFETCH(double, rate);
    QFETCH(QString, total);
    const qint64 order = orderOnTree();
    addLaborLine(order, 1, hours, dollars(rate));
    openLabor();
    QCOMPARE(labor().LvwLabor->Count(), 1);
    QCOMPARE(labor().LvwLabor->Item(1)->SubItems(6), total);
    QCOMPARE(labor().Text4->text(), total);
  }

  void anHoursUpdateSaysWhetherTheLineWasThere_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("hours");
    QTest::newRow("there") << "there" << Outcome::Done << "2.5";
    QTest::newRow("deleted meanwhile") << "deleted" << Outcome::NoSuchLine << "";
    QTest::newRow("no key") << "Null" << Outcome::NoSuchLine << "1.5";
  }
  void anHoursUpdateSaysWhetherTheLineWasThere() {
    QFETCH(QString, line);
    QFETCH(Outcome, outcome);
    QFETCH(QString, hours);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 id = zbtest::rows::addLaborLine(db, {.order = order, .employee = 1, .hours = 1.5, .rate = dollars(20)});
    if (line == QLatin1String("deleted"))
      exec(QStringLiteral("DELETE FROM [Workorder Labor] WHERE WorkorderLaborID = ?"), {id});
    const vb::Value key = line == QLatin1String("Null") ? vb::Value::Null() : vb::Value(id);
    QCOMPARE(labor::update(db, key, 2.5), outcome);
    const vb::Value stored =
        db.scalar(QStringLiteral("SELECT BillableHours FROM [Workorder Labor] WHERE WorkorderLaborID = ?"), {id});
    QCOMPARE(stored.toDisplayText(), hours);
  }

  // An hours update is refused when its own order's amount would leave the money range, with
  // nothing stored, and only then: another order's totals, in range or past it, have no say.
  void anHoursUpdateChecksItsOwnOrder_data() {
    QTest::addColumn<double>("hours");
    QTest::addColumn<bool>("otherPastTheRange");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<double>("stored");
    QTest::newRow("past the range, the other order in it") << 2.0 << false << Outcome::OrderTooLarge << 0.5;
    QTest::newRow("in the range, the other order past it") << 1.0 << true << Outcome::Done << 1.0;
  }
  void anHoursUpdateChecksItsOwnOrder() {
    QFETCH(double, hours);
    QFETCH(bool, otherPastTheRange);
    QFETCH(Outcome, outcome);
    QFETCH(double, stored);
    addPeople();
    // The other order comes first, so its key is the line's own.
    const qint64 other = addOrder(1, 1, QStringLiteral("30 Days"), 0.0);
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 0.0);
    if (otherPastTheRange)
      zbtest::rows::addPartLine(db, {.order = other, .quantity = 2, .price = std::numeric_limits<qint64>::max() / 2 + 1});
    else
      zbtest::rows::addPartLine(db, {.order = other, .quantity = 1, .price = dollars(10)});
    // $150 below the largest amount: one hour at $100 fits, two do not.
    zbtest::rows::addPartLine(db, {.order = order, .quantity = 1, .price = std::numeric_limits<qint64>::max() - dollars(150)});
    const qint64 id = zbtest::rows::addLaborLine(db, {.order = order, .employee = 1, .hours = 0.5, .rate = dollars(100)});
    QCOMPARE(id, other);
    QCOMPARE(labor::update(db, id, hours), outcome);
    QCOMPARE(db.scalar(QStringLiteral("SELECT BillableHours FROM [Workorder Labor] WHERE WorkorderLaborID = ?"), {id})
                 .toDouble(),
             stored);
  }
};

ZB_TEST_CLASS(TestLaborLineStore)
#include "tst_laborlinestore.moc"

// A receipt and a reversal are each stored together with their change of the part's count, or
// not at all.
#include "StockRows.h"
#include "store/StockReceipts.h"
#include "support/Errors.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QTest>
#include <limits>

using store::receipts::Outcome;
// Lets Outcome be used as a QTest data column, as refusedReversalKeepsTheReceipt_data does.
Q_DECLARE_METATYPE(Outcome)

class TestStockReceipts : public zbtest::ProgramTest {
  Q_OBJECT

  static store::receipts::Receipt receiptOf(qint64 partId, qint64 amount) {
    // The fields follow the order of the Receipt aggregate; the date "3/15/2024" is read back as
    // QDate(2024, 3, 15), and the vendor and account come back from list().
    return {vb::Value(partId), QStringLiteral("555"), QStringLiteral("Widget"), QStringLiteral("Blue"),
            QStringLiteral("3/15/2024"), amount, QStringLiteral("Acme Supply"), QStringLiteral("AC-1")};
  }

 private slots:
  void receiptIsStoredWithItsCount() {
    const zbtest::StockRows rows{database()};
    rows.part(4, QStringLiteral("Widget"), QStringLiteral("555"), QStringLiteral("Blue"), qint64(7));
    const auto result = store::receipts::insert(rows.db, receiptOf(4, 5));
    QCOMPARE(result.outcome, Outcome::Done);
    // The part starts at 7 and the receipt adds 5, so the returned count and the stored one are
    // both 12.
    QCOMPARE(result.unitsStock, qint64(12));
    QCOMPARE(rows.units(4).toLong(), qint64(12));
    const store::Result stored = store::receipts::list(rows.db);
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.value(0, QStringLiteral("PartID")).toLong(), qint64(4));
    QCOMPARE(stored.value(0, QStringLiteral("ReceivedAmount")).toDouble(), 5.0);
    QCOMPARE(stored.value(0, QStringLiteral("StockDate")).toDate().date(), QDate(2024, 3, 15));
    QCOMPARE(stored.value(0, QStringLiteral("Vendor")).toText(), QStringLiteral("Acme Supply"));
    QCOMPARE(stored.value(0, QStringLiteral("VendorAcctNum")).toText(), QStringLiteral("AC-1"));
    QCOMPARE(stored.value(0, QStringLiteral("PartCode")).toText(), QStringLiteral("555"));
  }

  // Stock that arrives is counted whatever the count stands at.
  void receiptRaisesACountBelowZero_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("after");
    // Each row adds 3: -5 becomes -2, -3 becomes 0, -1 becomes 2; a count below zero does not
    // block a receipt.
    QTest::newRow("still below 0") << qint64(-5) << qint64(-2);
    QTest::newRow("to 0") << qint64(-3) << qint64(0);
    QTest::newRow("above 0") << qint64(-1) << qint64(2);
  }
  void receiptRaisesACountBelowZero() {
    QFETCH(qint64, count);
    QFETCH(qint64, after);
    const zbtest::StockRows rows{database()};
    rows.part(4, QStringLiteral("Widget"), QStringLiteral("555"), {}, count);
    const auto result = store::receipts::insert(rows.db, receiptOf(4, 3));
    QCOMPARE(result.outcome, Outcome::Done);
    QCOMPARE(result.unitsStock, after);
    QCOMPARE(rows.units(4).toLong(), after);
    QCOMPARE(rows.receipts(), qint64(1));
  }

  // Whatever refuses the count's change, the receipt row goes with it.
  void refusedCountLeavesNoReceipt_data() {
    QTest::addColumn<QString>("refusal");
    QTest::newRow("part gone") << "gone";
    QTest::newRow("trigger refuses the change") << "trigger";
  }
  // With the part deleted, insert returns NoSuchPart without throwing. With the trigger, insert
  // throws a vb::Error carrying the trigger's message, and the QVERIFY inside the try fails if it
  // does not. Either way no receipt row may remain.
  void refusedCountLeavesNoReceipt() {
    QFETCH(QString, refusal);
    const zbtest::StockRows rows{database()};
    rows.part(4, QStringLiteral("Widget"), QStringLiteral("555"), {}, qint64(7));
    if (refusal == "gone") rows.db.execute(QStringLiteral("DELETE FROM Parts"));
    if (refusal == "trigger") rows.refuseStockChanges();
    try {
      const auto result = store::receipts::insert(rows.db, receiptOf(4, 5));
      QVERIFY(refusal != "trigger");
      QCOMPARE(result.outcome, Outcome::NoSuchPart);
    } catch (const vb::Error& e) {
      QCOMPARE(refusal, QStringLiteral("trigger"));
      QVERIFY2(e.Description().contains(QStringLiteral("the stock count is locked")), qPrintable(e.Description()));
    }
    QCOMPARE(rows.receipts(), qint64(0));
  }

  void reversalTakesTheStoredAmount_data() {
    QTest::addColumn<QVariant>("amount");  // invalid: Null
    QTest::addColumn<qint64>("after");
    // The part holds 10. 5 leaves 5; 2.5 rounds to 3, leaving 7; 2.4 rounds to 2, leaving 8; -2.5
    // rounds to -3, so taking it off gives 13; Null takes off nothing.
    QTest::newRow("whole") << QVariant(5.0) << qint64(5);
    QTest::newRow("half rounds away from 0") << QVariant(2.5) << qint64(7);
    QTest::newRow("below a half") << QVariant(2.4) << qint64(8);
    QTest::newRow("negative adds") << QVariant(-2.5) << qint64(13);
    QTest::newRow("Null takes nothing") << QVariant() << qint64(10);
    QTest::newRow("largest negative a receipt holds")
        << QVariant(-double(store::receipts::MaxAmount)) << qint64(10) + store::receipts::MaxAmount;
  }
  void reversalTakesTheStoredAmount() {
    QFETCH(QVariant, amount);
    QFETCH(qint64, after);
    const zbtest::StockRows rows{database()};
    rows.part(4, QStringLiteral("Widget"), QStringLiteral("555"), {}, qint64(10));
    const qint64 id = rows.receipt(qint64(4), QStringLiteral("Acme"),
                                   amount.isValid() ? vb::Value(amount.toDouble()) : vb::Value::Null());
    const auto result = store::receipts::remove(rows.db, vb::Value(id));
    QCOMPARE(result.outcome, Outcome::Done);
    QCOMPARE(result.unitsStock, after);
    QCOMPARE(rows.units(4).toLong(), after);
    // A reversal deletes the receipt row as well as changing the count.
    QCOMPARE(rows.receipts(), qint64(0));
  }

  void refusedReversalKeepsTheReceipt_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<qint64>("units");
    // Only the "small" case has a part left to report: 3 - 5 would go below zero, so its count 3
    // comes back. The other refusals report 0.
    QTest::newRow("count too small") << "small" << Outcome::BelowZero << qint64(3);
    QTest::newRow("part gone") << "gone" << Outcome::NoSuchPart << qint64(0);
    QTest::newRow("receipt without part") << "no part" << Outcome::NoSuchPart << qint64(0);
    QTest::newRow("receipt gone") << "receipt gone" << Outcome::NoSuchReceipt << qint64(0);
    QTest::newRow("no receipt key") << "null" << Outcome::NoSuchReceipt << qint64(0);
  }
  void refusedReversalKeepsTheReceipt() {
    QFETCH(QString, refusal);
    QFETCH(Outcome, outcome);
    QFETCH(qint64, units);
    const zbtest::StockRows rows{database()};
    rows.part(4, QStringLiteral("Widget"), QStringLiteral("555"), {}, qint64(refusal == "small" ? 3 : 10));
    const qint64 id = rows.receipt(refusal == "no part" ? vb::Value::Null() : vb::Value(qint64(4)),
                                   QStringLiteral("Acme"), 5.0);
    if (refusal == "gone") rows.db.execute(QStringLiteral("DELETE FROM Parts"));
    vb::Value key(id);
    // Only one receipt exists, so id + 1 names no row.
    if (refusal == "receipt gone") key = vb::Value(id + 1);
    if (refusal == "null") key = vb::Value::Null();
    const auto result = store::receipts::remove(rows.db, key);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.unitsStock, units);
    // The receipt survives every refusal.
    QCOMPARE(rows.receipts(), qint64(1));
    if (refusal == "small") QCOMPARE(rows.units(4).toLong(), qint64(3));
  }

  // An amount no receipt can hold (an older file's) has no count to take off: refused, kept.
  void outOfRangeAmountIsNotReversed_data() {
    // Each amount lies beyond ±MaxAmount, so there is nothing to subtract; the outcome is
    // OutOfRange and the count stays at 10.
    QTest::addColumn<double>("amount");
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("-1e300") << -1e300;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("one beyond the largest") << double(store::receipts::MaxAmount) + 1;
    QTest::newRow("one below the lowest") << -double(store::receipts::MaxAmount) - 1;
  }
  void outOfRangeAmountIsNotReversed() {
    QFETCH(double, amount);
    const zbtest::StockRows rows{database()};
    rows.part(4, QStringLiteral("Widget"), QStringLiteral("555"), {}, qint64(10));
    const qint64 id = rows.receipt(qint64(4), QStringLiteral("Acme"), amount);
    const auto result = store::receipts::remove(rows.db, vb::Value(id));
    QCOMPARE(result.outcome, Outcome::OutOfRange);
    QCOMPARE(result.unitsStock, qint64(10));
    QCOMPARE(rows.units(4).toLong(), qint64(10));
    QCOMPARE(rows.receipts(), qint64(1));
  }

  void refusedReversalByTriggerKeepsTheReceipt() {
    const zbtest::StockRows rows{database()};
    rows.part(4, QStringLiteral("Widget"), QStringLiteral("555"), {}, qint64(10));
    const qint64 id = rows.receipt(qint64(4), QStringLiteral("Acme"), 5.0);
    rows.refuseStockChanges();
    // errorNumber runs the call and returns the error it raised; nonzero means remove threw. The
    // receipt and the count are then both unchanged, so the delete and the count change are undone
    // together.
    QVERIFY(zbtest::errorNumber([&] { store::receipts::remove(rows.db, vb::Value(id)); }) != 0);
    QCOMPARE(rows.receipts(), qint64(1));
    QCOMPARE(rows.units(4).toLong(), qint64(10));
  }
};

ZB_TEST_CLASS(TestStockReceipts)
#include "tst_stock_receipts.moc"

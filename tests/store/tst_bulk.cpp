// Writing many rows at once: each value converted for its column, all or nothing.
#include "StoreFixture.h"
#include "platform/VbError.h"
#include "store/Table.h"
#include "support/TestMain.h"

#include <QTest>

// Each test opens a fresh fixture file, which starts with three Orders rows, so rows added here
// get OrderID 4 and up.
class TestBulkInsert : public QObject {
  Q_OBJECT
 private slots:
  void convertsEveryValue() {
    storetest::Fixture fx;
    const auto db = fx.open();
    // insertRows returns the number of rows written. Each cell goes through its column's
    // conversion: "$1,234.50" becomes 12,345,000 ticks (1,234.5 × 10,000) and " 12" becomes 12,
    // while a value that is already Currency passes as it is.
    QCOMPARE(store::insertRows(db, QStringLiteral("Orders"),
                               {QStringLiteral("Customer"), QStringLiteral("Price"), QStringLiteral("Quantity")},
                               {{QStringLiteral("Dyn"), QStringLiteral("$1,234.50"), QStringLiteral(" 12")},
                                {QStringLiteral("Eel"), vb::Currency::fromTicks(5), QString()}}),
             2);
    const auto r = db.query(QStringLiteral("SELECT Price, Quantity FROM Orders WHERE OrderID > 3 ORDER BY OrderID"));
    QCOMPARE(r.rows[0][0].toCurrency().ticks, qint64(12345000));
    QCOMPARE(r.rows[0][1].toLong(), qint64(12));
    QCOMPARE(r.rows[1][0].toCurrency().ticks, qint64(5));
    QVERIFY(r.rows[1][1].isNull());  // the statement names the column: an empty box is Null here
  }

  void aRefusedValueWritesNothing() {
    storetest::Fixture fx;
    const auto db = fx.open();
    bool raised = false;
    try {
      // The first row converts and the second does not, so the first row must be undone as well.
      store::insertRows(db, QStringLiteral("Orders"), {QStringLiteral("Price")},
                        {{QStringLiteral("$1.00")}, {QStringLiteral("abc")}});
    } catch (const vb::Error& e) {
      raised = e.Description().startsWith(QStringLiteral("Data type mismatch"));
    }
    QVERIFY(raised);
    // The count is still the fixture's three rows, so the row that did convert was not kept
    // either.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Orders")).toLong(), qint64(3));
  }
};

ZB_TEST_CLASS(TestBulkInsert)
#include "tst_bulk.moc"

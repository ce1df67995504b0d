// A part's stock count: what arrives is always counted; a decrease only while the count stays at
// or above 0.
#include "platform/Paths.h"
#include "store/Database.h"
#include "store/Stock.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

#include <QTest>

Q_DECLARE_METATYPE(store::StockChange)

class TestStock : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a starting UnitsStock, the change applied to it, the outcome expected and the
  // stored value afterwards; a refused change leaves the stored value as it was, Null included.
  void changeKeepsADecreaseAtOrAboveZero_data() {
    QTest::addColumn<QVariant>("count");  // invalid: Null
    QTest::addColumn<qint64>("delta");
    QTest::addColumn<store::StockChange>("outcome");
    QTest::addColumn<QVariant>("after");
    using store::StockChange;
    QTest::newRow("received") << QVariant(7) << qint64(5) << StockChange::Done << QVariant(12);
    QTest::newRow("taken to 0") << QVariant(7) << qint64(-7) << StockChange::Done << QVariant(0);
    QTest::newRow("below 0") << QVariant(7) << qint64(-8) << StockChange::BelowZero << QVariant(7);
    QTest::newRow("Null counts as 0") << QVariant() << qint64(3) << StockChange::Done << QVariant(3);
    QTest::newRow("Null stays below 0") << QVariant() << qint64(-1) << StockChange::BelowZero << QVariant();
    // An increase from a count already below 0 is accepted even when the count stays below 0: -5 +
    // 3 = -2.
    QTest::newRow("received below 0") << QVariant(-5) << qint64(3) << StockChange::Done << QVariant(-2);
    QTest::newRow("received from below 0 to above") << QVariant(-5) << qint64(8) << StockChange::Done << QVariant(3);
    // A decrease from a count below 0 is refused, because the count would not stay at or above 0.
    QTest::newRow("taken below 0 further") << QVariant(-5) << qint64(-1) << StockChange::BelowZero << QVariant(-5);
  }
  void changeKeepsADecreaseAtOrAboveZero() {
    QFETCH(QVariant, count);
    QFETCH(qint64, delta);
    QFETCH(store::StockChange, outcome);
    QFETCH(QVariant, after);
    zbtest::ProgramFixture fx;
    const store::Database db = store::Database::open(fx.path(paths::Database));
    // An invalid QVariant becomes a Null value, so the part starts with no stock count, as the two
    // Null rows need.
    const vb::Value stored = count.isValid() ? vb::Value(qint64(count.toLongLong())) : vb::Value::Null();
    db.execute(QStringLiteral("INSERT INTO Parts (PartID, UnitsStock) VALUES (4, ?)"), {stored});
    QCOMPARE(store::changeStock(db, 4, delta), outcome);
    const vb::Value now = db.scalar(QStringLiteral("SELECT UnitsStock FROM Parts WHERE PartID = 4"));
    // Nullness is compared first, and the number only when a value is expected, so a Null is never
    // read as a number.
    QCOMPARE(now.isNull(), !after.isValid());
    if (after.isValid()) QCOMPARE(now.toLong(), after.toLongLong());
    // PartID 5 was never inserted, so every row also checks that a missing part is reported as
    // NoSuchPart.
    QCOMPARE(store::changeStock(db, 5, 1), store::StockChange::NoSuchPart);
  }
};

ZB_TEST_CLASS(TestStock)
#include "tst_stock.moc"

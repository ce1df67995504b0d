// The table mark: current only on the connection it was taken on while no connection of the
// program wrote a row of its table, whatever was written to the others; a restore into the file
// and a table emptied at once count as writes too.
#include "StoreFixture.h"
#include "store/Backup.h"
#include "store/TableMark.h"
#include "support/TestMain.h"

#include <QTest>
#include <functional>

using storetest::Fixture;

namespace {
// A file with two connections on it, the marked one and another, and a backup made before.
struct TwoConnections {
  Fixture fx;
  QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
  store::Database mine = fx.open();
  store::Database other = fx.open();
  TwoConnections() { store::backupDatabase(fx.path, backup, storetest::fixtureCheck()); }
};
using Between = std::function<void(TwoConnections&)>;
}  // namespace

Q_DECLARE_METATYPE(Between)

class TestTableMark : public QObject {
  Q_OBJECT
 private slots:
  void currentUntilItsTableIsWritten_data() {
    QTest::addColumn<Between>("between");
    QTest::addColumn<bool>("current");
    QTest::newRow("nothing") << Between([](TwoConnections&) {}) << true;
    QTest::newRow("a read") << Between([](TwoConnections& c) {
      c.mine.query(QStringLiteral("SELECT * FROM Orders"));
    }) << true;
    QTest::newRow("another table written here") << Between([](TwoConnections& c) {
      c.mine.execute(QStringLiteral("UPDATE Lines SET Amount = 1 WHERE LineID = 1"));
    }) << true;
    QTest::newRow("another table written on another connection") << Between([](TwoConnections& c) {
      c.other.execute(QStringLiteral("DELETE FROM Lines WHERE LineID = 3"));
    }) << true;
    QTest::newRow("a row changed here") << Between([](TwoConnections& c) {
      c.mine.execute(QStringLiteral("UPDATE Orders SET Customer = 'Dent' WHERE OrderID = 1"));
    }) << false;
    QTest::newRow("a row added on another connection") << Between([](TwoConnections& c) {
      c.other.execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Dent')"));
    }) << false;
    QTest::newRow("a row removed on another connection") << Between([](TwoConnections& c) {
      c.other.execute(QStringLiteral("DELETE FROM Orders WHERE OrderID = 2"));
    }) << false;
    QTest::newRow("a write rolled back") << Between([](TwoConnections& c) {
      store::Transaction t(c.other);
      c.other.execute(QStringLiteral("UPDATE Orders SET Customer = 'Dent' WHERE OrderID = 1"));
    }) << false;
    QTest::newRow("the table emptied") << Between([](TwoConnections& c) {
      c.other.execute(QStringLiteral("DELETE FROM Orders"));
    }) << false;
    QTest::newRow("a restore into the file") << Between([](TwoConnections& c) {
      store::restoreDatabase(c.backup, c.fx.path, storetest::fixtureCheck());
    }) << false;
  }
  void currentUntilItsTableIsWritten() {
    QFETCH(Between, between);
    QFETCH(bool, current);
    TwoConnections c;
    const store::TableMark mark = store::TableMark::of(c.mine, "Orders");
    QVERIFY(mark.current(c.mine));
    between(c);
    QCOMPARE(mark.current(c.mine), current);
    QVERIFY(!mark.current(c.other));  // taken on another connection
  }

  // A file opened anew is another connection: what was read on the old one is read again.
  void notCurrentOnceItsConnectionIsClosed() {
    Fixture fx;
    store::Database db = fx.open();
    const store::TableMark mark = store::TableMark::of(db, "orders");
    db.close();
    QVERIFY(!mark.current(db));
    QVERIFY(!mark.current(fx.open()));
    QVERIFY(!store::TableMark().current(fx.open()));
  }

  // A read that raises holds no mark, and one during which the table is written holds the mark
  // from before it.
  void markReadHoldsTheMarkFromBeforeTheRead() {
    Fixture fx;
    const store::Database db = fx.open();
    store::TableMark mark;
    mark.markRead(db, "Orders", [&] { db.execute(QStringLiteral("UPDATE Orders SET Quantity = 1")); });
    QVERIFY(!mark.current(db));
    mark.markRead(db, "Orders", [] {});
    QVERIFY(mark.current(db));
    QVERIFY_THROWS_EXCEPTION(vb::Error, mark.markRead(db, "Orders", [&] { db.query(QStringLiteral("SELECT x")); }));
    QVERIFY(!mark.current(db));
  }
};

ZB_TEST_CLASS(TestTableMark)
#include "tst_tablemark.moc"

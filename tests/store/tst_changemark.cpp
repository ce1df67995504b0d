// The change mark: equal only on the same open connection with nothing written in between,
// by this connection or any other; current() says so against the file as it is now, and
// markRead() holds the mark taken before its read, so a write during the read shows.
#include "StoreFixture.h"
#include "store/ChangeMark.h"
#include "support/Errors.h"
#include "support/TestMain.h"

#include <QTest>
#include <functional>
#include <vector>

using storetest::Fixture;

using Between = std::function<void(const store::Database& mine, const store::Database& other)>;
Q_DECLARE_METATYPE(Between)

namespace {
// What may happen between two marks (or during a marked read), and whether nothing was written.
void writesBetween() {
  QTest::addColumn<Between>("between");
  QTest::addColumn<bool>("same");
  QTest::newRow("nothing") << Between([](const auto&, const auto&) {}) << true;
  QTest::newRow("reads on both") << Between([](const store::Database& mine, const store::Database& other) {
    mine.query(QStringLiteral("SELECT * FROM Orders"));
    other.query(QStringLiteral("SELECT * FROM Orders"));
  }) << true;
  QTest::newRow("a write here") << Between([](const store::Database& mine, const auto&) {
    mine.execute(QStringLiteral("UPDATE Orders SET Quantity = 6 WHERE OrderID = 1"));
  }) << false;
  QTest::newRow("a write on another connection") << Between([](const auto&, const store::Database& other) {
    other.execute(QStringLiteral("DELETE FROM Lines WHERE LineID = 3"));
  }) << false;
  QTest::newRow("a write rolled back here") << Between([](const store::Database& mine, const auto&) {
    store::Transaction t(mine);
    mine.execute(QStringLiteral("UPDATE Orders SET Quantity = 6 WHERE OrderID = 1"));
  }) << false;
}

// A file with two connections on it: the one marked and another.
struct TwoConnections {
  Fixture fx;
  store::Database mine = fx.open();
  store::Database other = fx.open();
};
}  // namespace

class TestChangeMark : public QObject {
  Q_OBJECT
 private slots:
  void equalOnlyWithoutAWrite_data() { writesBetween(); }
  void equalOnlyWithoutAWrite() {
    QFETCH(Between, between);
    QFETCH(bool, same);
    TwoConnections c;
    const store::Database &mine = c.mine, &other = c.other;
    const store::ChangeMark before = store::ChangeMark::of(mine);
    between(mine, other);
    QCOMPARE(before.sameAs(store::ChangeMark::of(mine)), same);
  }

  void currentOnlyWithoutAWrite_data() { writesBetween(); }
  void currentOnlyWithoutAWrite() {
    QFETCH(Between, between);
    QFETCH(bool, same);
    TwoConnections c;
    store::Database &mine = c.mine, &other = c.other;
    const store::ChangeMark mark = store::ChangeMark::of(mine);
    QVERIFY(mark.current(mine));
    between(mine, other);
    QCOMPARE(mark.current(mine), same);
    QVERIFY(!mark.current(other));
    mine.close();
    QVERIFY(!mark.current(mine));  // no mark can be taken on a closed connection
    QVERIFY(!store::ChangeMark().current(other));
  }

  // A write during the read leaves the mark not current: the read may have missed it.
  void markReadHoldsTheMarkFromBeforeTheRead_data() { writesBetween(); }
  void markReadHoldsTheMarkFromBeforeTheRead() {
    QFETCH(Between, between);
    QFETCH(bool, same);
    TwoConnections c;
    const store::Database &mine = c.mine, &other = c.other;
    store::ChangeMark mark;
    bool read = false;
    mark.markRead(mine, [&] {
      between(mine, other);
      read = true;
    });
    QVERIFY(read);
    QCOMPARE(mark.current(mine), same);
  }

  void markReadHoldsNoMarkWhenTheReadRaises() {
    Fixture fx;
    const store::Database mine = fx.open();
    store::ChangeMark mark = store::ChangeMark::of(mine);
    QCOMPARE(zbtest::errorNumber([&] {
               mark.markRead(mine, [&] { mine.query(QStringLiteral("SELECT * FROM NoSuchTable")); });
             }),
             store::err::Sql);
    QVERIFY(!mark.current(mine));
  }

  void anotherOrAClosedConnectionNeverEquals() {
    Fixture fx;
    store::Database mine = fx.open();
    const store::Database other = fx.open();
    const store::ChangeMark here = store::ChangeMark::of(mine);
    QVERIFY(!here.sameAs(store::ChangeMark::of(other)));
    QVERIFY(!store::ChangeMark().sameAs(store::ChangeMark()));
    mine.close();
    QVERIFY(!here.sameAs(here));
    QCOMPARE(zbtest::errorNumber([&] { store::ChangeMark::of(mine); }), store::err::ObjectInvalid);
    QCOMPARE(zbtest::errorNumber([] { store::ChangeMark::of(store::Database()); }), store::err::ObjectNotSet);
  }

  // A mark follows the file to a connection opened on it while the marked one, still open, shows
  // nothing written since: however many reopens; never past a write, a restore or a repair.
  void sameFileAsFollowsAReopen_data() {
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("same");
    QTest::newRow("a reopen") << "" << true;
    QTest::newRow("three reopens") << "reopen+reopen" << true;
    QTest::newRow("forty reopens beside three other connections") << "many" << true;
    QTest::newRow("a write before the reopen") << "write" << false;
    QTest::newRow("a write on another connection before it") << "other" << false;
    QTest::newRow("a write between two reopens") << "reopen+write" << false;
    QTest::newRow("a write after it") << "after" << false;
    QTest::newRow("the marked connection closed before it") << "close" << false;
    QTest::newRow("the file's check forgotten before it") << "forget" << false;
    QTest::newRow("the file's check forgotten after it") << "after forget" << false;
  }
  void sameFileAsFollowsAReopen() {
    QFETCH(QString, between);
    QFETCH(bool, same);
    TwoConnections c;
    std::vector<store::Database> beside;
    if (between == "many")
      for (int i = 0; i < 3; ++i) beside.push_back(c.fx.open());
    store::Database mine = c.fx.open();
    const store::ChangeMark mark = store::ChangeMark::of(mine);
    QVERIFY(mark.sameFileAs(mark));
    for (const QString& step : between.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
      if (step == "reopen") mine = c.fx.open();
      if (step == "many")
        for (int i = 0; i < 40; ++i) mine = c.fx.open();
      if (step == "write") mine.execute(QStringLiteral("UPDATE Orders SET Quantity = 6 WHERE OrderID = 1"));
      if (step == "other") c.other.execute(QStringLiteral("DELETE FROM Lines WHERE LineID = 3"));
      if (step == "close") mine.close();
      if (step == "forget") store::forgetFileCheck(c.fx.path);
    }
    const store::Database reopened = c.fx.open();
    if (between == "after") reopened.execute(QStringLiteral("UPDATE Orders SET Quantity = 6 WHERE OrderID = 1"));
    if (between == "after forget") store::forgetFileCheck(c.fx.path);
    QCOMPARE(mark.sameFileAs(store::ChangeMark::of(reopened)), same);
    QCOMPARE(mark.currentOnFile(reopened), same);
    QVERIFY(!mark.sameAs(store::ChangeMark::of(reopened)));  // the strict mark still tells them apart
  }
};

ZB_TEST_CLASS(TestChangeMark)
#include "tst_changemark.moc"

// Writing named fields into one row.
#include "StoreFixture.h"
#include "store/Table.h"
#include "support/TestMain.h"

#include <QTest>

class TestTableWrites : public QObject {
  Q_OBJECT
 private slots:
  void bracketedNames_data() {
    QTest::addColumn<QString>("write");
    QTest::newRow("insertRow") << "insertRow";
    QTest::newRow("insertRows") << "insertRows";
    QTest::newRow("updateRow") << "updateRow";
  }

  // Names written as the queries write them, "[...]", find their columns as plain names do.
  void bracketedNames() {
    QFETCH(QString, write);
    storetest::Fixture fx;
    const auto db = fx.open();
    const QString table = QStringLiteral("[Orders]");
    const store::FieldValues fields{{QStringLiteral("[Customer]"), QStringLiteral("Dyn")},
                                    {QStringLiteral("[Price]"), QStringLiteral("$2.50")}};
    qint64 id = 1;
    if (write == QLatin1String("insertRow")) id = store::insertRow(db, table, fields);
    if (write == QLatin1String("insertRows")) {
      QCOMPARE(store::insertRows(db, table, {fields[0].first, fields[1].first},
                                 {{fields[0].second, fields[1].second}}),
               1);
      id = db.lastInsertRowId();
    }
    if (write == QLatin1String("updateRow")) QCOMPARE(store::updateRow(db, table, id, fields), 1);
    const auto r = db.query(QStringLiteral("SELECT Customer, Price FROM Orders WHERE OrderID = ?"), {id});
    QCOMPARE(r.rows.at(0)[0].toText(), QStringLiteral("Dyn"));
    QCOMPARE(r.rows.at(0)[1].toCurrency().ticks, qint64(25000));
  }
};

ZB_TEST_CLASS(TestTableWrites)
#include "tst_table.moc"

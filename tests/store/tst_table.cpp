// Writing named fields into one row, and the table's columns it converts them by.
#include "StoreFixture.h"
#include "store/Backup.h"
#include "store/Table.h"
#include "support/TestMain.h"

#include <QTest>

namespace {
// Each column of the table as "name type", in the table's order; the refusal when there is none.
QString columnsOf(const store::Database& db, const QString& table) {
  try {
    QStringList out;
    for (const store::TableColumn& c : store::tableInfo(db, table).columns)
      out << c.name + QLatin1Char(' ') + c.declType;
    return out.join(QStringLiteral(", "));
  } catch (const vb::Error& e) {
    return e.Description();
  }
}
}  // namespace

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

  void columnsFollowTheSchema_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("columns");
    const QString lines = QStringLiteral("LineID INTEGER, OrderID LONG, Amount CURRENCY");
    QTest::newRow("none") << "none" << lines;
    QTest::newRow("column added here") << "added here" << lines + ", Memo TEXT";
    QTest::newRow("column added by another connection") << "added elsewhere" << lines + ", Memo TEXT";
    QTest::newRow("table made anew with another type")
        << "remade" << QStringLiteral("LineID INTEGER, OrderID LONG, Amount DOUBLE");
    QTest::newRow("table dropped") << "dropped" << QStringLiteral("no such table: Lines");
    QTest::newRow("copy restored") << "restored" << lines + ", Memo TEXT";
  }

  // A connection that has read a table's columns reads them again once the schema changed,
  // whoever changed it, so a write converts each field by the column as it is declared now.
  void columnsFollowTheSchema() {
    QFETCH(QString, change);
    QFETCH(QString, columns);
    storetest::Fixture fx;
    const auto db = fx.open();
    const QString table = QStringLiteral("Lines");
    QCOMPARE(columnsOf(db, table), QStringLiteral("LineID INTEGER, OrderID LONG, Amount CURRENCY"));
    const QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
    if (change == QLatin1String("added here")) db.execute(QStringLiteral("ALTER TABLE Lines ADD COLUMN Memo TEXT"));
    if (change == QLatin1String("added elsewhere")) storetest::rawExec(fx.path, "ALTER TABLE Lines ADD COLUMN Memo TEXT");
    if (change == QLatin1String("remade"))
      storetest::rawExec(fx.path, "DROP TABLE Lines; CREATE TABLE Lines (LineID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                  "OrderID LONG, Amount DOUBLE);");
    if (change == QLatin1String("dropped")) storetest::rawExec(fx.path, "DROP TABLE Lines");
    if (change == QLatin1String("restored")) {
      storetest::makeFile(copy);
      storetest::rawExec(copy, "ALTER TABLE Lines ADD COLUMN Memo TEXT");
      store::restoreDatabase(copy, fx.path, storetest::fixtureCheck());
    }
    QCOMPARE(columnsOf(db, table), columns);
    QCOMPARE(columnsOf(db, QStringLiteral("[Lines]")), columns);  // as the queries spell it
  }
};

ZB_TEST_CLASS(TestTableWrites)
#include "tst_table.moc"

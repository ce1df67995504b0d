// The text a box shows, and other values, as a column of each kind stores them.
#include "platform/VbError.h"
#include "store/Convert.h"
#include "support/TestMain.h"

#include <QTest>

using store::Kind;
using vb::Currency;
using vb::Value;

Q_DECLARE_METATYPE(vb::Value)
Q_DECLARE_METATYPE(store::Kind)

namespace {
// Stored means a value comes back. NotWritten means toColumn returns no value, so the column keeps
// its default. Refused means it raises a data type mismatch.
enum class Outcome { Stored, NotWritten, Refused };
}
Q_DECLARE_METATYPE(Outcome)

class TestConvert : public QObject {
  Q_OBJECT

 private slots:
  void toColumn_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Value>("input");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Value>("stored");
    // Currency counts ticks of 1/10,000, as the rows below bear out: 12 becomes 120,000 ticks and
    // 1.2345 is 12,345 ticks.
    const auto cur = [](qint64 ticks) { return Value(Currency::fromTicks(ticks)); };
    const auto dt = [](int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
      return Value(QDateTime(QDate(y, m, d), QTime(h, mi, s), Qt::UTC));
    };
    const Outcome S = Outcome::Stored, N = Outcome::NotWritten, R = Outcome::Refused;

    // Text for a Long may carry blanks, thousands separators, a dollar sign, or parentheses for a
    // negative, but it must be a whole number: 7.0 passes, while 7.3 and 7.00001 are refused.
    QTest::newRow("long blank-led") << Kind::Long << Value(" 12") << S << Value(qint64(12));
    QTest::newRow("long thousands") << Kind::Long << Value("1,234") << S << Value(qint64(1234));
    QTest::newRow("long dollar") << Kind::Long << Value("$5") << S << Value(qint64(5));
    QTest::newRow("long 7.0") << Kind::Long << Value("7.0") << S << Value(qint64(7));
    QTest::newRow("long negative") << Kind::Long << Value("(3)") << S << Value(qint64(-3));
    QTest::newRow("long 7.3") << Kind::Long << Value("7.3") << R << Value();
    QTest::newRow("long 7.00001") << Kind::Long << Value("7.00001") << R << Value();
    QTest::newRow("long abc") << Kind::Long << Value("abc") << R << Value();
    // Three billion is refused as too big for a Long column, though a qint64 could hold it.
    QTest::newRow("long too big") << Kind::Long << Value("3000000000") << R << Value();
    QTest::newRow("long from whole currency") << Kind::Long << cur(70000) << S << Value(qint64(7));
    QTest::newRow("long from cents") << Kind::Long << cur(70100) << R << Value();
    QTest::newRow("long from double 7.3") << Kind::Long << Value(7.3) << R << Value();
    // True is stored as -1, not 1.
    QTest::newRow("long from True") << Kind::Long << Value(true) << S << Value(qint64(-1));

    QTest::newRow("cur money text") << Kind::Currency << Value("$1,234.50") << S << cur(12345000);
    QTest::newRow("cur parens") << Kind::Currency << Value("(12.50)") << S << cur(-125000);
    // 12.34567 is 123,456.7 ticks, rounded to 123,457. The next row rounds half away from zero:
    // -0.5 tick goes to -1.
    QTest::newRow("cur fifth decimal") << Kind::Currency << Value("12.34567") << S << cur(123457);
    QTest::newRow("cur half away") << Kind::Currency << Value("-0.00005") << S << cur(-1);
    // More digits than a double holds: exact only when no floating point is on the way.
    QTest::newRow("cur exact") << Kind::Currency << Value("900719925474.0993") << S
                               << cur(9007199254740993LL);
    // 999,999,999,999,999 units would be nearly 10^19 ticks, past the largest qint64 of about 9.22
    // × 10^18.
    QTest::newRow("cur past range") << Kind::Currency << Value("999,999,999,999,999") << R << Value();
    QTest::newRow("cur abc") << Kind::Currency << Value("abc") << R << Value();
    QTest::newRow("cur from long") << Kind::Currency << Value(qint64(12)) << S << cur(120000);
    // The double nearest 2.675 lies just below it, yet it still stores as 26,750 ticks.
    QTest::newRow("cur from double") << Kind::Currency << Value(2.675) << S << cur(26750);
    QTest::newRow("cur from date") << Kind::Currency << dt(2024, 1, 1) << R << Value();

    QTest::newRow("double") << Kind::Double << Value("7.25") << S << Value(7.25);
    QTest::newRow("double parens") << Kind::Double << Value("(2.0)") << S << Value(-2.0);
    QTest::newRow("double from currency") << Kind::Double << cur(12345) << S << Value(1.2345);
    QTest::newRow("double abc") << Kind::Double << Value("x1") << R << Value();

    QTest::newRow("yesno True") << Kind::Bool << Value("True") << S << Value(true);
    // Both -1 and 1 read as True.
    QTest::newRow("yesno -1") << Kind::Bool << Value("-1") << S << Value(true);
    QTest::newRow("yesno 1") << Kind::Bool << Value("1") << S << Value(true);
    QTest::newRow("yesno False") << Kind::Bool << Value("False") << S << Value(false);
    QTest::newRow("yesno 0") << Kind::Bool << Value("0") << S << Value(false);
    QTest::newRow("yesno maybe") << Kind::Bool << Value("maybe") << R << Value();
    QTest::newRow("yesno from long") << Kind::Bool << Value(qint64(0)) << S << Value(false);

    QTest::newRow("date US") << Kind::Date << Value("7/4/2024") << S << dt(2024, 7, 4);
    // A two-digit year of 24 is taken as 2024.
    QTest::newRow("date short year") << Kind::Date << Value("7/4/24") << S << dt(2024, 7, 4);
    QTest::newRow("date ISO") << Kind::Date << Value("2024-07-04") << S << dt(2024, 7, 4);
    // AM and PM map to a 24-hour clock: 3:05 PM is 15:05 and 12:00:30 AM is 0:00:30.
    QTest::newRow("date PM") << Kind::Date << Value("7/4/2024 3:05 PM") << S << dt(2024, 7, 4, 15, 5);
    QTest::newRow("date AM secs") << Kind::Date << Value("7/4/2024 12:00:30 AM") << S
                                  << dt(2024, 7, 4, 0, 0, 30);
    QTest::newRow("date Feb 30") << Kind::Date << Value("2/30/2024") << R << Value();
    QTest::newRow("date words") << Kind::Date << Value("July 4") << R << Value();
    // This is refused like the two rows above it, which have an invalid day and a month in words:
    // an hour past 12 cannot stand with PM.
    QTest::newRow("date 13 PM") << Kind::Date << Value("7/4/2024 13:00 PM") << R << Value();

    QTest::newRow("text number") << Kind::Text << Value(qint64(12)) << S << Value("12");
    // A Text column keeps text as given. Empty text stays empty and blanks are not trimmed, unlike
    // the other kinds in the loop below.
    QTest::newRow("text empty") << Kind::Text << Value("") << S << Value("");
    QTest::newRow("text keeps blanks") << Kind::Text << Value(" a ") << S << Value(" a ");

    // For every kind but Text, an empty or all-blank box writes nothing, while Null is stored as
    // Null.
    for (Kind k : {Kind::Long, Kind::Currency, Kind::Double, Kind::Bool, Kind::Date, Kind::Bytes}) {
      // Row names must differ, so each one carries the kind's number.
      const QByteArray name = "empty box, kind " + QByteArray::number(int(k));
      QTest::newRow(name.constData()) << k << Value("") << N << Value();
      QTest::newRow((name + " blanks").constData()) << k << Value("  ") << N << Value();
      QTest::newRow((name + " null").constData()) << k << Value::Null() << S << Value::Null();
    }
  }

  void toColumn() {
    QFETCH(Kind, kind);
    QFETCH(Value, input);
    QFETCH(Outcome, outcome);
    QFETCH(Value, stored);
    // Only the refused path passes a column name, so the test can check that the error message
    // names the column.
    if (outcome == Outcome::Refused) {
      try {
        store::toColumn(kind, input, QStringLiteral("Quantity"));
        QFAIL("the value was taken");
      } catch (const vb::Error& e) {
        QCOMPARE(e.Number(), vb::err::DataTypeMismatch);
        QVERIFY2(e.Description().startsWith(QLatin1String("Data type mismatch")),
                 qPrintable(e.Description()));
        QVERIFY2(e.Description().contains(QLatin1String("Quantity")), qPrintable(e.Description()));
      }
      return;
    }
    const auto out = store::toColumn(kind, input);
    if (outcome == Outcome::NotWritten) {
      QVERIFY(!out.has_value());
      return;
    }
    QVERIFY(out.has_value());
    // The type is compared as well as the value, so a row fails if the right value comes back in
    // another type.
    QCOMPARE(int(out->type()), int(stored.type()));
    QVERIFY2(*out == stored, qPrintable(out->toDisplayText() + " != " + stored.toDisplayText()));
  }

  void dateStorage_data() {
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("text");
    // A date at midnight is stored with no time part; any other time adds hh:mm:ss.
    QTest::newRow("date only") << QDateTime(QDate(2024, 7, 4), QTime(0, 0), Qt::UTC) << "2024-07-04";
    QTest::newRow("with time") << QDateTime(QDate(2024, 7, 4), QTime(15, 5, 9), Qt::UTC)
                               << "2024-07-04 15:05:09";
  }
  void dateStorage() {
    QFETCH(QDateTime, date);
    QFETCH(QString, text);
    // Each row checks both directions, so storing and reading back give the same QDateTime.
    QCOMPARE(store::dateToStorage(date), text);
    QCOMPARE(store::dateFromStorage(text), std::optional<QDateTime>(date));
  }
};

ZB_TEST_CLASS(TestConvert)
#include "tst_convert.moc"

// Format: the number formats the windows use, the named date and time formats, and the plain
// conversion.
#include "platform/Format.h"
#include "platform/Parse.h"
#include "support/TestMain.h"

#include <QLocale>
#include <QTest>

// Registering vb::Value as a metatype lets it serve as a QTest data column type, as
// addColumn<vb::Value> needs.
Q_DECLARE_METATYPE(vb::Value)

namespace {
// Ticks are raw Currency units; the rows treat 10,000 ticks as one unit, e.g. 26750 is 2.675 and
// 375000 is 37.5.
vb::Value cur(qint64 ticks) { return vb::Value(vb::Currency::fromTicks(ticks)); }
vb::Value num(double d) { return vb::Value(d); }
vb::Value lng(qint64 n) { return vb::Value(n); }
vb::Value txt(const char* s) { return vb::Value(s); }

// The second section is used for negatives and prints the magnitude, so the minus goes and the
// section's parentheses take its place, with no $ inside them.
const QString money = QStringLiteral("$#,##0.00;(#,##0.00)");
const QString total = QStringLiteral("$#,##0.00;($#,##0.00)");
// The sections are swapped: positives and zero take the first section, the one in parentheses, and
// negatives print plain, e.g. 0 gives "($0.00)".
const QString removed = QStringLiteral("($#,##0.00);$#,##0.00");
const QString rate = QStringLiteral("0.0;(0.0)");
// Both sections are the same and have no minus, so a negative count prints as its magnitude.
const QString count = QStringLiteral("0;0");
// Digits fill # placeholders from the right, and an unfilled # prints nothing; a literal dash
// before them still prints.
const QString phone = QStringLiteral("###-###-####;(###-###-####)");
const QString ssn = QStringLiteral("###-##-####;(###-##-####)");
const QString plain2 = QStringLiteral("###0.00;(###0.00)");

// The time is fixed in UTC, so the date rows expect the same text on every run.
const QDateTime afternoon(QDate(2024, 3, 5), QTime(15, 5, 9), Qt::UTC);
}  // namespace

class FormatTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a value, a format string and the text vb::Format must return for them.
  void numbers_data() {
    QTest::addColumn<vb::Value>("value");
    QTest::addColumn<QString>("fmt");
    QTest::addColumn<QString>("expected");

    // money in lists and labels
    QTest::newRow("money positive") << num(1234.5) << money << "$1,234.50";
    QTest::newRow("money negative drops sign and $") << num(-1234.5) << money << "(1,234.50)";
    QTest::newRow("money zero") << lng(0) << money << "$0.00";
    QTest::newRow("money millions") << cur(12345678910) << money << "$1,234,567.89";
    // 999.995 rounds up to 1000.00, and the carry adds a new group separator.
    QTest::newRow("money carry across groups") << num(999.995) << money << "$1,000.00";
    // 26750 ticks is exactly 2.675, and a tie rounds away from zero to 2.68.
    QTest::newRow("money currency tie exact") << cur(26750) << money << "$2.68";
    // The double nearest 2.675 lies just below it, yet 2.68 is expected: rounding follows the
    // decimal form, not the binary value.
    QTest::newRow("money double tie on decimal form") << num(2.675) << money << "$2.68";
    // -50 ticks is -0.005, which rounds away from zero to -0.01 and takes the negative section.
    QTest::newRow("money negative tie away from zero") << cur(-50) << money << "(0.01)";
    QTest::newRow("money currency carry across groups") << cur(9999950) << money << "$1,000.00";
    // -49 ticks is -0.0049, which rounds to zero but stays in the negative section.
    QTest::newRow("money currency below a cent") << cur(-49) << money << "(0.00)";
    // With one section the minus is written: -2.675 rounds to -3.
    QTest::newRow("currency whole units") << cur(-26750) << "#,##0" << "-3";
    QTest::newRow("currency percent") << cur(1234) << "0.0%" << "12.3%";
    // The two commas before the point divide by a million: 123456780000 ticks is 12,345,678, which
    // becomes 12.345678 and then 12.3.
    QTest::newRow("currency thousands") << cur(123456780000) << "#,##0,,.0" << "12.3";
    // Only four decimals are kept in ticks (15 is 0.0015), so the extra places are zeros.
    QTest::newRow("currency more decimals than kept") << cur(15) << "0.000000" << "0.001500";
    // Text that reads as a number is formatted as that number; text that does not is returned
    // unchanged.
    QTest::newRow("money text already money") << txt("$25.00") << money << "$25.00";
    QTest::newRow("money text parenthesised") << txt("(12.50)") << money << "(12.50)";
    QTest::newRow("money text plain number") << txt(" 1234.5") << money << "$1,234.50";
    QTest::newRow("money text no number") << txt("abc") << money << "abc";
    QTest::newRow("money empty text") << txt("") << money << "";
    QTest::newRow("money null") << vb::Value::Null() << money << "";
    // totals and amount boxes
    QTest::newRow("total negative keeps $") << num(-12.5) << total << "($12.50)";
    // 0.004 rounds to 0.00 and stays in the positive section.
    QTest::newRow("total tiny positive") << num(0.004) << total << "$0.00";
    // negated sum after a removal
    QTest::newRow("removed zero") << lng(0) << removed << "($0.00)";
    QTest::newRow("removed positive") << num(5) << removed << "($5.00)";
    QTest::newRow("removed negative") << num(-5) << removed << "$5.00";
    // tax rates
    QTest::newRow("rate half away") << num(8.25) << rate << "8.3";
    QTest::newRow("rate 7.25") << num(7.25) << rate << "7.3";
    QTest::newRow("rate negative") << num(-8.25) << rate << "(8.3)";
    QTest::newRow("rate small negative keeps its section") << num(-0.04) << rate << "(0.0)";
    // 1.15 * 3 lands just below 3.45 in binary; it is still expected to round as 3.45 does, to
    // 3.5.
    QTest::newRow("rate binary noise") << num(1.15 * 3) << rate << "3.5";
    // stock counts
    QTest::newRow("count negative no sign") << lng(-3) << count << "3";
    QTest::newRow("count half up") << num(2.5) << count << "3";
    // -2.5 rounds away from zero to -3, and the signless section shows 3.
    QTest::newRow("count negative half") << num(-2.5) << count << "3";
    QTest::newRow("count small") << num(0.4) << count << "0";
    QTest::newRow("count text") << txt(" 12") << count << "12";
    // phone and social-security numbers
    QTest::newRow("phone ten digits") << lng(5551234567) << phone << "555-123-4567";
    QTest::newRow("phone as text") << txt("5551234567") << phone << "555-123-4567";
    // Seven digits fill the last seven placeholders; the first three # print nothing, but the dash
    // after them stays.
    QTest::newRow("phone seven digits") << lng(5551234) << phone << "-555-1234";
    QTest::newRow("phone text seven digits") << txt("5551234") << phone << "-555-1234";
    QTest::newRow("phone already dashed") << txt("555-123-4567") << phone << "555-123-4567";
    QTest::newRow("ssn nine digits") << lng(123456789) << ssn << "123-45-6789";
    // A number cannot keep a leading zero, so 012345678 has only eight digits to place.
    QTest::newRow("ssn leading zero lost") << lng(12345678) << ssn << "12-34-5678";
    QTest::newRow("ssn five digits") << lng(12345) << ssn << "-1-2345";
    // Digits beyond the placeholders all go into the first run.
    QTest::newRow("ssn surplus to first") << lng(12345678901) << ssn << "12345-67-8901";
    // plain two decimals, two digits
    QTest::newRow("plain2 small") << num(0.125) << plain2 << "0.13";
    QTest::newRow("plain2 large") << num(12345.678) << plain2 << "12345.68";
    QTest::newRow("plain2 negative") << lng(-3) << plain2 << "(3.00)";
    // A 0 placeholder pads with zeros, but a longer number still prints in full.
    QTest::newRow("00 pads") << lng(7) << "00" << "07";
    QTest::newRow("00 longer") << lng(123) << "00" << "123";
    QTest::newRow("00 zero") << lng(0) << "00" << "00";
    // 1.005 is just below 1.005 in binary, and the expected 1.01 again follows the decimal form.
    QTest::newRow("0.00 tie") << num(1.005) << "0.00" << "1.01";
    QTest::newRow("0.00 percent of blocks") << num(2.0 / 3.0 * 100) << "0.00" << "66.67";
    // the rest of the language
    QTest::newRow("one section minus before literals") << num(-5) << "$0.00" << "-$5.00";
    // -0.001 rounds to 0.00 but keeps the minus under a single section.
    QTest::newRow("one section tiny negative") << num(-0.001) << "0.00" << "-0.00";
    // A # placeholder never prints a zero, so zero gives an empty string.
    QTest::newRow("# shows no zero") << lng(0) << "#" << "";
    QTest::newRow("#,##0 zero") << lng(0) << "#,##0" << "0";
    QTest::newRow("no whole digit") << num(0.5) << "#.##" << ".5";
    // The decimal point prints even when no decimal digits follow it.
    QTest::newRow("point stays") << lng(1) << "0.##" << "1.";
    QTest::newRow("whole part without placeholders") << num(12.5) << ".00" << "12.50";
    QTest::newRow("percent") << num(0.125) << "0%" << "13%";
    // A trailing comma divides by a thousand: 1234567 becomes 1234.567, which rounds to 1,235.
    QTest::newRow("thousands divisor") << lng(1234567) << "#,##0," << "1,235";
    QTest::newRow("quoted literal") << lng(3) << "0 \"pcs\"" << "3 pcs";
    // The third section is used for zero; a backslash makes the next character a literal.
    QTest::newRow("zero section") << lng(0) << "0;-0;\\Z\\e\\r\\o" << "Zero";
    // The fourth section is used for Null.
    QTest::newRow("null section") << vb::Value::Null() << "0;0;0;\\N\\o\\n\\e" << "None";
    QTest::newRow("big double") << num(1e20) << "0" << "100000000000000000000";
    QTest::newRow("true is -1") << vb::Value(true) << "0" << "-1";
    // Dates print as their day serial, counted from 1899-12-30, so 2000-01-01 is 36526.
    QTest::newRow("date as serial") << vb::Value(QDate(2000, 1, 1)) << "0" << "36526";
    // named number formats
    QTest::newRow("General Number") << num(37.5) << "General Number" << "37.5";
    QTest::newRow("Currency") << num(-1234.5) << "Currency" << "($1,234.50)";
    QTest::newRow("Fixed") << num(2.675) << "Fixed" << "2.68";
    QTest::newRow("Standard") << num(1234.5) << "Standard" << "1,234.50";
    QTest::newRow("Percent") << num(0.5) << "Percent" << "50.00%";
    QTest::newRow("Scientific") << num(12345) << "Scientific" << "1.23E+04";
    QTest::newRow("Yes/No") << lng(0) << "Yes/No" << "No";
    // no format: the plain conversion
    QTest::newRow("plain double") << num(37.5) << "" << "37.5";
    QTest::newRow("plain currency") << cur(375000) << "" << "37.5";
    QTest::newRow("plain long") << lng(12) << "" << "12";
    QTest::newRow("plain bool") << vb::Value(true) << "" << "True";
    QTest::newRow("plain null") << vb::Value::Null() << "" << "";
    QTest::newRow("plain text") << txt("1,23") << "" << "1,23";
  }

  void numbers() {
    QFETCH(vb::Value, value);
    QFETCH(QString, fmt);
    QFETCH(QString, expected);
    QCOMPARE(vb::Format(value, fmt), expected);
  }

  void dates_data() {
    QTest::addColumn<vb::Value>("value");
    QTest::addColumn<QString>("fmt");
    QTest::addColumn<QString>("expected");
    const vb::Value pm(afternoon);
    // Half past midnight checks that the 12-hour formats show 12, not 0.
    const vb::Value morning(QDateTime(QDate(2024, 11, 25), QTime(0, 30, 0), Qt::UTC));

    QTest::newRow("Short Date") << pm << "Short Date" << "3/5/2024";
    QTest::newRow("Short Date two digits") << vb::Value(QDate(2024, 11, 25)) << "Short Date" << "11/25/2024";
    QTest::newRow("Long Time") << pm << "Long Time" << "3:05:09 PM";
    // Named formats match whatever their case, as "long time" shows.
    QTest::newRow("Long Time after midnight") << morning << "long time" << "12:30:00 AM";
    QTest::newRow("Medium Time") << pm << "Medium Time" << "03:05 PM";
    QTest::newRow("Short Time") << pm << "Short Time" << "15:05";
    QTest::newRow("Long Date") << pm << "Long Date" << "Tuesday, March 5, 2024";
    QTest::newRow("Medium Date") << pm << "Medium Date" << "05-Mar-24";
    QTest::newRow("General Date") << pm << "General Date" << "3/5/2024 3:05:09 PM";
    // A date with no time part prints without a time under General Date.
    QTest::newRow("General Date midnight") << vb::Value(QDate(2024, 3, 5)) << "General Date" << "3/5/2024";
    // 1899-12-30 is serial zero, so General Date prints the time alone.
    QTest::newRow("General Date time alone")
        << vb::Value(QDateTime(QDate(1899, 12, 30), QTime(9, 7), Qt::UTC)) << "General Date" << "9:07:00 AM";
    QTest::newRow("no format") << pm << "" << "3/5/2024 3:05:09 PM";
    QTest::newRow("text date") << txt("2024-03-05") << "Short Date" << "3/5/2024";
    QTest::newRow("text no date") << txt("soon") << "Short Date" << "soon";
    // Numbers are taken as day serials: 45000 is 2023-03-15.
    QTest::newRow("serial number") << lng(45000) << "Short Date" << "3/15/2023";
    QTest::newRow("null") << vb::Value::Null() << "Short Date" << "";
    QTest::newRow("custom padded") << pm << "mm/dd/yyyy" << "03/05/2024";
    QTest::newRow("custom upper case") << pm << "MM/DD/YY" << "03/05/24";
    // After hh, mm is read as minutes, not months.
    QTest::newRow("custom minutes after hours") << pm << "hh:mm:ss" << "15:05:09";
    // The AM/PM marker follows the case written in the format.
    QTest::newRow("custom am/pm lower") << pm << "h:nn am/pm" << "3:05 pm";
    QTest::newRow("custom a/p") << morning << "h:nna/p" << "12:30a";
    QTest::newRow("custom names") << pm << "ddd d mmmm" << "Tue 5 March";
    // y is the day of the year: 31 + 29 + 5 = 65 in the leap year 2024.
    QTest::newRow("custom quoted") << pm << "\"Day \"y" << "Day 65";
  }

  void dates() {
    QFETCH(vb::Value, value);
    QFETCH(QString, fmt);
    QFETCH(QString, expected);
    QCOMPARE(vb::Format(value, fmt), expected);
  }

  // Dates, times and money look the same whatever the machine's locale.
  void localeIndependent() {
    // The old default is restored before any QCOMPARE, since a failing compare returns early and
    // would leave the German locale set for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString date = vb::Format(vb::Value(afternoon), QStringLiteral("Short Date"));
    const QString time = vb::Format(vb::Value(afternoon), QStringLiteral("Long Time"));
    const QString amount = vb::Format(vb::Value(1234.5), money);
    // With no format the plain conversion must still write a point, not the German comma.
    const QString plain = vb::Format(vb::Value(37.5));
    QLocale::setDefault(before);
    QCOMPARE(date, QStringLiteral("3/5/2024"));
    QCOMPARE(time, QStringLiteral("3:05:09 PM"));
    QCOMPARE(amount, QStringLiteral("$1,234.50"));
    QCOMPARE(plain, QStringLiteral("37.5"));
  }

  // What the money formats write reads back as the same amount.
  void moneyRoundTrip_data() {
    QTest::addColumn<qint64>("ticks");
    // The amounts have no digits beyond cents, so the two-decimal formats lose nothing:
    // 12345678900 ticks prints as $1,234,567.89.
    QTest::newRow("positive") << qint64(12345678900);
    QTest::newRow("negative") << qint64(-1250000);
    QTest::newRow("zero") << qint64(0);
  }

  void moneyRoundTrip() {
    QFETCH(qint64, ticks);
    for (const QString& f : {money, total}) {
      // The parse must succeed and give back the same ticks for each of the two money formats.
      const auto back = vb::parseCurrency(vb::Format(cur(ticks), f));
      QVERIFY(back.has_value());
      QCOMPARE(back->ticks, ticks);
    }
  }
};

ZB_TEST_CLASS(FormatTest)
#include "tst_format.moc"

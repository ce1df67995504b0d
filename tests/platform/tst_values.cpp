// Values, money arithmetic and the reading of box texts as numbers, money and dates.
#include "platform/Money.h"
#include "platform/Parse.h"
#include "platform/Value.h"
#include "platform/VbError.h"
#include "support/Errors.h"
#include "support/TestMain.h"

#include <QTest>
#include <functional>
#include <limits>

// Registers vb::Value with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(vb::Value)

using Conversion = std::function<void(const vb::Value&)>;
// Each nullRaises row carries one conversion as a callable, so that type is registered too and can
// travel through the data table.
Q_DECLARE_METATYPE(Conversion)

namespace {
// Builds every expected date-time in UTC, so rows compare against fixed values with no local
// offset. Hour, minute and second default to 0, so utc(2024, 3, 5) is midnight at the start of
// that day.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

}  // namespace

class ValuesTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows for vb::parseNumber. Accepted: dollar signs before or after a minus sign, thousands
  // groups, blanks at either end, a point with no digits on one side, and parentheses for
  // negatives. Rejected: an empty or blank text, a lone sign or point, trailing letters, two
  // points, a sign inside parentheses, inner blanks and digits of another script. A rejected row's
  // expected value is never read.
  void parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    QTest::newRow("money") << "$1,234.50" << true << 1234.5;
    QTest::newRow("parentheses") << "(12.50)" << true << -12.5;
    QTest::newRow("money in parentheses") << "($5.00)" << true << -5.0;
    QTest::newRow("blanks") << " 12 " << true << 12.0;
    QTest::newRow("decimal") << "7.3" << true << 7.3;
    QTest::newRow("minus dollar") << "-$5" << true << -5.0;
    QTest::newRow("dollar minus") << "$-5" << true << -5.0;
    QTest::newRow("groups") << "1,234,567.5" << true << 1234567.5;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent as written by the plain conversion") << "1E-05" << true << 1e-5;
    // A group after a comma must have exactly three digits, so "1,23" and "1,2345" fail while
    // "1,234,567.5" passes.
    QTest::newRow("bad group") << "1,23" << false << 0.0;
    QTest::newRow("group of four") << "1,2345" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "  " << false << 0.0;
    QTest::newRow("dollar alone") << "$" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("word") << "abc" << false << 0.0;
    QTest::newRow("trailing junk") << "12abc" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("double negative") << "(-5)" << false << 0.0;
    QTest::newRow("inner blank") << "1 234" << false << 0.0;
    QTest::newRow("other script digits") << QString::fromUtf8("\u0663") << false << 0.0;
  }

  // The parsed value is compared only when success is expected, because the optional has no value
  // otherwise.
  void parseNumber() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    const auto n = vb::parseNumber(text);
    QCOMPARE(n.has_value(), ok);
    if (ok) QCOMPARE(*n, expected);
  }

  // Currency holds ticks of one ten-thousandth, so "$1,234.50" is 1234.5 × 10000 = 12345000 ticks.
  // More than four decimals round at the fourth, half away from zero, on the decimal digits as
  // typed. That is why "2.675" stays exactly 26750 and "0.00005" becomes 1 tick.
  void parseCurrency_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("ticks");
    QTest::newRow("money") << "$1,234.50" << true << qint64(12345000);
    QTest::newRow("exact tie kept") << "2.675" << true << qint64(26750);
    QTest::newRow("fifth decimal half up") << "0.00005" << true << qint64(1);
    QTest::newRow("fifth decimal half away below zero") << "-0.00005" << true << qint64(-1);
    QTest::newRow("fifth decimal down") << "0.00004" << true << qint64(0);
    QTest::newRow("parentheses") << "(12.50)" << true << qint64(-125000);
    QTest::newRow("exponent") << "1.5E2" << true << qint64(1500000);
    // Nineteen digits of text still parse, because only the value, 1 × 10000 = 10000 ticks, has to
    // fit.
    QTest::newRow("leading zeros") << "0000000000000000001" << true << qint64(10000);
    // The accepted range is exactly the qint64 tick range: 922337203685477.5807 is the largest
    // qint64 divided by 10000.
    QTest::newRow("largest") << "922337203685477.5807" << true << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << "-922337203685477.5808" << true << std::numeric_limits<qint64>::min();
    QTest::newRow("past the largest") << "922337203685477.5808" << false << qint64(0);
    // 999999999999999 × 10000 is about 1e19, past the qint64 limit of about 9.22e18, so even a
    // whole number of fifteen nines fails.
    QTest::newRow("fifteen nines") << "999999999999999" << false << qint64(0);
    QTest::newRow("sixteen digits") << "1000000000000000" << false << qint64(0);
    QTest::newRow("bad group") << "1,23" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
  }

  void parseCurrency() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, ticks);
    const auto c = vb::parseCurrency(text);
    QCOMPARE(c.has_value(), ok);
    if (ok) QCOMPARE(c->ticks, ticks);
  }

  // Rows for vb::parseDate. Accepted: month/day/year with an optional 12-hour time, and padded ISO
  // year-month-day with a blank or T before a 24-hour time. Two-digit years 29 and below land in
  // the 2000s and 30 and above in the 1900s. A time with no date lands on 12/30/1899. Impossible
  // days, month 13, hour 13 with PM, hour 25, unpadded ISO parts and three-digit years all fail.
  void parseDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("short date") << "3/5/2024" << true << utc(2024, 3, 5);
    QTest::newRow("padded") << "03/05/2024" << true << utc(2024, 3, 5);
    QTest::newRow("two-digit year this century") << "3/5/29" << true << utc(2029, 3, 5);
    QTest::newRow("two-digit year last century") << "3/5/30" << true << utc(1930, 3, 5);
    QTest::newRow("with time") << "3/5/2024 3:05 PM" << true << utc(2024, 3, 5, 15, 5);
    QTest::newRow("with seconds") << "3/5/2024 3:05:09 pm" << true << utc(2024, 3, 5, 15, 5, 9);
    // 12 AM maps to hour 0 and 12 PM to hour 12, so the 12-hour clock treats 12 apart from the
    // other hours.
    QTest::newRow("midnight") << "3/5/2024 12:00 AM" << true << utc(2024, 3, 5);
    QTest::newRow("noon") << "3/5/2024 12:00 PM" << true << utc(2024, 3, 5, 12);
    QTest::newRow("iso") << "2024-03-05" << true << utc(2024, 3, 5);
    QTest::newRow("iso with time") << "2024-03-05 15:05:09" << true << utc(2024, 3, 5, 15, 5, 9);
    QTest::newRow("iso T") << "2024-03-05T15:05" << true << utc(2024, 3, 5, 15, 5);
    QTest::newRow("time alone") << "3:05:09 PM" << true << utc(1899, 12, 30, 15, 5, 9);
    QTest::newRow("leap day") << "2/29/2024" << true << utc(2024, 2, 29);
    QTest::newRow("no such day") << "2/30/2024" << false << QDateTime();
    QTest::newRow("month 13") << "13/1/2024" << false << QDateTime();
    QTest::newRow("13 PM") << "3/5/2024 13:00 PM" << false << QDateTime();
    QTest::newRow("hour 25") << "25:00" << false << QDateTime();
    QTest::newRow("iso unpadded") << "2024-3-5" << false << QDateTime();
    QTest::newRow("three-digit year") << "3/5/202" << false << QDateTime();
    QTest::newRow("empty") << "" << false << QDateTime();
  }

  void parseDate() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QDateTime, expected);
    const auto d = vb::parseDate(text);
    QCOMPARE(d.has_value(), ok);
    if (ok) QCOMPARE(*d, expected);
  }

  // Rows for toLong, with the expected error number, or 0 for none. Rounding is half to even: 2.5
  // → 2, 3.5 → 4, -2.5 → -2, while 2.6 → 3. Text is parsed as a number first. Currency 35000 ticks
  // is 3.5, which rounds to 4. True converts to -1, and the result must fit in 32 bits.
  void toLong_data() {
    QTest::addColumn<vb::Value>("value");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<long>("error");
    QTest::newRow("2.5 to even") << vb::Value(2.5) << qint64(2) << 0L;
    QTest::newRow("3.5 to even") << vb::Value(3.5) << qint64(4) << 0L;
    QTest::newRow("-2.5 to even") << vb::Value(-2.5) << qint64(-2) << 0L;
    QTest::newRow("2.6") << vb::Value(2.6) << qint64(3) << 0L;
    QTest::newRow("text") << vb::Value("2.5") << qint64(2) << 0L;
    QTest::newRow("money text") << vb::Value("$1,234.50") << qint64(1234) << 0L;
    QTest::newRow("currency") << vb::Value(vb::Currency::fromTicks(35000)) << qint64(4) << 0L;
    QTest::newRow("true") << vb::Value(true) << qint64(-1) << 0L;
    QTest::newRow("largest") << vb::Value(2147483647.4) << qint64(2147483647) << 0L;
    QTest::newRow("smallest") << vb::Value(-2147483648.5) << qint64(-2147483648LL) << 0L;
    // 2147483647.5 rounds to even 2147483648, one past the 32-bit maximum, so it overflows.
    // -2147483648.5 rounds to even -2147483648 and still fits.
    QTest::newRow("rounds past the largest") << vb::Value(2147483647.5) << qint64(0) << vb::err::Overflow;
    QTest::newRow("past the largest") << vb::Value(2147483648.4) << qint64(0) << vb::err::Overflow;
    // Null raises a different error from text that is not a number, and empty text counts as not a
    // number.
    QTest::newRow("null") << vb::Value::Null() << qint64(0) << vb::err::InvalidUseOfNull;
    QTest::newRow("no number") << vb::Value("abc") << qint64(0) << vb::err::TypeMismatch;
    QTest::newRow("empty text") << vb::Value("") << qint64(0) << vb::err::TypeMismatch;
  }

  void toLong() {
    QFETCH(vb::Value, value);
    QFETCH(qint64, expected);
    QFETCH(long, error);
    // zbtest::errorNumber runs the lambda and yields the raised error number, with 0 meaning
    // nothing was raised. got is checked only in that case.
    qint64 got = 0;
    QCOMPARE(zbtest::errorNumber([&] { got = value.toLong(); }), error);
    if (error == 0) QCOMPARE(got, expected);
  }

  // Every conversion of Null raises "Invalid use of Null", as the fills that stop at it expect.
  void nullRaises_data() {
    QTest::addColumn<Conversion>("convert");
    QTest::newRow("text") << Conversion([](const vb::Value& v) { (void)v.toText(); });
    QTest::newRow("double") << Conversion([](const vb::Value& v) { (void)v.toDouble(); });
    QTest::newRow("long") << Conversion([](const vb::Value& v) { (void)v.toLong(); });
    QTest::newRow("currency") << Conversion([](const vb::Value& v) { (void)v.toCurrency(); });
    QTest::newRow("bool") << Conversion([](const vb::Value& v) { (void)v.toBool(); });
    QTest::newRow("date") << Conversion([](const vb::Value& v) { (void)v.toDate(); });
    QTest::newRow("bytes") << Conversion([](const vb::Value& v) { (void)v.toBytes(); });
  }

  // Each conversion must raise number 94 with exactly this description; reaching QFAIL means the
  // call returned normally. toDisplayText is the one conversion expected to give empty text for
  // Null instead of raising.
  void nullRaises() {
    QFETCH(Conversion, convert);
    try {
      convert(vb::Value::Null());
      QFAIL("no error raised");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), 94L);
      QCOMPARE(e.Description(), QStringLiteral("Invalid use of Null"));
    }
    QCOMPARE(vb::Value::Null().toDisplayText(), QString());
  }

  // Rows for toText. Doubles show without trailing zeros and with up to fifteen digits, and 1e16
  // and 1e-5 switch to E notation with a signed two-digit exponent. Negative zero shows as 0.
  // Currency shows up to four decimals, and none for a whole amount. Dates show month/day/year,
  // adding a 12-hour time only when it is not midnight, and the date 12/30/1899 shows as its time
  // alone.
  void toText_data() {
    QTest::addColumn<vb::Value>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no trailing zero") << vb::Value(37.5) << "37.5";
    // As a double, 0.1 + 0.2 is not exactly 0.3, yet the text must read 0.3.
    QTest::newRow("binary noise hidden") << vb::Value(0.1 + 0.2) << "0.3";
    QTest::newRow("fifteen digits") << vb::Value(123456789012345.0) << "123456789012345";
    QTest::newRow("large exponent") << vb::Value(1e15 * 10) << "1E+16";
    QTest::newRow("small exponent") << vb::Value(0.00001) << "1E-05";
    QTest::newRow("negative zero") << vb::Value(-0.0) << "0";
    QTest::newRow("long") << vb::Value(qint64(-42)) << "-42";
    QTest::newRow("currency") << vb::Value(vb::Currency::fromTicks(-12345)) << "-1.2345";
    QTest::newRow("currency whole") << vb::Value(vb::Currency::fromUnits(25)) << "25";
    // The smallest ticks value has no positive counterpart in qint64, so its text must come out
    // right without negating it.
    QTest::newRow("currency smallest")
        << vb::Value(vb::Currency::fromTicks(std::numeric_limits<qint64>::min())) << "-922337203685477.5808";
    QTest::newRow("true") << vb::Value(true) << "True";
    QTest::newRow("date") << vb::Value(utc(2024, 3, 5)) << "3/5/2024";
    QTest::newRow("date and time") << vb::Value(utc(2024, 3, 5, 0, 0, 1)) << "3/5/2024 12:00:01 AM";
    QTest::newRow("time alone") << vb::Value(utc(1899, 12, 30, 15, 5, 9)) << "3:05:09 PM";
    QTest::newRow("empty") << vb::Value() << "";
  }

  void toText() {
    QFETCH(vb::Value, value);
    QFETCH(QString, expected);
    QCOMPARE(value.toText(), expected);
  }

  // The plain text of a number reads back as the same number.
  void numberTextRoundTrip_data() {
    // The rows span fractions, tiny and huge magnitudes and a negative value; 1.5e20 is past 1e16,
    // so its text is in E notation.
    QTest::addColumn<double>("value");
    QTest::newRow("fraction") << 37.5;
    QTest::newRow("small") << 0.000012345;
    QTest::newRow("large") << 1.5e20;
    QTest::newRow("negative") << -1234.25;
  }

  void numberTextRoundTrip() {
    QFETCH(double, value);
    // The text produced by numberToText must keep enough digits for parseNumber to recover the
    // same double.
    const auto back = vb::parseNumber(vb::numberToText(value));
    QVERIFY(back.has_value());
    QCOMPARE(*back, value);
  }

  // Date serials as the original counts them, times before 12/30/1899 included.
  void dateSerials_data() {
    // Serials count days from 12/30/1899, with the time of day as a fraction. 2000-01-01 is day
    // 36526, and noon adds 0.5. Before day 0 the fraction follows the sign of the day, so 6 AM on
    // 12/29/1899 is -1 - 0.25 = -1.25, not -0.75.
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<double>("serial");
    QTest::newRow("day 0") << utc(1899, 12, 30) << 0.0;
    QTest::newRow("2000") << utc(2000, 1, 1) << 36526.0;
    QTest::newRow("noon") << utc(2023, 3, 15, 12) << 45000.5;
    QTest::newRow("before day 0 with time") << utc(1899, 12, 29, 6) << -1.25;
    QTest::newRow("time alone") << utc(1899, 12, 30, 18) << 0.75;
  }

  void dateSerials() {
    QFETCH(QDateTime, date);
    QFETCH(double, serial);
    // Both directions are checked, so each serial must map back to exactly the date-time it came
    // from.
    QCOMPARE(vb::Value(date).toDouble(), serial);
    QCOMPARE(vb::Value(serial).toDate(), date);
  }

  void dateConversions() {
    // Date text is parsed with its time, text that is no date is a type mismatch, and serial 1e10
    // is past the range of dates.
    QCOMPARE(vb::Value("3/5/2024 3:05 PM").toDate(), utc(2024, 3, 5, 15, 5));
    QCOMPARE(zbtest::errorNumber([] { (void)vb::Value("someday").toDate(); }), vb::err::TypeMismatch);
    QCOMPARE(zbtest::errorNumber([] { (void)vb::Value(1e10).toDate(); }), vb::err::Overflow);
  }

  // Rows for toCurrency. A double is rounded to four decimals on its decimal form, so 1.00005 is a
  // tie at the fifth decimal and goes away from zero to 10001 ticks, and -1.00005 goes to -10001.
  // A Long 25 is 25 × 10000 = 250000 ticks.
  void currencyConversions_data() {
    QTest::addColumn<vb::Value>("value");
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<long>("error");
    QTest::newRow("money text") << vb::Value("$1,234.50") << qint64(12345000) << 0L;
    QTest::newRow("parenthesised text") << vb::Value("(12.50)") << qint64(-125000) << 0L;
    QTest::newRow("double on its decimal form") << vb::Value(1.00005) << qint64(10001) << 0L;
    QTest::newRow("double tie below zero") << vb::Value(-1.00005) << qint64(-10001) << 0L;
    QTest::newRow("double 2.675") << vb::Value(2.675) << qint64(26750) << 0L;
    QTest::newRow("long") << vb::Value(qint64(25)) << qint64(250000) << 0L;
    // 1e20 × 10000 ticks is far past qint64, so it overflows. "1,23" fails as text for the same
    // bad group as in parseNumber.
    QTest::newRow("too large") << vb::Value(1e20) << qint64(0) << vb::err::Overflow;
    QTest::newRow("no number") << vb::Value("1,23") << qint64(0) << vb::err::TypeMismatch;
  }

  void currencyConversions() {
    QFETCH(vb::Value, value);
    QFETCH(qint64, ticks);
    QFETCH(long, error);
    vb::Currency got;
    QCOMPARE(zbtest::errorNumber([&] { got = value.toCurrency(); }), error);
    if (error == 0) QCOMPARE(got.ticks, ticks);
  }

  // Sums and differences past the range raise Overflow instead of wrapping.
  void currencyArithmetic_data() {
    // Each row applies one operator to a and b as ticks; "neg" uses only a. Largest + 0 stays
    // largest, and least + largest is -1. Negating least overflows because its positive
    // counterpart does not exist in qint64, while negating largest does not.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<long>("error");
    constexpr qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
    QTest::newRow("largest plus 0") << "+" << most << qint64(0) << most << 0L;
    QTest::newRow("largest plus 1") << "+" << most << qint64(1) << qint64(0) << vb::err::Overflow;
    QTest::newRow("largest plus largest, +=") << "+=" << most << most << qint64(0) << vb::err::Overflow;
    QTest::newRow("least plus largest") << "+" << least << most << qint64(-1) << 0L;
    QTest::newRow("least minus 1") << "-" << least << qint64(1) << qint64(0) << vb::err::Overflow;
    QTest::newRow("0 minus least, -=") << "-=" << qint64(0) << least << qint64(0) << vb::err::Overflow;
    QTest::newRow("negated least") << "neg" << least << qint64(0) << qint64(0) << vb::err::Overflow;
    QTest::newRow("negated largest") << "neg" << most << qint64(0) << -most << 0L;
  }
  void currencyArithmetic() {
    QFETCH(QString, operation);
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, ticks);
    QFETCH(long, error);
    const vb::Currency x = vb::Currency::fromTicks(a), y = vb::Currency::fromTicks(b);
    // got starts as x, so the compound rows "+=" and "-=" apply y to a.
    vb::Currency got = x;
    QCOMPARE(zbtest::errorNumber([&] {
               if (operation == "+") got = x + y;
               else if (operation == "-") got = x - y;
               else if (operation == "+=") got += y;
               else if (operation == "-=") got -= y;
               else got = -x;
             }),
             error);
    if (error == 0) QCOMPARE(got.ticks, ticks);
  }

  // Hours to the hundredth times a rate, rounded half away from zero to the cent once.
  void hoursTimesRate_data() {
    // Rows for hoursTimesRate: the hours are first rounded to the hundredth, then multiplied by
    // the rate in ticks, then rounded once to the cent, half away from zero. 2.3 h × 18.75 =
    // 43.125 is a tie and becomes 43.13, and -2.3 h gives -43.13.
    QTest::addColumn<double>("hours");
    QTest::addColumn<qint64>("rate");  // ten-thousandths
    QTest::addColumn<QString>("amount");
    QTest::addColumn<long>("error");
    QTest::newRow("2.3 h at $18.75, a tie") << 2.3 << qint64(187500) << "43.13" << 0L;
    QTest::newRow("0.58 h at $18.75, a tie") << 0.58 << qint64(187500) << "10.88" << 0L;
    QTest::newRow("1.5 h at $10.33, a tie") << 1.5 << qint64(103300) << "15.5" << 0L;
    QTest::newRow("8.2 h at 1.5 x $12.25, a tie") << 8.2 << qint64(183750) << "150.68" << 0L;
    QTest::newRow("43.25 h at $15.55") << 43.25 << qint64(155500) << "672.54" << 0L;
    QTest::newRow("40 h at $15.55") << 40.0 << qint64(155500) << "622" << 0L;
    QTest::newRow("3.25 h at 1.5 x $15.55") << 3.25 << qint64(233250) << "75.81" << 0L;
    QTest::newRow("below the tie") << 0.01 << qint64(4999) << "0" << 0L;
    QTest::newRow("a negative tie away from zero") << -2.3 << qint64(187500) << "-43.13" << 0L;
    // 2.345 h becomes 2.35 h first, and 2.35 × 10 = 23.5. 2.344999 h becomes 2.34 h, giving 23.4,
    // so only the third decimal of the hours decides.
    QTest::newRow("hours rounded to the hundredth first") << 2.345 << qint64(100000) << "23.5" << 0L;
    QTest::newRow("by the third decimal alone") << 2.344999 << qint64(100000) << "23.4" << 0L;
    QTest::newRow("half a hundredth") << 0.005 << qint64(1000000) << "1" << 0L;
    QTest::newRow("below half a hundredth") << 0.000999 << qint64(1000000) << "0" << 0L;
    // 2147483648 h × 18.75 = 40265318400 fits. The same hours × 500000 is about 1.07e15, past the
    // Currency maximum of about 9.22e14, hence Overflow.
    QTest::newRow("2147483648 h at $18.75") << 2147483648.0 << qint64(187500) << "40265318400" << 0L;
    QTest::newRow("2147483648 h at $500,000.00") << 2147483648.0 << qint64(5000000000) << "" << vb::err::Overflow;
    // At 1e15 h the count of hundredths, 1e17, is past the 2^53 a double holds exactly, so it
    // overflows even at a rate of 0. NaN and infinite hours overflow too.
    QTest::newRow("1e15 h, past what a double holds to the hundredth") << 1e15 << qint64(0) << "" << vb::err::Overflow;
    QTest::newRow("1e300 h") << 1e300 << qint64(187500) << "" << vb::err::Overflow;
    QTest::newRow("NaN h") << std::numeric_limits<double>::quiet_NaN() << qint64(187500) << "" << vb::err::Overflow;
    QTest::newRow("infinite h") << std::numeric_limits<double>::infinity() << qint64(1) << "" << vb::err::Overflow;
  }
  void hoursTimesRate() {
    QFETCH(double, hours);
    QFETCH(qint64, rate);
    QFETCH(QString, amount);
    QFETCH(long, error);
    vb::Currency got;
    QCOMPARE(zbtest::errorNumber([&] { got = vb::hoursTimesRate(hours, vb::Currency::fromTicks(rate)); }), error);
    // The amount is compared as currency text, so rows like "15.5" and "622" also pin the
    // trailing-zero rules.
    if (error == 0) QCOMPARE(vb::currencyToText(got), amount);
  }

  // Every hundredth from 0.01 to 60.00 h, typed as text, at several rates: the amount in cents
  // is exactly the hundredths times the rate's tenths of a cent, rounded half up, in integers.
  void hoursSweep() {
    // Rates are in ticks, and each is a multiple of 10, so rate / 10 is an exact count of tenths
    // of a cent.
    const qint64 rates[] = {187500, 103300, 183750, 155500, 122500, 99990, 100, 1234560};  // ten-thousandths
    int differences = 0;
    for (const qint64 rate : rates)
      for (qint64 h = 1; h <= 6000; ++h) {
        // The hundredths are zero-padded to two digits: h = 5 gives "0.05" and h = 230 gives
        // "2.30".
        const QString typed = QStringLiteral("%1.%2").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0'));
        const auto hours = vb::parseNumber(typed);
        QVERIFY(hours);
        // Worked case: h = 230 at rate 187500 gives 230 × 18750 = 4312500 thousandths of a cent.
        // Adding 500 and dividing by 1000 gives 4313 cents, and 4313 × 100 = 431300 ticks, which
        // is 43.13.
        const qint64 thousandthsOfCents = h * (rate / 10);  // every rate here is whole tenths of a cent
        const qint64 cents = (thousandthsOfCents + 500) / 1000;
        // Mismatches are counted rather than compared one by one, so all 48000 cases end in a
        // single comparison.
        if (vb::hoursTimesRate(*hours, vb::Currency::fromTicks(rate)).ticks != cents * 100) ++differences;
      }
    QCOMPARE(differences, 0);
  }

  // "true" and "False" are read whatever their case, and blanks around the text are ignored.
  // Number text "0" and zero are false, while 0.5, being non-zero, is true. Any other text is a
  // type mismatch.
  void boolConversions() {
    QCOMPARE(vb::Value(" true ").toBool(), true);
    QCOMPARE(vb::Value("False").toBool(), false);
    QCOMPARE(vb::Value("0").toBool(), false);
    QCOMPARE(vb::Value(0.5).toBool(), true);
    QCOMPARE(zbtest::errorNumber([] { (void)vb::Value("maybe").toBool(); }), vb::err::TypeMismatch);
  }

  // Numeric covers numbers, Currency and text that parseNumber accepts; Null, bad groups and dates
  // are not numeric.
  void isNumeric() {
    QVERIFY(vb::Value("$1,234.50").isNumeric());
    QVERIFY(vb::Value(vb::Currency()).isNumeric());
    QVERIFY(!vb::Value("1,23").isNumeric());
    QVERIFY(!vb::Value::Null().isNumeric());
    QVERIFY(!vb::Value(utc(2024, 3, 5)).isNumeric());
  }
};

ZB_TEST_CLASS(ValuesTest)
#include "tst_values.moc"

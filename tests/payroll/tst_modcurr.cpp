// The amount in words: the words table, the filled line, the limit, and the whole dollars
// against Debian's num2words.
#include "payroll/modCurr.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QTest>
#include <random>

namespace {

// Dereferences the parse result without a check, so the text must be an amount that
// vb::parseCurrency accepts.
vb::Currency amount(const char* text) { return *vb::parseCurrency(QString::fromLatin1(text)); }

// The words before the blank and the asterisks.
QString wordsOf(const QString& line) {
  // The cut ends just after the last "/100", which drops the blank and asterisks: "Ten and 00/100
  // ***" gives "Ten and 00/100". A line with no "/100" is returned whole.
  const qsizetype end = line.lastIndexOf(QStringLiteral("/100"));
  return end < 0 ? line : line.left(end + 4);
}

// The whole-dollar words, before " and NN/100".
QString dollarsOf(const QString& line) { return line.left(line.lastIndexOf(QStringLiteral(" and "))); }

// num2words' text as a check spells it: no commas, no "and", every word and hyphen part capitalised.
QString normalised(const QString& spoken) {
  QStringList words;
  // For example, "one thousand, two hundred and thirty-four" becomes "One Thousand Two Hundred
  // Thirty-Four".
  for (QString word : spoken.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    word.remove(QLatin1Char(','));
    if (word == QStringLiteral("and")) continue;
    QStringList parts = word.split(QLatin1Char('-'));
    // Each hyphen part gets its own capital, so "thirty-four" becomes "Thirty-Four" and matches
    // the check's spelling.
    for (QString& part : parts) part[0] = part[0].toUpper();
    words << parts.join(QLatin1Char('-'));
  }
  return words.join(QLatin1Char(' '));
}

}  // namespace

class TestModCurr : public zbtest::ProgramTest {
  Q_OBJECT

 private slots:
  // The rows cover rounding to cents as well as the words. 1.005 rounds up to 01/100. 0.995
  // carries into the dollars and becomes "One and 00/100".
  void words_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    const std::pair<const char*, const char*> table[] = {
        {"0", "Zero and 00/100"},
        {"0.01", "Zero and 01/100"},
        {"0.05", "Zero and 05/100"},
        {"1.005", "One and 01/100"},
        {"0.995", "One and 00/100"},
        {"10", "Ten and 00/100"},
        {"15", "Fifteen and 00/100"},
        {"21.50", "Twenty-One and 50/100"},
        {"40", "Forty and 00/100"},
        {"45", "Forty-Five and 00/100"},
        {"90", "Ninety and 00/100"},
        {"100", "One Hundred and 00/100"},
        {"110", "One Hundred Ten and 00/100"},
        {"1000", "One Thousand and 00/100"},
        {"1001", "One Thousand One and 00/100"},
        {"1234.50", "One Thousand Two Hundred Thirty-Four and 50/100"},
        {"1500", "One Thousand Five Hundred and 00/100"},
        {"12015", "Twelve Thousand Fifteen and 00/100"},
        {"20000", "Twenty Thousand and 00/100"},
        {"50000", "Fifty Thousand and 00/100"},
        {"100000", "One Hundred Thousand and 00/100"},
        {"100500", "One Hundred Thousand Five Hundred and 00/100"},
        {"999999.99", "Nine Hundred Ninety-Nine Thousand Nine Hundred Ninety-Nine and 99/100"},
    };
    // The amount text doubles as the row name, so a failure names the amount.
    for (const auto& [a, w] : table) QTest::newRow(a) << QString::fromLatin1(a) << QString::fromLatin1(w);
  }
  // Each line is the words, a blank and asterisks up to 127 characters.
  void words() {
    QFETCH(QString, amount);
    QFETCH(QString, words);
    const QString line = modCurr::CurrencyToWords(*vb::parseCurrency(amount));
    QCOMPARE(wordsOf(line), words);
    // Every accepted amount fills the same fixed width, modCurr::LineLength, whatever the length
    // of its words.
    QCOMPARE(line.size(), modCurr::LineLength);
    // After the words come one blank and then asterisks to the end. "Ten and 00/100" is 14
    // characters, so LineLength - 15 asterisks follow the blank.
    QCOMPARE(line.mid(words.size()), QLatin1Char(' ') + QString(modCurr::LineLength - 1 - words.size(), QLatin1Char('*')));
    // An accepted amount raises no message box.
    QVERIFY(fake().msgBoxes().isEmpty());
  }

  // The limit is on the amount as given, before it is rounded to cents.
  void aboveTheLimitIsRefused_data() {
    QTest::addColumn<QString>("amount");
    // 999999.9901 is refused although it would round to 999999.99. This shows the check runs
    // before rounding.
    for (const char* a : {"999999.9901", "999999.995", "1000000"}) QTest::newRow(a) << QString::fromLatin1(a);
  }
  void aboveTheLimitIsRefused() {
    QFETCH(QString, amount);
    // The answer is queued before the call, so the fake box that CurrencyToWords raises is
    // answered OK.
    fake().answerMsgBox(platform::vbOK);
    // A refused amount gives an empty string, not a partial line.
    QCOMPARE(modCurr::CurrencyToWords(*vb::parseCurrency(amount)), QString());
    QCOMPARE(fake().msgBoxes().size(), 1);
    QCOMPARE(fake().msgBoxes()[0].prompt, QStringLiteral("The limit of this Function is 999999.99"));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Out of range error.."));
    // The buttons value is the exclamation icon OR'd with OK-only.
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbExclamation | platform::vbOKOnly));
  }

  void negativeGivesNoWordsAndNoMessage() {
    QCOMPARE(modCurr::CurrencyToWords(amount("-5.25")), QString());
    // Even -0.0001, which would round to zero cents, gives nothing and raises no box.
    QCOMPARE(modCurr::CurrencyToWords(amount("-0.0001")), QString());
    QVERIFY(fake().msgBoxes().isEmpty());
  }

  // 0 to 9,999 and 5,000 amounts drawn from 10,000 to 999,999, spelled by num2words in one run of
  // Debian's own interpreter.
  void wholeDollarsAgreeWithNum2words() {
    QList<qint64> amounts;
    for (qint64 n = 0; n <= 9999; ++n) amounts << n;
    // The fixed seed draws the same 5,000 amounts on every run, so a mismatch can be repeated.
    std::mt19937 draw(20240315);
    std::uniform_int_distribution<qint64> big(10000, 999999);
    for (int i = 0; i < 5000; ++i) amounts << big(draw);
    QByteArray input;
    // One amount per line is fed to the script's loop over stdin.
    for (qint64 n : amounts) input += QByteArray::number(n) + '\n';

    QProcess python;
    // A single interpreter spells all 15,000 amounts in order. This avoids starting one process
    // per amount.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom num2words import num2words\n"
                                 "for line in sys.stdin:\n    print(num2words(int(line), lang='en'))\n")});
    QVERIFY2(python.waitForStarted(), "/usr/bin/python3 did not start");
    python.write(input);
    // Closing stdin ends the script's for loop. Without it the process would not finish before the
    // two-minute wait runs out.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(120000));
    // On a non-zero exit the failure message carries the interpreter's stderr, such as a missing
    // num2words module.
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QStringList spoken = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // There is one output line per amount, so index i in spoken matches amounts[i].
    QCOMPARE(spoken.size(), amounts.size());
    for (qsizetype i = 0; i < amounts.size(); ++i) {
      const QString ours = dollarsOf(modCurr::CurrencyToWords(vb::Currency::fromUnits(amounts[i])));
      // The first mismatch stops the test, with the message "amount: ours / num2words".
      if (ours != normalised(spoken[i]))
        QFAIL(qPrintable(QStringLiteral("%1: %2 / %3").arg(amounts[i]).arg(ours, normalised(spoken[i]))));
    }
  }
};

ZB_TEST_CLASS(TestModCurr)
#include "tst_modcurr.moc"

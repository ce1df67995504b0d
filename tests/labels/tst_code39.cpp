// Code 39: the pattern table, the narrow width, the label's width and the picture it draws.
#include "LabelTools.h"
#include "labels/Code39.h"
#include "support/TestMain.h"

#include <QFontMetrics>
#include <QSet>
#include <QTest>
#include <cmath>

using namespace labeltest;

namespace {

// Tests the Code 39 drawer in bar39. It checks the pattern table, the narrow bar width for a given
// height, and upper-casing. It also checks that patternCount, moduleString and DrawCode39 agree
// that a label is narrow * (13 * patterns + 2) pixels wide. Each drawing test builds a grey
// Picture with box, using a bold 10-point font, and hands it to DrawCode39, which resizes and
// repaints it. Expected pixels are computed here from moduleString and from the caption height
// that QFontMetrics gives for the same font.
bar39::Picture box(int height, int width = 300) {
  bar39::Picture pic;
  pic.image = QImage(width, height, QImage::Format_RGB32);
  pic.image.fill(qRgb(128, 128, 128));
  pic.font = QFont(QStringLiteral("MS Sans Serif"));
  pic.font.setBold(true);
  pic.font.setPointSize(10);
  return pic;
}

// Counts the narrow units a pattern string spans: a space counts 1, '1' counts 2 and any other
// character counts 3. For example, the frame pattern "1 1221" gives 2 + 1 + 2 + 3 + 3 + 2 = 13.
int narrowWidths(const QString& entry) {
  int n = 0;
  for (const QChar s : entry) n += s == QLatin1Char(' ') ? 1 : s == QLatin1Char('1') ? 2 : 3;
  return n;
}

}  // namespace

class TestCode39 : public QObject {
  Q_OBJECT

 private slots:
  void table() {
    const QString data = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    QCOMPARE(bar39::framePattern(), QStringLiteral("1 1221"));
    // Seeding the set with the frame pattern makes a data character whose pattern equals the frame
    // fail the duplicate check.
    QSet<QString> seen{bar39::framePattern()};
    // The range runs from a negative code through all of ASCII and past it. Only the 43 characters
    // of data may have a pattern; every other code, including '*', must give an empty string.
    for (int code = -1; code <= 300; ++code) {
      const QString p = bar39::pattern(code);
      if (code >= 0 && data.contains(QChar(code))) {
        // Every data pattern spans 13 narrow units, the same as the frame.
        QCOMPARE(narrowWidths(p), 13);
        // The '2' and space characters of a pattern together number exactly three.
        QCOMPARE(p.count(QLatin1Char('2')) + p.count(QLatin1Char(' ')), 3);
        // The failure message is the character whose pattern repeats one already seen.
        QVERIFY2(!seen.contains(p), qPrintable(QString(QChar(code))));
        seen << p;
      } else {
        // '*' and the frame markers 1 and 2 draw nothing inside a text, like '#' or '@'.
        QVERIFY2(p.isEmpty(), qPrintable(QString::number(code)));
      }
    }
  }

  // The rows are out of order on purpose. 59 gives 1 and 60 gives 2, 120 and 130 both give 3, and
  // 140 gives 4. Heights of 10 and 0 still give 1, so the width never falls to zero.
  void narrowWidth_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("narrow");
    QTest::newRow("56") << 56 << 1;
    QTest::newRow("96") << 96 << 2;
    QTest::newRow("120") << 120 << 3;
    QTest::newRow("60") << 60 << 2;
    QTest::newRow("100") << 100 << 2;
    QTest::newRow("130") << 130 << 3;
    QTest::newRow("140") << 140 << 4;
    QTest::newRow("59") << 59 << 1;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("0") << 0 << 1;
  }
  void narrowWidth() {
    QFETCH(int, height);
    QFETCH(int, narrow);
    QCOMPARE(bar39::narrowWidth(height), narrow);
  }

  // Every lower-case letter with a one-character capital becomes it; one without (ß) stays.
  void upperCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::newRow("a to z") << "abc xyz-1" << "ABC XYZ-1";
    QTest::newRow("é") << QStringLiteral("abc-12\u00e9") << QStringLiteral("ABC-12\u00c9");
    QTest::newRow("ä") << QStringLiteral("\u00e4b") << QStringLiteral("\u00c4B");
    QTest::newRow("ß has a capital of two") << QStringLiteral("stra\u00dfe") << QStringLiteral("STRA\u00dfE");
    QTest::newRow("capitals and signs stay") << QStringLiteral("\u00c9A-$%") << QStringLiteral("\u00c9A-$%");
    // A character outside 16 bits is stored as a surrogate pair and is still upper-cased.
    QTest::newRow("beyond 16 bits") << QString::fromUcs4(U"\U00010428x") << QString::fromUcs4(U"\U00010400X");
  }
  void upperCase() {
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(bar39::upperCase(text), upper);
  }

  // ß has no one-character capital: it stays, drawn as no bars, never as two S's. An ASCII text
  // keeps its bars.
  void sharpSAndAsciiBars() {
    bar39::Picture sharp = box(96);
    bar39::DrawCode39(QStringLiteral("\u00df"), sharp);
    bar39::Picture twoEss = box(96);
    bar39::DrawCode39(QStringLiteral("SS"), twoEss);
    // ß draws no pattern, so its label holds only the two frames and is narrower than the four
    // patterns of "SS".
    QVERIFY(sharp.image.width() < twoEss.image.width());
    // Lower-case ASCII is encoded through its capitals. The expected string has 106 modules: six
    // characters and two frames, 13 * 8 + 2.
    QCOMPARE(bar39::moduleString(QStringLiteral("abc-12")),
             QStringLiteral("01001011011010110101001011010110100101101101101001010100101011011011010010101"
                            "10101100101011010010110110100"));
  }

  void labelWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("patterns");
    // Patterns are the text's characters that have one, plus two frames. "12#4" gives 3 + 2 = 5,
    // "#@!_" gives 0 + 2, "abc" counts through its capitals, and the markers 1 and 2 count
    // nothing.
    QTest::newRow("A at 96") << "A" << 96 << 3;
    QTest::newRow("12#4") << "12#4" << 96 << 5;
    QTest::newRow("six characters") << "AB-9 %" << 56 << 8;
    QTest::newRow("star inside") << "AB*CD" << 120 << 6;
    QTest::newRow("no pattern at all") << "#@!_" << 96 << 2;
    QTest::newRow("lower case") << "abc" << 96 << 5;
    QTest::newRow("frame markers inside") << QString(QChar(1)) + "A" + QChar(2) << 96 << 3;
  }
  void labelWidth() {
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(int, patterns);
    QCOMPARE(bar39::patternCount(text), patterns);
    bar39::Picture pic = box(height);
    bar39::DrawCode39(text, pic);
    const int n = bar39::narrowWidth(height);
    // For "A" at height 96 the narrow width is 2, so the width is 2 * (13 * 3 + 2) = 82, which
    // singleA checks directly.
    QCOMPARE(pic.image.width(), n * (13 * patterns + 2));
    QCOMPARE(pic.image.height(), height);
    // The module string holds 13 modules per pattern plus two more, one character per narrow unit
    // of width.
    QCOMPARE(bar39::moduleString(text).size(), qsizetype(13 * patterns + 2));
  }

  void singleA() {
    bar39::Picture pic = box(96);
    bar39::DrawCode39(QStringLiteral("A"), pic);
    QCOMPARE(pic.image.width(), 82);
  }

  // The bars follow the module string, from the top row to 1.5 caption heights above the bottom.
  void barsAndCaption() {
    bar39::Picture pic = box(96);
    bar39::DrawCode39(QStringLiteral("AB-1"), pic);
    const QString modules = bar39::moduleString(QStringLiteral("AB-1"));
    QFont font = pic.font;
    // 10 points * 96 / 72 is 13.33 pixels, truncated to 13.
    font.setPixelSize(13);  // 10 points at 96 dots per inch
    const int th = QFontMetrics(font).height();
    // The last bar row is 96 minus 1.5 caption heights, rounded to the nearest row. If th were 16,
    // bottom would be 96 - 24 = 72.
    const int bottom = int(std::floor(96 - 1.5 * th + 0.5));
    // Three rows are sampled: the top, the middle and the last bar row.
    for (int y : {0, bottom / 2, bottom}) {
      for (int i = 0; i < modules.size(); ++i) {
        const QRgb want = modules.at(i) == QLatin1Char('1') ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        // At height 96 each module is two pixels wide, so module i fills columns 2i and 2i + 1,
        // black for '1' and white for '0'.
        QCOMPARE(pic.image.pixel(2 * i, y), want);
        QCOMPARE(pic.image.pixel(2 * i + 1, y), want);
      }
    }
    // The first row below the bars is white across the whole label, which separates the bars from
    // the caption.
    for (int x = 0; x < pic.image.width(); ++x)
      QCOMPARE(pic.image.pixel(x, bottom + 1), qRgb(255, 255, 255));
    // The caption stands below the bars, in black, inside the box.
    int black = 0;
    for (int y = bottom + 1; y < 96; ++y)
      for (int x = 0; x < pic.image.width(); ++x) black += pic.image.pixel(x, y) == qRgb(0, 0, 0);
    // More than 20 black pixels below the bars is taken as proof that a caption was drawn.
    QVERIFY(black > 20);
  }

  // The caption and the bars are drawn from the same capitals.
  void lowerCaseDrawsCapitals_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("a to z") << "abc" << "ABC";
    QTest::newRow("é") << QStringLiteral("abc-12\u00e9") << QStringLiteral("ABC-12\u00c9");
  }
  void lowerCaseDrawsCapitals() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    bar39::Picture fromLower = box(96);
    bar39::DrawCode39(lower, fromLower);
    bar39::Picture fromUpper = box(96);
    bar39::DrawCode39(upper, fromUpper);
    // The whole images are compared, so the bars and the caption must both match.
    QCOMPARE(fromLower.image, fromUpper.image);
  }

  void starDrawsNothing() {
    bar39::Picture star = box(96);
    bar39::DrawCode39(QStringLiteral("AB*CD"), star);
    bar39::Picture plain = box(96);
    bar39::DrawCode39(QStringLiteral("ABCD"), plain);
    // '*' adds no pattern, so both labels are equally wide.
    QCOMPARE(star.image.width(), plain.image.width());
    QCOMPARE(bar39::moduleString(QStringLiteral("AB*CD")), bar39::moduleString(QStringLiteral("ABCD")));
    // Only the caption tells them apart.
    QVERIFY(star.image != plain.image);
    // The font is rebuilt the same way as box's, but with the pixel size set, so the bottom row is
    // computed as in barsAndCaption.
    const QFont font = [] { QFont f(QStringLiteral("MS Sans Serif")); f.setBold(true); f.setPixelSize(13); return f; }();
    const int bottom = int(std::floor(96 - 1.5 * QFontMetrics(font).height() + 0.5));
    // Everything from the top row down to the last bar row is identical; only the caption rows
    // differ.
    QCOMPARE(star.image.copy(0, 0, star.image.width(), bottom + 1),
             plain.image.copy(0, 0, plain.image.width(), bottom + 1));
  }

  void emptyTextClears() {
    // The box is 123 wide on purpose: an empty text keeps the picture's size and paints it all
    // white over the grey.
    bar39::Picture pic = box(96, 123);
    bar39::DrawCode39(QString(), pic);
    QCOMPARE(pic.image.size(), QSize(123, 96));
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 123; ++x) QCOMPARE(pic.image.pixel(x, y), qRgb(255, 255, 255));
  }

  // A caption far wider than its label is cut on both sides; the label keeps its width.
  void wideCaption() {
    bar39::Picture pic = box(56);
    // '#' has no pattern, so 40 of them leave only the two frames. At height 56 the narrow width
    // is 1, and 1 * (13 * 2 + 2) = 28.
    const QString text(40, QLatin1Char('#'));
    bar39::DrawCode39(text, pic);
    QCOMPARE(pic.image.width(), 28);
    int black = 0;
    for (int y = 0; y < 56; ++y)
      for (int x = 0; x < 28; ++x) black += pic.image.pixel(x, y) == qRgb(0, 0, 0);
    // Some black stays inside the 28-pixel label, from the frame bars or from what is left of the
    // cut caption.
    QVERIFY(black > 0);
  }
};

ZB_TEST_CLASS(TestCode39)
#include "tst_code39.moc"

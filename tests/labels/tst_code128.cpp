// The Code 128 engine step by step: validation and messages, symbol values, patterns against
// zint, measuring, and the geometry of a drawing.
#include "LabelTools.h"
#include "labels/Code128.h"
#include "support/TestMain.h"

#include <QFontMetrics>
#include <QTest>

using namespace labeltest;
using bar128::BarcodeRecord;

namespace {

// The grey canvas matches none of the colours the engine paints (white background, black bars, red
// caption), so every pixel the engine writes, the white background included, shows up in
// changed().
const QRgb kCanvas = qRgb(128, 128, 128);

// The window's Medium record with the caption switched off, so a drawing holds only the background
// and the bars; noCaptionGeometry expects it to come out 41 pixels high.
BarcodeRecord plain(const QString& text) {
  BarcodeRecord r = windowRecord(text, Size::Medium, false);
  return r;
}

// The default 900 x 120 is larger than any drawing these tests make, so changed() sees each
// drawing whole and never clipped.
QImage canvas(int w = 900, int h = 120) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kCanvas);
  return image;
}

// A caller-supplied context lets a test read characterExtra after the drawing; without one, a
// fresh local context keeps spacing left by an earlier drawing from carrying over.
qint32 draw(BarcodeRecord& r, QImage& image, bar128::DeviceContext* context = nullptr) {
  bar128::DeviceContext local;
  bar128::DeviceContext& dc = context ? *context : local;
  dc.image = &image;
  return bar128::DrawCode128(r, dc);
}

// The rectangle of pixels that differ from the canvas colour.
QRect changed(const QImage& image) {
  // The box grows one pixel at a time and stays a null QRect when nothing differs, so isNull()
  // means nothing was drawn.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kCanvas) box |= QRect(x, y, 1, 1);
  return box;
}

// Reads one pixel per module, at from + i*m, as '1' only for pure black; with m = 2 the 46 modules
// of "A" come from every other column starting at from.
QString rowBits(const QImage& image, int y, int from, int count, int m) {
  QString bits;
  for (int i = 0; i < count; ++i) {
    const QRgb c = image.pixel(from + i * m, y);
    bits += c == qRgb(0, 0, 0) ? QLatin1Char('1') : QLatin1Char('0');
  }
  return bits;
}

}  // namespace

// Each slot builds its record from windowRecord() or plain(), draws onto a grey canvas through
// draw(), and reads the result back with changed() and rowBits().
class TestCode128 : public QObject {
  Q_OBJECT

 private slots:
  // Only 54540 to 54548 have texts; 0, the neighbours 54539 and 54549, and -1 must all give an
  // empty string.
  void errorTexts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("54539") << 54539 << QString();
    QTest::newRow("54540") << 54540 << "Error(54540):Invalid Device Context specified.";
    QTest::newRow("54541") << 54541 << "Error(54541):Invalid Width specified.";
    QTest::newRow("54542") << 54542 << "Error(54542):Invalid Height specified.";
    QTest::newRow("54543") << 54543 << "Error(54543):Unknown Symbology encountered.";
    QTest::newRow("54544") << 54544 << "Error(54544):An Error occured while creating Font.";
    QTest::newRow("54545") << 54545 << "Error(54545):Out Of Memory.";
    QTest::newRow("54546") << 54546 << "Error(54546):Invalid Caption alignment specified";
    QTest::newRow("54547") << 54547
                           << "Error(54547):Invalid Caption display position specified.";
    QTest::newRow("54548") << 54548
                           << "Error(54548):Illegal character for this symbology specified.";
    QTest::newRow("54549") << 54549 << QString();
    QTest::newRow("-1") << -1 << QString();
  }
  void errorTexts() {
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(bar128::GetBarcodeErrorText(code), text);
  }

  // Each row changes the window's valid record; the first failing test wins, a bad character
  // outranks everything, and nothing is drawn or written back on a refusal.
  void validation_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("code");
    QTest::newRow("valid") << "A" << "" << 0;
    QTest::newRow("empty text") << "" << "" << 0;
    // Empty text is still validated: a zero width is refused even with nothing to encode.
    QTest::newRow("empty text, width 0") << "" << "ModuleWidth=0" << 54541;
    QTest::newRow("width 0") << "A" << "ModuleWidth=0" << 54541;
    QTest::newRow("width -1") << "A" << "ModuleWidth=-1" << 54541;
    // With both width and height at zero the width's code wins, so the width is checked first.
    QTest::newRow("width and height 0") << "A" << "ModuleWidth=0 BarHeight=0" << 54541;
    QTest::newRow("height 0") << "A" << "BarHeight=0" << 54542;
    QTest::newRow("align 0") << "A" << "CaptionAlign=0" << 54546;
    // The alignment is checked before the font size.
    QTest::newRow("align 5, font size 0") << "A" << "CaptionAlign=5 FontSize=0" << 54546;
    QTest::newRow("align 4") << "A" << "CaptionAlign=4" << 0;
    QTest::newRow("font size 0") << "A" << "FontSize=0" << 54544;
    QTest::newRow("font name empty") << "A" << "FontName=" << 54544;
    QTest::newRow("style 16") << "A" << "FontStyle=16" << 54544;
    QTest::newRow("style -1") << "A" << "FontStyle=-1" << 54544;
    QTest::newRow("style 15") << "A" << "FontStyle=15" << 0;
    QTest::newRow("orientation 4") << "A" << "Orientation=4" << 54544;
    QTest::newRow("orientation -1") << "A" << "Orientation=-1" << 54544;
    // A bad symbology is reported ahead of a bad caption position.
    QTest::newRow("symbology 15, pos 3") << "A" << "Symbology=15 CaptionPos=3" << 54543;
    QTest::newRow("pos 3") << "A" << "CaptionPos=3" << 54547;
    QTest::newRow("pos 0") << "A" << "CaptionPos=0" << 54547;
    // A character the symbology refuses outranks the zero width.
    QTest::newRow("tab after A, width 0") << "A\t" << "ModuleWidth=0" << 54548;
    QTest::newRow("line break") << "A\nB" << "" << 54548;
    QTest::newRow("e acute") << QString(QChar(233)) << "" << 54548;
    QTest::newRow("euro") << QString(QChar(0x20AC)) << "" << 54548;
    QTest::newRow("han") << QString(QChar(0x4E2D)) << "" << 54548;
    QTest::newRow("code 15") << QString(QChar(15)) << "" << 54548;
    QTest::newRow("code 128") << QString(QChar(128)) << "" << 54548;
    QString all;
    for (int c = 32; c <= 127; ++c) all += QChar(c);
    // Beyond 32 to 127, the only accepted characters are 16 and the four that symbolValues maps to
    // single values.
    for (int c : {16, 178, 179, 185, 188}) all += QChar(c);
    QTest::newRow("every accepted character") << all << "" << 0;
    // The caption may hold characters the data may not, because only the data is examined.
    QTest::newRow("caption not examined") << "A" << "Caption=\t\xe9" << 0;
  }
  void validation() {
    QFETCH(QString, data);
    QFETCH(QString, change);
    QFETCH(int, code);
    // The window's record is valid as it stands, so each row's error comes only from its change.
    BarcodeRecord r = windowRecord(data, Size::Medium);
    for (const QString& item : change.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString name = item.section(QLatin1Char('='), 0, 0);
      const QString value = item.section(QLatin1Char('='), 1);
      if (name == "ModuleWidth") r.ModuleWidth = value.toInt();
      else if (name == "BarHeight") r.BarHeight = value.toInt();
      else if (name == "CaptionAlign") r.CaptionAlign = value.toInt();
      else if (name == "FontSize") r.FontSize = value.toInt();
      else if (name == "FontName") r.FontName = value;
      else if (name == "FontStyle") r.FontStyle = value.toInt();
      else if (name == "Orientation") r.Orientation = value.toInt();
      else if (name == "Symbology") r.Symbology = value.toInt();
      else if (name == "CaptionPos") r.CaptionPos = value.toInt();
      else if (name == "Caption") r.Caption = value;
      else QFAIL(qPrintable("unknown field " + name));
    }
    // These sentinel sizes show whether the engine wrote its output sizes back.
    r.OutWidth = 777;
    r.OutHeight = 888;
    QCOMPARE(bar128::validateParams(r), code);
    QImage image = canvas();
    bar128::DeviceContext dc;
    QCOMPARE(draw(r, image, &dc), code);
    // A refusal, and also a drawing of empty text that returns 0, must leave the canvas, the
    // output sizes and the spacing untouched.
    if (code != 0 || data.isEmpty()) {
      QVERIFY(changed(image).isNull());
      QCOMPARE(r.OutWidth, 777);
      QCOMPARE(r.OutHeight, 888);
      QCOMPARE(dc.characterExtra, 0);
    } else {
      QVERIFY(!changed(image).isNull());
    }
  }

  void symbolValues_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("showCheck");
    QTest::addColumn<QList<int>>("values");
    // Start B is 104, 'A' is 65 - 32 = 33, the check is (104 + 33) % 103 = 34, and the stop is
    // 106; only showCheck 1 adds the check.
    QTest::newRow("A") << "A" << 1 << QList<int>{104, 33, 34, 106};
    QTest::newRow("A without check") << "A" << 0 << QList<int>{104, 33, 106};
    QTest::newRow("A check -1") << "A" << -1 << QList<int>{104, 33, 106};
    QTest::newRow("A check 2") << "A" << 2 << QList<int>{104, 33, 106};
    // The check is 104 + 33 + 2*34 = 205, and 205 % 103 = 102.
    QTest::newRow("AB") << "AB" << 1 << QList<int>{104, 33, 34, 102, 106};
    // The check is 104 + 17 + 2*18 + 3*19 = 214, and 214 % 103 = 8.
    QTest::newRow("123") << "123" << 1 << QList<int>{104, 17, 18, 19, 8, 106};
    // The check is 104 + 0 + 2*49 = 202, and 202 % 103 = 99.
    QTest::newRow("blank Q") << " Q" << 1 << QList<int>{104, 0, 49, 99, 106};
    QTest::newRow("grave") << "`" << 0 << QList<int>{104, 64, 106};
    QTest::newRow("tilde") << "~" << 0 << QList<int>{104, 94, 106};
    // DEL is 127 - 32 = 95, and (104 + 95) % 103 = 96.
    QTest::newRow("DEL") << QString(QChar(127)) << 1 << QList<int>{104, 95, 96, 106};
    QTest::newRow("superscript two") << QString(QChar(178)) << 0 << QList<int>{104, 97, 106};
    QTest::newRow("superscript three") << QString(QChar(179)) << 0 << QList<int>{104, 96, 106};
    QTest::newRow("superscript one") << QString(QChar(185)) << 0 << QList<int>{104, 102, 106};
    QTest::newRow("one quarter") << QString(QChar(188)) << 0 << QList<int>{104, 100, 106};
    // SHIFT first, then the code-set-A DLE; each takes its own position.
    QTest::newRow("DLE") << QString(QChar(16)) << 1
                         << QList<int>{104, 98, 80, (104 + 98 + 2 * 80) % 103, 106};
    QTest::newRow("DLE X") << QString(QChar(16)) + "X" << 1
                           << QList<int>{104, 98, 80, 56, (104 + 98 + 160 + 3 * 56) % 103, 106};
    // Empty data still gives start, check and stop: 104 % 103 = 1.
    QTest::newRow("empty") << "" << 1 << QList<int>{104, 1, 106};
  }
  void symbolValues() {
    QFETCH(QString, data);
    QFETCH(int, showCheck);
    QFETCH(QList<int>, values);
    const std::vector<int> got = bar128::symbolValues(data, showCheck);
    QCOMPARE(QList<int>(got.begin(), got.end()), values);
    // Every symbol is 11 modules, the stop 13, whatever the values.
    const QString modules = bar128::moduleString(data, showCheck);
    // For the three-value "A" without check this is 2*11 + 13 = 35 modules.
    QCOMPARE(modules.size(), qsizetype(11 * (values.size() - 1) + 13));
    QCOMPARE(bar128::symbolWidth(data, showCheck, 2), 2 * modules.size());
    // The stop pattern 2331112 ends in a two-module bar, so every module string ends "11".
    QVERIFY(modules.endsWith("11"));
  }

  void widths() {
    // "A" with its check has four values: 3*11 + 13 = 46 modules, times 2 pixels = 92.
    QCOMPARE(bar128::symbolWidth("A", 1, 2), qint64(92));
    QCOMPARE(bar128::symbolWidth("A", 0, 1), qint64(35));
    QCOMPARE(bar128::symbolWidth("A", 0, 2), qint64(70));
  }

  // A long text: the check value keeps the plain modulo-103 sum, without 16-bit overflow.
  void longTextCheck() {
    QString text;
    for (int i = 0; i < 2000; ++i) text += QChar(32 + (i * 7) % 95);
    qint64 sum = 104;
    for (int i = 0; i < text.size(); ++i) sum += qint64(i + 1) * (text.at(i).unicode() - 32);
    QCOMPARE(bar128::checkValue(text), int(sum % 103));
  }

  // Values 0 to 105 are six element widths each, always adding up to 11 modules.
  void patterns() {
    for (int v = 0; v <= 105; ++v) {
      const QByteArray p = bar128::pattern(v);
      QCOMPARE(p.size(), 6);
      int sum = 0;
      for (char c : p) sum += c - '0';
      QCOMPARE(sum, 11);
    }
    // The stop alone has seven elements: 2+3+3+1+1+1+2 = 13.
    QCOMPARE(QByteArray(bar128::pattern(106)), QByteArray("2331112"));
    QCOMPARE(QByteArray(bar128::pattern(104)), QByteArray("211214"));
    // An out-of-range value gives a null pattern, not an empty one.
    QVERIFY(!bar128::pattern(107));
    QVERIFY(!bar128::pattern(-1));
  }

  // zint's code-set-B symbol of the same text has the same modules.
  void modulesAgainstZint_data() {
    // Every printable character on its own, then the 96 characters in runs of 21, starting at 32,
    // 53, 74, 95 and 116; the last run holds only 12.
    QTest::addColumn<QString>("text");
    for (int c = 32; c <= 127; ++c)
      QTest::newRow(qPrintable(QStringLiteral("code %1").arg(c))) << QString(QChar(c));
    QString all;
    for (int c = 32; c <= 127; ++c) all += QChar(c);
    for (int i = 0; i < all.size(); i += 21)
      QTest::newRow(qPrintable(QStringLiteral("run from %1").arg(32 + i))) << all.mid(i, 21);
    QTest::newRow("digits") << "012345678901234567890";
    QTest::newRow("leading blank") << " Bolt 7";
    QTest::newRow("mixed") << "Zelto-Billing v1.0.7!";
  }
  void modulesAgainstZint() {
    QFETCH(QString, text);
    QString error;
    const QString zint = zintModules(text, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Only showCheck 1 is compared, since zint's symbol always carries its check.
    QCOMPARE(bar128::moduleString(text, 1), zint);
  }

  // The request is a negative height that grows with the resolution: -13 by default, -17 at dpiY
  // 120, and -20 when orientation 1 takes dpiX 144.
  void fontRequest() {
    BarcodeRecord r = windowRecord("A", Size::Medium);
    bar128::DeviceContext dc;
    QCOMPARE(bar128::captionFontHeight(r, dc), -13);
    QCOMPARE(bar128::captionFont(r, dc).pixelSize(), 13);
    dc.dpiY = 120;
    QCOMPARE(bar128::captionFontHeight(r, dc), -17);
    // Orientations 1 and 3 take the horizontal resolution.
    dc.dpiX = 144;
    r.Orientation = 1;
    QCOMPARE(bar128::captionFontHeight(r, dc), -20);
    r.Orientation = 0;
    // Style 15 turns on bold, italic, underline and strike-out together; style 0 turns all four
    // off.
    r.FontStyle = 15;
    const QFont f15 = bar128::captionFont(r, dc);
    QVERIFY(f15.bold() && f15.italic() && f15.underline() && f15.strikeOut());
    r.FontStyle = 0;
    const QFont f0 = bar128::captionFont(r, dc);
    QVERIFY(!f0.bold() && !f0.italic() && !f0.underline() && !f0.strikeOut());
  }

  // Without a caption the extent is the bars alone, 92 x 40; the window's caption brings the
  // height to 57, and a caption on top adds the font's leading.
  void measure() {
    bar128::DeviceContext dc;
    BarcodeRecord r = plain("A");
    QCOMPARE(bar128::MeasureCode128(r, dc).width, 92);
    QCOMPARE(bar128::MeasureCode128(r, dc).height, 40);
    r.ShowCheckChar = 0;
    QCOMPARE(bar128::MeasureCode128(r, dc).width, 70);
    r = windowRecord("A", Size::Medium);
    QCOMPARE(bar128::MeasureCode128(r, dc).height, 57);
    const QFontMetrics fm(bar128::captionFont(r, dc));
    r.CaptionPos = bar128::PosTop;
    QCOMPARE(bar128::MeasureCode128(r, dc).height, 57 + fm.leading());
    r.Caption = QString(60, QLatin1Char('W'));
    // A 60-character caption leaves the measured width at the symbol's 92 pixels.
    QCOMPARE(bar128::MeasureCode128(r, dc).width, 92);
    // Orientations 1 to 3 measure as 0 x 0.
    for (int o : {1, 2, 3}) {
      r.Orientation = o;
      const bar128::Extent e = bar128::MeasureCode128(r, dc);
      QCOMPARE(e.width, 0);
      QCOMPARE(e.height, 0);
    }
    // Measuring leaves the spacing alone unless the caption is justified.
    QCOMPARE(dc.characterExtra, 0);
    r = windowRecord("A", Size::Medium);
    r.CaptionAlign = bar128::AlignJustify;
    bar128::MeasureCode128(r, dc);
    // Justified, the one encoded character gets the whole 92 pixels, less the font's average
    // width.
    QCOMPARE(dc.characterExtra, 92 - fm.averageCharWidth());
  }

  void noCaptionGeometry() {
    BarcodeRecord r = plain("A");
    // A nonsense OutWidth must be overwritten, not kept.
    r.OutWidth = -5;
    QImage image = canvas();
    QCOMPARE(draw(r, image), 0);
    const int W = 92;
    QCOMPARE(r.OutWidth, W);
    QCOMPARE(r.OutHeight, 41);
    // The changed box runs from x 20 to 112 inclusive, 93 columns: 92 of bars plus one white
    // column after them, while the bars fill rows 1 to 40.
    QCOMPARE(changed(image), QRect(QPoint(20, 1), QPoint(20 + W, 40)));
    const QString modules = bar128::moduleString("A", 1);
    for (int y : {1, 20, 40}) QCOMPARE(rowBits(image, y, 20, int(modules.size()), 2), modules);
    // One module is two pixel columns; the background column after the last bar is white.
    QCOMPARE(image.pixel(20 + W - 1, 10), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(20 + W, 10), qRgb(255, 255, 255));
  }

  void captionBelowAndAbove() {
    bar128::DeviceContext dc;
    const QFontMetrics fm(bar128::captionFont(windowRecord("A", Size::Medium), dc));
    const int TH = fm.height();
    BarcodeRecord r = windowRecord("AB", Size::Medium);
    const int W = int(bar128::symbolWidth("AB", 1, 2));
    QImage below = canvas();
    QCOMPARE(draw(r, below), 0);
    QCOMPARE(r.OutWidth, W);
    // Height is 40 bars + 4 gap + text height + 2; the changed area ends one row above 1 +
    // OutHeight.
    QCOMPARE(r.OutHeight, 40 + 4 + TH + 2);
    QCOMPARE(changed(below), QRect(QPoint(20, 1), QPoint(20 + W, 1 + r.OutHeight - 2)));
    const QString modules = bar128::moduleString("AB", 1);
    QCOMPARE(rowBits(below, 1, 20, int(modules.size()), 2), modules);
    QCOMPARE(rowBits(below, 40, 20, int(modules.size()), 2), modules);
    // The caption is red, below the bars.
    bool red = false;
    for (int y = 41; y < 1 + r.OutHeight; ++y)
      for (int x = 20; x <= 20 + W; ++x) red |= below.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(red);

    r.CaptionPos = bar128::PosTop;
    QImage above = canvas();
    QCOMPARE(draw(r, above), 0);
    QCOMPARE(r.OutHeight, 40 + 4 + TH + 2);
    // With the caption on top, the bars start below Top 1, the text height, the 4-pixel gap and
    // one more row.
    const int yB = 1 + TH + 4 + 1;
    QCOMPARE(rowBits(above, yB, 20, int(modules.size()), 2), modules);
    QCOMPARE(rowBits(above, yB + 39, 20, int(modules.size()), 2), modules);
    // The row just above the bars holds no black.
    QCOMPARE(rowBits(above, yB - 1, 20, int(modules.size()), 2), QString(modules.size(), '0'));
  }

  void captionWiderThanSymbol() {
    BarcodeRecord r = windowRecord("A", Size::Medium);
    r.Caption = QStringLiteral("A caption much wider than the bars");
    QImage image = canvas();
    QCOMPARE(draw(r, image), 0);
    const int W = 92;
    QVERIFY(r.OutWidth > W);
    QCOMPARE(changed(image).left(), 20);
    // The background runs from 20 to 20 + OutWidth inclusive, the same extra column as without a
    // caption.
    QCOMPARE(changed(image).right(), 20 + r.OutWidth);
    // The bars stand in the middle of the background.
    const int x = 20 + (r.OutWidth - W) / 2;  // the widths differ by an even number or a half
    const QString modules = bar128::moduleString("A", 1);
    const QString at = rowBits(image, 10, x, int(modules.size()), 2);
    const QString next = rowBits(image, 10, x + 1, int(modules.size()), 2);
    QVERIFY2(at == modules || next == modules, qPrintable(at));
  }

  // Alignments 1 to 3 must produce identical pictures for this record.
  void alignmentsLookAlike() {
    QImage pictures[3];
    for (int a = 1; a <= 3; ++a) {
      BarcodeRecord r = windowRecord("Bolt 7", Size::Medium);
      r.CaptionAlign = a;
      pictures[a - 1] = canvas();
      QCOMPARE(draw(r, pictures[a - 1]), 0);
    }
    QCOMPARE(pictures[0], pictures[1]);
    QCOMPARE(pictures[0], pictures[2]);
  }

  void justifyDrawsTheText() {
    auto picture = [](const QString& caption, int align) {
      BarcodeRecord r = windowRecord("ABC", Size::Medium);
      r.Caption = caption;
      r.CaptionAlign = align;
      QImage image = canvas();
      draw(r, image);
      return image;
    };
    // Justified, the encoded text "ABC" is drawn whatever the caption says, so "WWW" and "iii"
    // look alike; left-aligned they differ.
    QCOMPARE(picture("WWW", bar128::AlignJustify), picture("iii", bar128::AlignJustify));
    QVERIFY(picture("WWW", bar128::AlignJustify) != picture("WWW", bar128::AlignLeft));
    QVERIFY(picture("WWW", bar128::AlignLeft) != picture("iii", bar128::AlignLeft));
  }

  // The spacing a justified caption sets stays on the device context for the next caption.
  void justifySpacingStays() {
    BarcodeRecord j = windowRecord("A", Size::Large);
    j.CaptionAlign = bar128::AlignJustify;
    QImage image = canvas();
    bar128::DeviceContext dc;
    QCOMPARE(draw(j, image, &dc), 0);
    QVERIFY(dc.characterExtra != 0);
    BarcodeRecord left = windowRecord("AB", Size::Large);
    QImage spaced = canvas();
    // A copy of the context keeps the justified spacing; a left-aligned caption drawn with it must
    // differ from one drawn with a fresh context.
    bar128::DeviceContext kept = dc;
    QCOMPARE(draw(left, spaced, &kept), 0);
    QCOMPARE(kept.characterExtra, dc.characterExtra);
    QImage fresh = canvas();
    QCOMPARE(draw(left, fresh), 0);
    QVERIFY(spaced != fresh);
  }

  // In orientations 1 to 3 no bars are drawn and the output sizes are not written back.
  void otherOrientations() {
    for (int o : {1, 2, 3}) {
      BarcodeRecord r = plain("A");
      r.Orientation = o;
      r.OutWidth = 11;
      r.OutHeight = 12;
      QImage image = canvas();
      QCOMPARE(draw(r, image), 0);
      // Without a caption the background rectangle is empty.
      QVERIFY(changed(image).isNull());
      QCOMPARE(r.OutWidth, 11);
      QCOMPARE(r.OutHeight, 12);

      r.Caption = QStringLiteral("Caption");
      QCOMPARE(draw(r, image), 0);
      const QRect box = changed(image);
      QVERIFY(!box.isNull());
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
          QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
    }
  }

  void checkCharacterOff() {
    // Both 0 and -1 drop the check, so width and modules match moduleString with showCheck 0.
    for (int check : {0, -1}) {
      BarcodeRecord r = plain("AB");
      r.ShowCheckChar = check;
      QImage image = canvas();
      QCOMPARE(draw(r, image), 0);
      const QString modules = bar128::moduleString("AB", 0);
      QCOMPARE(r.OutWidth, int(modules.size()) * 2);
      QCOMPARE(rowBits(image, 5, 20, int(modules.size()), 2), modules);
    }
  }

  void stylesChangeTheCaption() {
    BarcodeRecord r = windowRecord("Abc", Size::Medium);
    r.FontStyle = 0;
    QImage plainStyle = canvas();
    draw(r, plainStyle);
    r.FontStyle = 15;
    QImage all = canvas();
    draw(r, all);
    // Style 15 changes the caption's pixels compared with style 0.
    QVERIFY(plainStyle != all);
  }

  // The window's own picture: a text too long for 615 pixels reports its drawn width.
  void drawnWidthOfLongText() {
    const QString text(21, QLatin1Char('W'));
    BarcodeRecord r = windowRecord(text, Size::Large);
    QImage image(615, 79, QImage::Format_RGB32);
    image.fill(Qt::white);
    QCOMPARE(draw(r, image), 0);
    // 21 characters plus start and check make 23 symbols of 11 modules, plus the 13-module stop:
    // 266 modules at 3 pixels each is 798.
    QCOMPARE(r.OutWidth, 3 * (11 * 23 + 13));
    // This is wider than the 615-pixel picture, so the window must widen it to 20 + OutWidth.
    QVERIFY(20 + r.OutWidth > 615);
  }
};

ZB_TEST_CLASS(TestCode128)
#include "tst_code128.moc"

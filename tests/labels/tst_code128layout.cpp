// The Code 128 layout: its rectangles from a record and a font's measures, without a picture,
// and the label drawn from them pixel for pixel.
#include "LabelTools.h"
#include "labels/Code128Layout.h"
#include "support/TestMain.h"

#include <QTest>

using namespace labeltest;
using bar128::BarcodeRecord;
using bar128::PixelBox;

namespace {

const QRgb kCanvas = qRgb(128, 128, 128);

// A font of 7-pixel characters, 15-pixel cells with 2 pixels of internal leading and 1 of
// external leading, asked for at 13 pixels.
bar128::FontMeasures evenFont() {
  bar128::FontMeasures f;
  f.requestedHeight = 13;
  f.height = 15;
  f.internalLeading = 2;
  f.externalLeading = 1;
  f.averageCharWidth = 7;
  f.advance = [](const QString& text) { return 7 * qint64(text.size()); };
  return f;
}

// The bar modules from the left edge on, '1' where a bar covers the module's first column.
QString barModules(const std::vector<PixelBox>& bars, qint64 left, qint64 width, int m) {
  QString bits(width / m, QLatin1Char('0'));
  for (const PixelBox& b : bars)
    for (qint64 x = b.left; x < b.right; x += m) bits[(x - left) / m] = QLatin1Char('1');
  return bits;
}

void fill(QImage& image, const PixelBox& box, QRgb color) {
  const qint64 right = std::min<qint64>(box.right, image.width());
  const qint64 bottom = std::min<qint64>(box.bottom, image.height());
  for (qint64 y = std::max<qint64>(box.top, 0); y < bottom; ++y)
    for (qint64 x = std::max<qint64>(box.left, 0); x < right; ++x)
      image.setPixel(int(x), int(y), color);
}

bool inside(const PixelBox& box, int x, int y) {
  return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

}  // namespace

class TestCode128Layout : public QObject {
  Q_OBJECT

 private slots:
  // The window's record for "A" at "Medium": a symbol of 92 pixels from Left 20, Top 1, bars
  // 40 high, the caption 4 pixels away. The caption is 7 pixels a character.
  void rectangles_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<PixelBox>("background");
    QTest::addColumn<int>("barsLeft");
    QTest::addColumn<int>("barsTop");
    QTest::addColumn<PixelBox>("captionBox");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QSize>("out");
    const PixelBox none;
    QTest::newRow("no caption") << "" << 1 << 1 << 0 << PixelBox{20, 1, 113, 41} << 20 << 1 << none
                                << 0 << QSize(92, 41);
    QTest::newRow("below") << "A" << 1 << 1 << 0 << PixelBox{20, 1, 113, 61} << 20 << 1
                           << PixelBox{20, 45, 112, 60} << 0 << QSize(92, 61);
    QTest::newRow("above") << "A" << 2 << 1 << 0 << PixelBox{20, 1, 113, 61} << 20 << 21
                           << PixelBox{20, 1, 112, 20} << 0 << QSize(92, 61);
    // 20 characters: 140 pixels, the background 144 wide, the bars 26 pixels in.
    const QString wide(20, QLatin1Char('x'));
    QTest::newRow("below, wider") << wide << 1 << 2 << 0 << PixelBox{20, 1, 165, 61} << 46 << 1
                                  << PixelBox{20, 45, 164, 60} << 0 << QSize(144, 61);
    QTest::newRow("above, wider") << wide << 2 << 3 << 0 << PixelBox{20, 1, 165, 61} << 46 << 21
                                  << PixelBox{20, 1, 162, 20} << 0 << QSize(144, 61);
    // Justified: each of the text's characters gets 92 pixels, less the average width 7.
    QTest::newRow("justified") << "A" << 1 << 4 << 0 << PixelBox{20, 1, 113, 61} << 20 << 1
                               << PixelBox{20, 45, 112, 60} << 85 << QSize(92, 61);
    // Other orientations: the background of an empty symbol, widened by the caption.
    QTest::newRow("turned, caption") << "AB" << 1 << 1 << 2 << PixelBox{20, 1, 39, 61} << -1 << -1
                                     << none << 0 << QSize();
    QTest::newRow("turned") << "" << 1 << 1 << 3 << PixelBox{20, 1, 21, 1} << -1 << -1 << none << 0
                            << QSize();
  }
  void rectangles() {
    QFETCH(QString, caption);
    QFETCH(int, pos);
    QFETCH(int, align);
    QFETCH(int, orientation);
    QFETCH(PixelBox, background);
    QFETCH(int, barsLeft);
    QFETCH(int, barsTop);
    QFETCH(PixelBox, captionBox);
    QFETCH(int, extra);
    QFETCH(QSize, out);
    BarcodeRecord r = windowRecord(QStringLiteral("A"), Size::Medium);
    r.Caption = caption;
    r.CaptionPos = pos;
    r.CaptionAlign = align;
    r.Orientation = orientation;
    const bar128::Code128Layout layout = bar128::layoutCode128(r, evenFont(), 0);

    QCOMPARE(layout.background, background);
    QCOMPARE(layout.characterExtra, extra);
    QCOMPARE(layout.writesBack, out.isValid());
    if (out.isValid()) QCOMPARE(QSize(layout.outWidth, layout.outHeight), out);
    QCOMPARE(layout.hasCaption, captionBox != PixelBox{});
    if (layout.hasCaption) {
      QCOMPARE(layout.caption, captionBox);
      QCOMPARE(layout.captionText, caption);
    }
    if (barsLeft < 0) {
      QVERIFY(layout.bars.empty());
      return;
    }
    // The bars are the symbol's modules, 40 rows high, from the first bar on.
    QCOMPARE(layout.bars.front().left, qint64(barsLeft));
    for (const PixelBox& b : layout.bars) {
      QCOMPARE(b.top, qint64(barsTop));
      QCOMPARE(b.bottom, qint64(barsTop + 40));
    }
    QCOMPARE(barModules(layout.bars, barsLeft, 92, 2),
             bar128::moduleString(QStringLiteral("A"), 1));
    QCOMPARE(layout.bars.back().right, qint64(barsLeft + 92));
  }

  // A justified caption draws the encoded text over the caption's width, with the spacing the
  // measuring and the drawing both take from one rule.
  void justifiedCaptionDrawsTheText() {
    BarcodeRecord r = windowRecord(QStringLiteral("ABC"), Size::Medium);
    r.Caption = QStringLiteral("x");
    r.CaptionAlign = bar128::AlignJustify;
    // 136 pixels for three characters: 45 each, 38 more than the average width.
    qint32 measured = 0;
    QCOMPARE(bar128::measureExtent(r, evenFont(), measured).width, 136);
    QCOMPARE(measured, 38);
    const bar128::Code128Layout layout = bar128::layoutCode128(r, evenFont(), 0);
    QCOMPARE(layout.captionText, QStringLiteral("ABC"));
    QCOMPARE(layout.characterExtra, 38);
    QCOMPARE(layout.caption, (PixelBox{20, 45, 20 + 3 * (7 + 38), 60}));
  }

  void spacingRule_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<int>("characters");
    QTest::addColumn<qint64>("average");
    QTest::addColumn<int>("spacing");
    QTest::newRow("one character") << qint64(92) << 1 << qint64(7) << 85;
    QTest::newRow("a half goes to the even share, down") << qint64(5) << 2 << qint64(0) << 2;
    QTest::newRow("a half goes to the even share, up") << qint64(7) << 2 << qint64(0) << 4;
    QTest::newRow("narrower than the font") << qint64(10) << 4 << qint64(7) << -5;
    QTest::newRow("share kept in 16 bits") << qint64(100000) << 1 << qint64(0) << 32767;
  }
  void spacingRule() {
    QFETCH(qint64, width);
    QFETCH(int, characters);
    QFETCH(qint64, average);
    QFETCH(int, spacing);
    QCOMPARE(bar128::justifiedSpacing(width, characters, average), spacing);
  }

  // The labels the window and the tests draw, filled from the layout's rectangles, against the
  // engine's own drawing: the same pixels, the caption's glyphs only inside its rectangle.
  void drawingFillsTheLayout_data() {
    QTest::addColumn<BarcodeRecord>("record");
    const QStringList texts{"A", "AB", "abc", "Bolt 7", "Part-42 abc", "Zelto 1.0.7",
                            "ABCDEFGHIJ0123456789Z", QString(21, QLatin1Char('W'))};
    for (const QString& t : texts)
      for (Size s : {Size::Small, Size::Medium, Size::Large})
        for (int style : {1, 2, 3, 4}) {
          const QString name = QStringLiteral("%1 %2 %3").arg(t, sizeName(s)).arg(style);
          QTest::newRow(qPrintable(name + " below")) << windowRecord(t, s, true, true, style);
          QTest::newRow(qPrintable(name + " above")) << windowRecord(t, s, true, false, style);
          QTest::newRow(qPrintable(name + " bare")) << windowRecord(t, s, false, true, style);
        }
    BarcodeRecord r = windowRecord(QStringLiteral("A"), Size::Medium);
    r.Caption = QStringLiteral("A caption much wider than &the bars");
    QTest::newRow("wider caption below") << r;
    r.CaptionPos = bar128::PosTop;
    QTest::newRow("wider caption above") << r;
    for (int o : {1, 2, 3}) {
      r.Orientation = o;
      QTest::newRow(qPrintable(QStringLiteral("orientation %1").arg(o))) << r;
    }
    r = windowRecord(QStringLiteral("ABC"), Size::Medium);
    r.Caption = QStringLiteral("WWW");
    r.CaptionAlign = bar128::AlignJustify;
    QTest::newRow("justified") << r;
    r = windowRecord(QStringLiteral("AB"), Size::Medium, false);
    r.ShowCheckChar = 0;
    QTest::newRow("no check character") << r;
  }
  void drawingFillsTheLayout() {
    QFETCH(BarcodeRecord, record);
    bar128::DeviceContext dc;
    const QFont font = bar128::captionFont(record, dc);
    const bar128::Code128Layout layout = bar128::layoutCode128(
        record, bar128::fontMeasures(font, -bar128::captionFontHeight(record, dc)), 0);

    QImage drawn(900, 120, QImage::Format_RGB32);
    drawn.fill(kCanvas);
    dc.image = &drawn;
    BarcodeRecord copy = record;
    QCOMPARE(bar128::DrawCode128(copy, dc), 0);
    QCOMPARE(dc.characterExtra, layout.characterExtra);
    if (layout.writesBack)
      QCOMPARE(QSize(copy.OutWidth, copy.OutHeight), QSize(layout.outWidth, layout.outHeight));

    QImage filled(drawn.size(), QImage::Format_RGB32);
    filled.fill(kCanvas);
    fill(filled, layout.background, bar128::colorFromValue(record.BackColor).rgb());
    const QRgb barColor = bar128::colorFromValue(record.BarColor).rgb();
    for (const PixelBox& bar : layout.bars) fill(filled, bar, barColor);
    // The glyphs are the platform's: inside the caption's rectangle the drawing is taken as it is.
    const QRgb text = bar128::colorFromValue(record.TextColor).rgb();
    int glyphPixels = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        const bool inCaption = layout.hasCaption && inside(layout.caption, x, y);
        if (inCaption) filled.setPixel(x, y, drawn.pixel(x, y));
        if (drawn.pixel(x, y) == text) {
          QVERIFY2(inCaption, qPrintable(QStringLiteral("caption pixel at %1,%2").arg(x).arg(y)));
          ++glyphPixels;
        }
      }
    QCOMPARE(glyphPixels > 0, layout.hasCaption);
    QCOMPARE(drawn, filled);
  }
};

ZB_TEST_CLASS(TestCode128Layout)
#include "tst_code128layout.moc"

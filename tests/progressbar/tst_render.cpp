// The bar's picture, read pixel by pixel.
#include "controls/progressbar/ProgressRender.h"
#include "support/TestMain.h"

#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QObject>
#include <QTest>
#include <climits>

using xpbar::blendColors;
using xpbar::lightenColor;
using xpbar::OleColor;

namespace {

// OleColor keeps red in the low byte, then green, then blue, so 32768 = 0x008000 is green 128 and
// 255 is full red.
constexpr OleColor DarkGreen = 32768;  // the start-up window and most progress boxes
constexpr OleColor Red = 255;          // the closing box and the database-tool boxes
constexpr OleColor White = 0xFFFFFF;
// The light grey of the inner border lines; fillEnds finds it at column width - 2.
constexpr OleColor BorderLight = 0xEFEFEF;

// Packs a pixel into the same byte order as OleColor, dropping alpha, so pixels compare directly
// with the colour constants.
OleColor at(const QImage& img, int x, int y) {
  const QRgb p = img.pixel(x, y);
  return static_cast<OleColor>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

// Colours compare as text so that a failure shows them the way the original writes them.
QString hex(OleColor c) {
  // Prints the low 24 bits as &H and six uppercase hex digits, so Red prints as &H0000FF.
  return QStringLiteral("&H%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}
QString hexAt(const QImage& img, int x, int y) { return hex(at(img, x, y)); }

// look goes into the scrolling property. Every other Props field keeps its default.
QImage bar(int look, OleColor colour, int pct, int w, int h, int orientation = 0) {
  xpbar::Props p;
  p.scrolling = look;
  p.color = colour;
  p.percentage = pct;
  p.orientation = orientation;
  return xpbar::render(p, QSize(w, h));
}

}  // namespace

class ProgressRenderTest : public QObject {
  Q_OBJECT

 private slots:
  // lightenColor moves each channel toward 255 by weight / 255. For DarkGreen at 150, red 0
  // becomes 150 (0x96) and green 128 becomes 202 (0xCA). blendColors keeps weight / 255 of the
  // first colour, so DarkGreen with black at 100 gives green 128 × 100 / 255 ≈ 50, i.e. 12800.
  // translateColor maps top-bit values to system colours by index, and unknown indexes to black.
  void colourFunctions_data() {
    QTest::addColumn<uint>("got");
    QTest::addColumn<uint>("expected");
    QTest::newRow("lighten dark green 150") << lightenColor(DarkGreen, 150) << 0x96CA96u;
    QTest::newRow("lighten red 150") << lightenColor(Red, 150) << 0x9696FFu;
    QTest::newRow("lighten by 0 keeps") << lightenColor(0x123456, 0) << 0x123456u;
    QTest::newRow("lighten by 255 is white") << lightenColor(0x123456, 255) << White;
    QTest::newRow("blend dark green, black, 100") << blendColors(DarkGreen, 0, 100) << 12800u;
    QTest::newRow("blend weight 255 is the first") << blendColors(0x123456, 0xABCDEF, 255)
                                                   << 0x123456u;
    // blendColors translates system colours before mixing, so weight 255 returns the translated
    // first colour.
    QTest::newRow("blend resolves system colours") << blendColors(0x80000014u, 0, 255) << White;
    QTest::newRow("plain colour unchanged") << xpbar::translateColor(0x00C000) << 0x00C000u;
    QTest::newRow("button face") << xpbar::translateColor(0x8000000Fu) << 0xC8D0D4u;
    QTest::newRow("highlight") << xpbar::translateColor(xpbar::SysHighlight) << 0x6A240Au;
    QTest::newRow("unknown index is black") << xpbar::translateColor(0x800000FFu) << 0u;
  }
  void colourFunctions() {
    QFETCH(uint, got);
    QFETCH(uint, expected);
    // Comparing as hex text makes a failure print both colours in the &H form.
    QCOMPARE(hex(got), hex(expected));
  }

  // Looks 0 and 1, read along a row of solid colour: blocks of 6 with white gaps of 2 at
  // x = 10 and 11, 18 and 19, ... in look 0; no gaps in look 1; white after the last filled
  // column up to the border.
  void fillEnds_data() {
    // lastFilled is the last column of colour in the middle row. The fill always starts at column
    // 4.
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pct");
    QTest::addColumn<int>("lastFilled");
    // Look 0 on the database-tool boxes' 257 pixels: fill end 12, 131, 251 and 259 (r = 255).
    for (int pct : {0, 1, 5}) QTest::addRow("blocks 257 %d%%", pct) << 0 << 257 << pct << 9;
    QTest::newRow("blocks 257 50%") << 0 << 257 << 50 << 129;
    QTest::newRow("blocks 257 97%") << 0 << 257 << 97 << 249;
    QTest::newRow("blocks 257 98%") << 0 << 257 << 98 << 249;
    // At 99 % and 100 % the fill runs to width - 3, the last inner column, while 97 % and 98 %
    // stop at the same block end.
    QTest::newRow("blocks 257 99%") << 0 << 257 << 99 << 254;
    QTest::newRow("blocks 257 100%") << 0 << 257 << 100 << 254;
    // On 193 pixels: 12, 99, 187 and 195 (r = 191).
    QTest::newRow("blocks 193 0%") << 0 << 193 << 0 << 9;
    QTest::newRow("blocks 193 5%") << 0 << 193 << 5 << 9;
    QTest::newRow("blocks 193 50%") << 0 << 193 << 50 << 97;
    QTest::newRow("blocks 193 97%") << 0 << 193 << 97 << 185;
    QTest::newRow("blocks 193 98%") << 0 << 193 << 98 << 185;
    QTest::newRow("blocks 193 99%") << 0 << 193 << 99 << 190;
    QTest::newRow("blocks 193 100%") << 0 << 193 << 100 << 190;
    // Look 1 snaps to 3 plus a multiple of 2: ends 12, 15, 133, 253 and 259.
    QTest::newRow("continuous 257 0%") << 1 << 257 << 0 << 11;
    QTest::newRow("continuous 257 5%") << 1 << 257 << 5 << 14;
    QTest::newRow("continuous 257 50%") << 1 << 257 << 50 << 132;
    QTest::newRow("continuous 257 97%") << 1 << 257 << 97 << 252;
    QTest::newRow("continuous 257 99%") << 1 << 257 << 99 << 254;
  }
  void fillEnds() {
    QFETCH(int, look);
    QFETCH(int, width);
    QFETCH(int, pct);
    QFETCH(int, lastFilled);
    // Height 21 with red fill, so filled, gap and border colours are all distinct.
    const QImage img = bar(look, Red, pct, width, 21);
    const int y = 10;  // between the two gradients: the plain colour
    // Columns 3 to width - 3 are checked. Column 3 is always white, and in look 0 two white
    // columns repeat every 8 from column 10 inside the fill.
    for (int x = 3; x <= width - 3; ++x) {
      const bool gap = look == 0 && x >= 10 && (x - 10) % 8 < 2;
      const bool filled = x >= 4 && x <= lastFilled && !gap;
      QVERIFY2(hexAt(img, x, y) == hex(filled ? Red : White),
               qPrintable(QStringLiteral("x = %1: %2").arg(x).arg(hexAt(img, x, y))));
    }
    // The light border line closes every row at width - 2, whatever the percentage.
    QCOMPARE(hexAt(img, width - 2, y), hex(BorderLight));
  }

  // Down a column of the fill: lightened top, plain middle, lightened bottom, white below.
  void fillShading_data() {
    // At 50 % on a 257 × 30 bar, column 5 lies in the fill for both looks. Rows 3 and 26 are the
    // edges lightened by 150, row 12 is plain, row 27 is white and row 2 is the light border.
    QTest::addColumn<uint>("colour");
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("row");
    QTest::addColumn<uint>("expected");
    for (int look : {0, 1}) {
      QTest::addRow("look %d green top", look) << uint(DarkGreen) << look << 3 << 0x96CA96u;
      QTest::addRow("look %d red top", look) << uint(Red) << look << 3 << 0x9696FFu;
      QTest::addRow("look %d middle", look) << uint(DarkGreen) << look << 12 << uint(DarkGreen);
      QTest::addRow("look %d bottom", look) << uint(DarkGreen) << look << 26 << 0x96CA96u;
      QTest::addRow("look %d below the fill", look) << uint(DarkGreen) << look << 27 << White;
      QTest::addRow("look %d border above", look) << uint(DarkGreen) << look << 2 << BorderLight;
    }
  }
  void fillShading() {
    QFETCH(uint, colour);
    QFETCH(int, look);
    QFETCH(int, row);
    QFETCH(uint, expected);
    const QImage img = bar(look, colour, 50, 257, 30);
    QCOMPARE(hexAt(img, 5, row), hex(expected));
  }

  // Three 10-pixel blocks trailing the fill end by up to 45 pixels.
  void marquee_data() {
    // Blocks are 10 wide and start 12 apart, so at 50 % they cover columns 76 to 109. At 1 % every
    // block ends by column 0, and at 100 % every block starts past W - 3 = 190, so those rows
    // expect white across the whole inner area.
    QTest::addColumn<int>("pct");
    QTest::addColumn<QList<int>>("starts");
    QTest::newRow("1%") << 1 << QList<int>{-33, -21, -9};
    QTest::newRow("50%") << 50 << QList<int>{76, 88, 100};
    QTest::newRow("100%") << 100 << QList<int>{197, 209, 221};
  }
  void marquee() {
    QFETCH(int, pct);
    QFETCH(QList<int>, starts);
    const int W = 193, H = 17;
    const QImage img = bar(2, Red, pct, W, H);
    for (int x = 3; x <= W - 3; ++x) {
      // block is the index of the block holding x, or -1 when none does.
      int block = -1;
      for (int k = 0; k < 3; ++k)
        if (x >= starts[k] && x <= starts[k] + 9) block = k;
      for (int y : {3, 8, H - 3}) {
        const OleColor c = at(img, x, y);
        if (block < 0) QVERIFY2(c == White, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        else if (x == starts[block]) QCOMPARE(hex(c), hex(lightenColor(Red, 220 - 40 * block)));
        else if (x == starts[block] + 9) QCOMPARE(hex(c), hex(lightenColor(Red, 200 - 40 * block)));
        else QVERIFY(c != White);
      }
    }
  }

  // The grey border with its rounded corners, the same for looks 0, 1, 2 and 9.
  void border_data() {
    QTest::addColumn<int>("look");
    for (int look : {0, 1, 2, 9}) QTest::addRow("look %d", look) << look;
  }
  void border() {
    QFETCH(int, look);
    // R and B are the last column and row, so the table places the far corners for any size.
    const int W = 40, H = 17, R = W - 1, B = H - 1;
    const QImage img = bar(look, DarkGreen, 50, W, H);
    struct Px { int x, y; OleColor c; };
    const Px expected[] = {
        // corner pixels
        {0, 0, 0xFFFFFF}, {0, 1, 0xA6ABAC}, {0, 2, 0x7D7E7F}, {1, 0, 0xA7ABAC},
        {1, 1, 0x777777}, {2, 0, 0x7D7E7F}, {2, 2, 0xBEBEBE}, {0, B, 0xFFFFFF},
        {1, B, 0xA6ABAC}, {2, B, 0x7D7E7F}, {0, B - 2, 0x7D7E7F}, {0, B - 1, 0xA7ABAC},
        {1, B - 1, 0x777777}, {R, 0, 0xFFFFFF}, {R, 1, 0xBEBEBE}, {R, 2, 0x7D7E7F},
        {W - 2, 2, 0xBEBEBE}, {W - 2, 1, 0x686868}, {R, B, 0xFFFFFF}, {R, B - 1, 0xBEBEBE},
        {R, B - 2, 0x7D7E7F}, {W - 2, B - 1, 0x777777}, {W - 2, B, 0xBEBEBE},
        {W - 3, B, 0x7D7E7F},
        // the inner lines, up to the last pixel before their end points
        {3, 1, 0xBEBEBE}, {W - 3, 1, 0xBEBEBE}, {2, H - 2, 0xEFEFEF}, {W - 3, H - 2, 0xEFEFEF},
        {1, 3, 0xBEBEBE}, {1, H - 3, 0xBEBEBE}, {2, 3, 0xEFEFEF}, {2, H - 3, 0xEFEFEF},
        {3, 2, 0xEFEFEF}, {W - 3, 2, 0xEFEFEF}, {W - 2, 3, 0xEFEFEF}, {W - 2, H - 3, 0xEFEFEF},
        // the dark frame on all four sides
        {0, 8, 0x686868}, {R, 8, 0x686868}, {3, 0, 0x686868}, {20, 0, 0x686868},
        {W - 4, B, 0x686868}, {20, B, 0x686868},
    };
    // Every pixel is checked before the row fails, and each message gives the position and both
    // colours.
    for (const Px& p : expected)
      QVERIFY2(hexAt(img, p.x, p.y) == hex(p.c),
               qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                              .arg(p.x).arg(p.y).arg(hexAt(img, p.x, p.y), hex(p.c))));
  }

  // Look 5, the start-up window's: shaded track, fill from near white, darker end line at e.
  void shaded_data() {
    QTest::addColumn<int>("pct");
    QTest::addColumn<int>("e");
    QTest::newRow("37%") << 37 << 85;
    QTest::newRow("50%") << 50 << 115;
    QTest::newRow("100% stops short of the end") << 100 << 231;
  }
  void shaded() {
    QFETCH(int, pct);
    QFETCH(int, e);
    const int W = 233, H = 17;  // the updater's bar
    const OleColor c = DarkGreen;
    const QImage img = bar(5, c, pct, W, H);
    // Both outer corners take the track colour lightened by 10.
    QCOMPARE(hexAt(img, 0, 0), hex(lightenColor(c, 10)));
    QCOMPARE(hexAt(img, W - 1, H - 1), hex(lightenColor(c, 10)));
    QCOMPARE(hexAt(img, e, 2), hex(lightenColor(c, 25)));
    QCOMPARE(hexAt(img, e, H - 3), hex(lightenColor(c, 25)));
    QCOMPARE(hexAt(img, e, H - 2), hex(White));  // the line leaves out its end point
    QCOMPARE(hexAt(img, e, 1), hex(White));
    // The fill's top row starts near white, lightened by 250, at column 3 and keeps that shade up
    // to e - 1. Its bottom row is the plain colour.
    QCOMPARE(hexAt(img, 3, 3), hex(lightenColor(c, 250)));
    QCOMPARE(hexAt(img, e - 1, 3), hex(lightenColor(c, 250)));
    QCOMPARE(hexAt(img, e - 1, H - 3), hex(c));
    QCOMPARE(hexAt(img, e - 1, 2), hex(c));  // the track shows in the fill's first row
    QCOMPARE(hexAt(img, 2, 2), hex(c));
    // Column 2, left of the fill, is plain at the top and lightened by 100 at the bottom; right of
    // e the track repeats that pattern.
    QCOMPARE(hexAt(img, 2, H - 3), hex(lightenColor(c, 100)));
    QCOMPARE(hexAt(img, 1, 8), hex(White));
    // Skipped when there is no track right of e: at 100 % e is 231, and e + 1 = 232 is past W - 3
    // = 230.
    if (e + 1 <= W - 3) {
      QCOMPARE(hexAt(img, e + 1, 2), hex(c));
      QCOMPARE(hexAt(img, e + 1, H - 3), hex(lightenColor(c, 100)));
      QCOMPARE(hexAt(img, W - 2, 8), hex(White));
    }
  }

  // Near 0 % the fill's lines run from x = 3 back towards e, leaving out e itself.
  void shadedAtTheStart_data() {
    QTest::addColumn<int>("pct");
    QTest::addColumn<QList<int>>("fillColumns");
    // fillColumns lists the columns that must hold the fill's near-white top row and plain bottom
    // row.
    QTest::newRow("0%: e = 0") << 0 << QList<int>{1, 2, 3};
    QTest::newRow("1%: e = 2") << 1 << QList<int>{3};
  }
  void shadedAtTheStart() {
    QFETCH(int, pct);
    QFETCH(QList<int>, fillColumns);
    const int W = 233, H = 17;
    const OleColor c = DarkGreen;
    const QImage img = bar(5, c, pct, W, H);
    // e as the row names give it: 0 at 0 % and 2 at 1 %.
    const int e = pct == 0 ? 0 : 2;
    for (int x : fillColumns) {
      QCOMPARE(hexAt(img, x, 3), hex(lightenColor(c, 250)));
      QCOMPARE(hexAt(img, x, H - 3), hex(c));
    }
    // The end line at column e shows in the middle row, lightened by 25.
    QCOMPARE(hexAt(img, e, 8), hex(lightenColor(c, 25)));
    // Column 4 is already past the fill, so it must not carry the fill's top shade.
    QVERIFY(at(img, 4, 3) != lightenColor(c, 250));
  }

  // One or two telling pixels for each of the looks the program does not use.
  void otherLooks_data() {
    // brush is read only by look 7, where it picks the hatch.
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pct");
    QTest::addColumn<int>("brush");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<uint>("expected");
    const OleColor c = DarkGreen;
    // flat: e = Round(50 / 100 * 100) = 50
    QTest::newRow("3 frame") << 3 << 100 << 50 << 0 << 0 << 0 << lightenColor(c, 100);
    QTest::newRow("3 fill") << 3 << 100 << 50 << 0 << 49 << 8 << lightenColor(c, 180);
    QTest::newRow("3 past the fill") << 3 << 100 << 50 << 0 << 50 << 8 << White;
    // etched: e = Round(50 / 100 * 100) = 50, columns 2 to 52
    QTest::newRow("4 outer top left") << 4 << 104 << 50 << 0 << 0 << 0 << 0x808080u;
    QTest::newRow("4 inner top left") << 4 << 104 << 50 << 0 << 1 << 1 << White;
    QTest::newRow("4 inner bottom right") << 4 << 104 << 50 << 0 << 102 << 15 << 0x808080u;
    QTest::newRow("4 fill start") << 4 << 104 << 50 << 0 << 2 << 2 << lightenColor(c, 140);
    QTest::newRow("4 fill end") << 4 << 104 << 50 << 0 << 52 << 13 << lightenColor(c, 200);
    QTest::newRow("4 past the fill") << 4 << 104 << 50 << 0 << 53 << 5 << White;
    // dark: e = Round(100 / 100 * 100) = 100, columns 2 to 102
    QTest::newRow("6 frame") << 6 << 105 << 100 << 0 << 0 << 0 << blendColors(c, 0, 200);
    QTest::newRow("6 fill start") << 6 << 105 << 100 << 0 << 2 << 5 << 0u;
    QTest::newRow("6 fill end") << 6 << 105 << 100 << 0 << 102 << 5 << 0x0A3A0Au;
    QTest::newRow("6 background") << 6 << 105 << 100 << 0 << 103 << 5 << 0u;
    // hatched: e = Round(50 / 101 * 100) = 50
    QTest::newRow("7 bump outer") << 7 << 100 << 50 << 0 << 0 << 0 << 0xC8D0D4u;
    QTest::newRow("7 bump inner") << 7 << 100 << 50 << 0 << 1 << 1 << 0x404040u;
    QTest::newRow("7 bump outer bottom") << 7 << 100 << 50 << 0 << 99 << 16 << 0x404040u;
    QTest::newRow("7 horizontal line") << 7 << 100 << 50 << 0 << 10 << 11 << uint(c);
    QTest::newRow("7 horizontal ground") << 7 << 100 << 50 << 0 << 10 << 12 << lightenColor(c, 140);
    QTest::newRow("7 past the fill") << 7 << 100 << 50 << 0 << 50 << 11 << White;
    QTest::newRow("7 vertical line") << 7 << 100 << 50 << 1 << 12 << 5 << uint(c);
    QTest::newRow("7 vertical ground") << 7 << 100 << 50 << 1 << 13 << 5 << lightenColor(c, 140);
    QTest::newRow("7 diagonal cross") << 7 << 100 << 50 << 5 << 8 << 8 << uint(c);
    QTest::newRow("7 diagonal ground") << 7 << 100 << 50 << 5 << 9 << 8 << lightenColor(c, 140);
    // Hatch 9 draws nothing, so a point inside the fill stays white.
    QTest::newRow("7 unknown hatch") << 7 << 100 << 50 << 9 << 10 << 11 << White;
    // metallic: e = Round(50 / 100 * 100) = 50, h = 7
    QTest::newRow("9 lower fill start") << 9 << 104 << 50 << 0 << 3 << 7 << blendColors(c, 0, 190);
    QTest::newRow("9 lower fill end") << 9 << 104 << 50 << 0 << 49 << 14 << uint(c);
    QTest::newRow("9 track") << 9 << 104 << 50 << 0 << 50 << 14 << 0xC0C0C0u;
    QTest::newRow("9 track middle") << 9 << 104 << 50 << 0 << 50 << 7 << 0xC0C0C0u;
  }
  void otherLooks() {
    QFETCH(int, look);
    QFETCH(int, width);
    QFETCH(int, pct);
    QFETCH(int, brush);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, expected);
    xpbar::Props p;
    p.scrolling = look;
    p.color = DarkGreen;
    p.percentage = pct;
    p.brushStyle = brush;
    // Every row renders at height 17 with DarkGreen, so only the look, width, percentage and brush
    // vary.
    QCOMPARE(hexAt(xpbar::render(p, QSize(width, 17)), x, y), hex(expected));
  }

  // Look 8 tiles its picture from the picture's origin over (2, 2), e wide, H - 4 high.
  void pictureLook() {
    // Each tile pixel has its own red by column and its own green by row, so a shifted tiling
    // shows at once.
    QImage tile(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) tile.setPixel(x, y, qRgb(10 * x, 100 + 50 * y, 7));
    xpbar::Props p;
    p.scrolling = 8;
    p.percentage = 50;  // e = Round(50 / 101 * 60) = 30: columns 2 to 31
    const int W = 60, H = 17;
    // Without an image the fill area stays white and only the frame is drawn.
    const QImage none = xpbar::render(p, QSize(W, H));
    p.image = tile;
    const QImage img = xpbar::render(p, QSize(W, H));
    QCOMPARE(hexAt(none, 5, 5), hex(White));
    for (const QPoint& pt : {QPoint(2, 2), QPoint(3, 2), QPoint(4, 3), QPoint(31, 14)})
      QCOMPARE(img.pixel(pt), tile.pixel(pt.x() % 3, pt.y() % 2));
    // Column 32 is one past the fill's last column, 31, and row 15 is one past its last row, H -
    // 3.
    QCOMPARE(hexAt(img, 32, 5), hex(White));
    QCOMPARE(hexAt(img, 5, 15), hex(White));
    QCOMPARE(hexAt(img, 0, 0), hex(0x808080));
    QCOMPARE(hexAt(img, 1, 1), hex(White));  // a single sunken ring
    QCOMPARE(hexAt(img, W - 1, H - 1), hex(White));
    QCOMPARE(hexAt(none, 0, 0), hex(0x808080));
  }

  void vertical_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // any is -1, meaning the pixel must be non-white; every other value is compared as a colour.
    QTest::addColumn<int>("expected");  // -1: any colour but white
    const int any = -1, white = int(White);
    // look 0 at 50 %: top 52, gaps at rows 58 and 59, 66 and 67, ...
    QTest::newRow("0 above") << 0 << 6 << 51 << white;
    QTest::newRow("0 top block") << 0 << 6 << 52 << any;
    QTest::newRow("0 top block end") << 0 << 6 << 57 << any;
    QTest::newRow("0 gap") << 0 << 6 << 58 << white;
    QTest::newRow("0 gap end") << 0 << 6 << 59 << white;
    QTest::newRow("0 next block") << 0 << 6 << 60 << any;
    // look 1 at 50 %: top 50, shaded columns 4 to 8 and 9 to 13
    QTest::newRow("1 above") << 1 << 6 << 49 << white;
    QTest::newRow("1 top") << 1 << 6 << 50 << any;
    QTest::newRow("1 left edge") << 1 << 4 << 60 << int(lightenColor(Red, 150));
    QTest::newRow("1 left inner") << 1 << 8 << 60 << int(Red);
    QTest::newRow("1 right inner") << 1 << 9 << 60 << int(Red);
    QTest::newRow("1 right edge") << 1 << 13 << 60 << int(lightenColor(Red, 150));
    QTest::newRow("1 bottom") << 1 << 6 << 97 << any;
    // look 2 at 50 %: blocks of ten rows from 50, 62 and 74, drawn from x = 15 down to 3
    QTest::newRow("2 first") << 2 << 8 << 50 << int(lightenColor(Red, 220));
    QTest::newRow("2 first end") << 2 << 8 << 59 << int(lightenColor(Red, 200));
    QTest::newRow("2 first left") << 2 << 3 << 50 << int(lightenColor(Red, 220));
    QTest::newRow("2 between") << 2 << 8 << 60 << white;
    QTest::newRow("2 second") << 2 << 8 << 62 << int(lightenColor(Red, 180));
    QTest::newRow("2 third end") << 2 << 8 << 83 << int(lightenColor(Red, 120));
    QTest::newRow("2 below") << 2 << 8 << 84 << white;
  }
  void vertical() {
    QFETCH(int, look);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, expected);
    // Width 17, height 100, orientation 1. Here the fill lies in the lower rows, so at 50 % it
    // starts near row 50 and rows above it stay white.
    const QImage img = bar(look, Red, 50, 17, 100, 1);
    if (expected < 0) QVERIFY(at(img, x, y) != White);
    else QCOMPARE(hexAt(img, x, y), hex(OleColor(expected)));
  }

  // Above 100 draws as 100 in every look; below 0 draws as 0 in looks 0 to 2; any other look
  // value draws like look 1.
  void equalPictures_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("pct");
    QTest::addColumn<int>("otherLook");
    QTest::addColumn<int>("otherPct");
    // 150 must render exactly like 100 in looks 0 to 9.
    for (int look = 0; look <= 9; ++look) QTest::addRow("%d: 150 as 100", look) << look << 150 << look << 100;
    for (int look : {0, 1, 2}) QTest::addRow("%d: -20 as 0", look) << look << -20 << look << 0;
    for (int look : {-1, 10, 1000})
      for (int pct : {0, 37, 100}) QTest::addRow("%d as 1 at %d", look, pct) << look << pct << 1 << pct;
  }
  void equalPictures() {
    QFETCH(int, look);
    QFETCH(int, pct);
    QFETCH(int, otherLook);
    QFETCH(int, otherPct);
    // Each pair is compared in both orientations. QCOMPARE on QImage needs equal size, format and
    // pixels.
    for (int o : {0, 1})
      QCOMPARE(bar(look, DarkGreen, pct, 193, 17, o), bar(otherLook, DarkGreen, otherPct, 193, 17, o));
  }

  // Every look at every size, tiny ones included, and wild values: a picture of the asked size.
  void anySizeAnyValue_data() {
    QTest::addColumn<int>("look");
    for (int look = -1; look <= 10; ++look) QTest::addRow("look %d", look) << look;
  }
  void anySizeAnyValue() {
    QFETCH(int, look);
    QImage tile(5, 3, QImage::Format_ARGB32);
    tile.fill(Qt::blue);
    // Zero, negative, one-pixel and very thin sizes are all included, in both wide and tall
    // shapes.
    const QSize sizes[] = {{0, 0}, {0, 17}, {17, 0}, {-3, 5}, {1, 1}, {2, 2}, {3, 3}, {4, 9},
                           {9, 4}, {14, 6}, {16, 16}, {1, 40}, {40, 1}, {257, 17}, {17, 257}};
    for (const QSize& size : sizes)
      for (int pct : {INT_MIN, -150, -1, 0, 1, 5, 50, 98, 99, 100, 101, INT_MAX})
        for (int o : {0, 1})
          for (bool text : {false, true}) {
            xpbar::Props p;
            p.scrolling = look;
            p.percentage = pct;
            p.orientation = o;
            p.showText = text;
            // pct & 7 gives each percentage a brush index from 0 to 7: -150 & 7 = 2 and INT_MIN &
            // 7 = 0. Positive percentages also get the tile.
            p.brushStyle = (pct & 7);
            if (pct > 0) p.image = tile;
            const QImage img = xpbar::render(p, size);
            // An empty size, a negative width included, must give a null image. Any other size
            // gives an RGB32 picture of exactly that size.
            if (size.isEmpty()) {
              QVERIFY(img.isNull());
            } else {
              QCOMPARE(img.size(), size);
              QCOMPARE(img.format(), QImage::Format_RGB32);
            }
          }
  }

  // The text: the percentage, or "Searching.." for look 2, centred, in black; looks 6 and 9
  // draw the part over the fill (left of Round(W * pct / 100)) lighter.
  void text_data() {
    // left and right are the expected ink colours before and after the split column; 0 is black.
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("pct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("left");   // colour left of the split
    QTest::addColumn<uint>("right");  // colour from the split on
    const OleColor c = DarkGreen;
    QTest::newRow("blocks") << 0 << 50 << "50 %" << 0u << 0u;
    QTest::newRow("marquee") << 2 << 50 << "Searching.." << 0u << 0u;
    QTest::newRow("shaded") << 5 << 37 << "37 %" << 0u << 0u;
    QTest::newRow("dark, split") << 6 << 50 << "50 %" << lightenColor(c, 80) << 0xC0C0C0u;
    QTest::newRow("dark, fill short") << 6 << 20 << "20 %" << 0xC0C0C0u << 0xC0C0C0u;
    QTest::newRow("dark, fill past") << 6 << 100 << "100 %" << lightenColor(c, 80) << lightenColor(c, 80);
    QTest::newRow("metallic, split") << 9 << 50 << "50 %" << White << 0u;
    QTest::newRow("metallic, fill short") << 9 << 20 << "20 %" << 0u << 0u;
    QTest::newRow("metallic, fill past") << 9 << 100 << "100 %" << White << White;
  }
  void text() {
    QFETCH(int, look);
    QFETCH(int, pct);
    QFETCH(QString, text);
    QFETCH(uint, left);
    QFETCH(uint, right);
    const int W = 257, H = 21;
    xpbar::Props p;
    p.scrolling = look;
    p.color = DarkGreen;
    p.percentage = pct;
    // Rendering once without text and once with it isolates the text: every pixel that changed is
    // ink.
    const QImage plain = xpbar::render(p, QSize(W, H));
    p.showText = true;
    const QImage img = xpbar::render(p, QSize(W, H));
    // The measuring font turns antialiasing off, and the metrics use the image as paint device, so
    // sizes follow its resolution.
    QFont f = p.font;
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(f, &img);
    const int w = fm.horizontalAdvance(text), h = fm.height();
    // The text box is centred with half-to-even rounding: for W = 257, its left edge is
    // Round(128.5 - w / 2).
    const QRect box(int(xpbar::roundHalfEven(W / 2.0 - w / 2.0)),
                    int(xpbar::roundHalfEven(H / 2.0 - h / 2.0)), w, h);
    // Worked split: 50 % of 257 is 128.5, and half to even gives 128, so column 127 takes the left
    // colour and 128 onward the right.
    const int split = int(xpbar::roundHalfEven(pct / 100.0 * W));
    int inked = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (img.pixel(x, y) == plain.pixel(x, y)) continue;
        ++inked;
        QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("(%1, %2) outside").arg(x).arg(y)));
        // Each inked pixel must lie inside the box and have exactly its side's colour, so any
        // blended edge pixel fails.
        QCOMPARE(hexAt(img, x, y), hex(x < split ? left : right));
      }
    // At least one pixel must change, so the text was drawn at all.
    QVERIFY(inked > 0);
  }
};

ZB_TEST_CLASS(ProgressRenderTest)
#include "tst_render.moc"

#pragma once
// The picture of the owner-drawn progress bar, made from its properties alone: no widget, no
// window system. XP_ProgressBar paints what render() returns.
#include <QFont>
#include <QImage>
#include <QSize>
#include <QtGlobal>

namespace xpbar {

// Colours as the designed windows hold them: red in the low byte, then green, then blue. A value
// with the top bit set names a system colour by the index in its low bits.
using OleColor = quint32;
constexpr OleColor SysColorFlag = 0x80000000u;
constexpr OleColor SysHighlight = 0x8000000Du;  // the bar's colour when nothing else is set

// A system colour becomes its value in the standard Windows scheme (an unknown index gives black);
// any other value comes back unchanged.
OleColor translateColor(OleColor c);
// Each channel moves towards white: k + (255 - k) * channel \ 255. k = 0 keeps, k = 255 gives white.
OleColor lightenColor(OleColor c, int k);
// Each channel: Round(w * channel1 / 255 + (255 - w) * channel2 / 255). w = 255 gives c1.
OleColor blendColors(OleColor c1, OleColor c2, int w);
QRgb toRgb(OleColor c);

// x rounded to the nearest integer, halves to even (the original's implicit rounding).
double roundHalfEven(double x);

struct Props {
  OleColor color = translateColor(SysHighlight);
  int percentage = 0;    // the shown fill; above 100 draws as 100
  int scrolling = 0;     // the look: 0 to 9; any other value draws like 1
  int orientation = 0;   // 0 horizontal, anything else vertical (looks 0 to 2 only)
  int brushStyle = 0;    // hatch style 0 to 5 of look 7
  bool showText = false;
  QImage image;          // the tile of look 8; a null image means none
  QFont font;            // the text's font
};

// The bar as it looks at `size` (pixels). An empty size gives a null picture.
QImage render(const Props& props, QSize size);

}  // namespace xpbar

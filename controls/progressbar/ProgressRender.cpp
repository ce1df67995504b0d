#include "controls/progressbar/ProgressRender.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace xpbar {

namespace {

constexpr OleColor White = 0xFFFFFF;
constexpr OleColor Black = 0x000000;
constexpr OleColor Silver = 0xC0C0C0;

// Geometry is computed in double and kept well inside int, so that sums of a few coordinates
// cannot overflow whatever the percentage.
constexpr double CoordLimit = 1 << 30;

int coord(double x) {
  return static_cast<int>(std::clamp(roundHalfEven(x), -CoordLimit, CoordLimit));
}

int red(OleColor c) { return static_cast<int>(c & 0xFF); }
int green(OleColor c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(OleColor c) { return static_cast<int>((c >> 16) & 0xFF); }
OleColor ole(int r, int g, int b) {
  auto ch = [](int v) { return static_cast<OleColor>(std::clamp(v, 0, 255)); };
  return ch(r) | (ch(g) << 8) | (ch(b) << 16);
}

// The standard Windows scheme, by system-colour index.
constexpr std::array<OleColor, 31> SystemColors = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0x000000, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xC56A31, 0xC8D0D4};
constexpr int Color3DShadow = 16, Color3DHighlight = 20, Color3DDkShadow = 21, Color3DLight = 22;
OleColor sys(int index) { return translateColor(SysColorFlag | static_cast<OleColor>(index)); }

// Drawing straight into the picture's scan lines; every write is clipped to the picture.
// Rectangles cover l <= x < r, t <= y < b; a line leaves out its end point, in whichever direction
// it runs.
class Canvas {
 public:
  explicit Canvas(QImage& img) : img_(img), w_(img.width()), h_(img.height()) {}
  int width() const { return w_; }
  int height() const { return h_; }

  void pixel(int x, int y, OleColor c) {
    if (x >= 0 && x < w_ && y >= 0 && y < h_) row(y)[x] = toRgb(translateColor(c));
  }

  void fill(int l, int t, int r, int b, OleColor c) {
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, w_);
    b = std::min(b, h_);
    if (l >= r || t >= b) return;
    const QRgb v = toRgb(translateColor(c));
    for (int y = t; y < b; ++y) std::fill(row(y) + l, row(y) + r, v);
  }

  // A one-pixel frame just inside the rectangle.
  void frame(int l, int t, int r, int b, OleColor c) {
    if (l >= r || t >= b) return;
    fill(l, t, r, t + 1, c);
    fill(l, b - 1, r, b, c);
    fill(l, t, l + 1, b, c);
    fill(r - 1, t, r, b, c);
  }

  // Line from (x1, y) to (x2, y), without (x2, y).
  void hline(int x1, int x2, int y, OleColor c) {
    if (x2 > x1) fill(x1, y, x2, y + 1, c);
    else if (x2 < x1) fill(x2 + 1, y, x1 + 1, y + 1, c);
  }

  // Line from (x, y1) to (x, y2), without (x, y2).
  void vline(int x, int y1, int y2, OleColor c) {
    if (y2 > y1) fill(x, y1, x + 1, y2, c);
    else if (y2 < y1) fill(x, y2 + 1, x + 1, y1 + 1, c);
  }

  // The original's line gradient: n = a (horizontal) or b (vertical) steps after the first line;
  // horizontal lines are columns x + i from y to b, vertical ones rows y + i from x to a.
  void gradient(OleColor c1, OleColor c2, int x, int y, int a, int b, bool horizontal) {
    c1 = translateColor(c1);
    c2 = translateColor(c2);
    const int n = horizontal ? a : b;
    // Single-precision steps as the original keeps them; with n = 0 the step stays 0.
    float sr = 0, sg = 0, sb = 0;
    if (n != 0) {
      sr = static_cast<float>(double(red(c2) - red(c1)) / n);
      sg = static_cast<float>(double(green(c2) - green(c1)) / n);
      sb = static_cast<float>(double(blue(c2) - blue(c1)) / n);
    }
    // Only the lines that can reach the picture are drawn; their colour depends on i alone.
    const long long origin = horizontal ? x : y;
    const long long extent = horizontal ? w_ : h_;
    const long long first = std::max(0LL, -origin);
    const long long last = std::min<long long>(n, extent - 1 - origin);
    for (long long i = first; i <= last; ++i) {
      auto at = [i](int ch, float step) {
        return static_cast<int>(roundHalfEven(ch + static_cast<double>(i) * step));
      };
      const OleColor c = ole(at(red(c1), sr), at(green(c1), sg), at(blue(c1), sb));
      if (horizontal) vline(static_cast<int>(x + i), y, b, c);
      else hline(x, a, static_cast<int>(y + i), c);
    }
  }

  // Outer ring of the system's edge drawing: top and left first, bottom and right over them.
  void edgeRing(int l, int t, int r, int b, OleColor topLeft, OleColor bottomRight) {
    hline(l, r, t, topLeft);
    vline(l, t, b, topLeft);
    hline(l, r, b - 1, bottomRight);
    vline(r - 1, t, b, bottomRight);
  }

  void hatch(int l, int t, int r, int b, int style, OleColor fg, OleColor bg) {
    // The system's 8x8 hatch patterns, most significant bit leftmost, aligned to the origin.
    static constexpr unsigned char Patterns[6][8] = {
        {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
        {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
        {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
        {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // cross
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
    };
    if (style < 0 || style > 5) return;  // no such hatch brush: nothing is filled
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, w_);
    b = std::min(b, h_);
    const QRgb f = toRgb(translateColor(fg)), g = toRgb(translateColor(bg));
    for (int y = t; y < b; ++y) {
      const unsigned bits = Patterns[style][y & 7];
      for (int x = l; x < r; ++x) row(y)[x] = (bits & (0x80u >> (x & 7))) ? f : g;
    }
  }

  // The picture as a brush, tiled from the origin, over width by height from (x, y).
  void pattern(int x, int y, int width, int height, const QImage& tile) {
    const int l = std::max(x, 0), t = std::max(y, 0);
    const int r = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, w_));
    const int b = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, h_));
    if (l >= r || t >= b || tile.isNull()) return;
    const QImage src = tile.convertToFormat(QImage::Format_RGB32);
    for (int py = t; py < b; ++py) {
      const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(py % src.height()));
      for (int px = l; px < r; ++px) row(py)[px] = s[px % src.width()];
    }
  }

 private:
  QRgb* row(int y) { return reinterpret_cast<QRgb*>(img_.scanLine(y)); }
  QImage& img_;
  int w_, h_;
};

// The three-dimensional grey border of looks 0 to 2 and 9.
void drawXPBorder(Canvas& cv) {
  const int W = cv.width(), H = cv.height(), R = W - 1, B = H - 1;
  cv.hline(2, W - 2, 1, 0xBEBEBE);
  cv.hline(2, W - 2, H - 2, 0xEFEFEF);
  cv.vline(1, 2, H - 2, 0xBEBEBE);
  cv.vline(2, 2, H - 2, 0xEFEFEF);
  cv.hline(2, W - 2, 2, 0xEFEFEF);
  cv.vline(W - 2, 2, H - 2, 0xEFEFEF);
  cv.frame(0, 0, W, H, 0x686868);
  // Rounded corners; the order matters where they meet on a tiny bar.
  cv.pixel(0, 0, 0xFFFFFF);
  cv.pixel(0, 1, 0xA6ABAC);
  cv.pixel(0, 2, 0x7D7E7F);
  cv.pixel(1, 0, 0xA7ABAC);
  cv.pixel(1, 1, 0x777777);
  cv.pixel(2, 0, 0x7D7E7F);
  cv.pixel(2, 2, 0xBEBEBE);
  cv.pixel(0, B, 0xFFFFFF);
  cv.pixel(1, B, 0xA6ABAC);
  cv.pixel(2, B, 0x7D7E7F);
  cv.pixel(0, B - 2, 0x7D7E7F);
  cv.pixel(0, B - 1, 0xA7ABAC);
  cv.pixel(1, B - 1, 0x777777);
  cv.pixel(R, 0, 0xFFFFFF);
  cv.pixel(R, 1, 0xBEBEBE);
  cv.pixel(R, 2, 0x7D7E7F);
  cv.pixel(W - 2, 2, 0xBEBEBE);
  cv.pixel(W - 2, 1, 0x686868);
  cv.pixel(R, B, 0xFFFFFF);
  cv.pixel(R, B - 1, 0xBEBEBE);
  cv.pixel(R, B - 2, 0x7D7E7F);
  cv.pixel(W - 2, B - 1, 0x777777);
  cv.pixel(W - 2, B, 0xBEBEBE);
  cv.pixel(W - 3, B, 0x7D7E7F);
}

// Looks 0, 1, 2 and every value outside 0 to 9: blocks, continuous or marquee.
void drawXP(Canvas& cv, const Props& p, OleColor c, int pct) {
  const int W = cv.width(), H = cv.height(), look = p.scrolling;
  const int step = (look == 0 ? 6 : 0) + 2;
  const OleColor light = lightenColor(c, 150);
  // The fill is full at 98 %, not 100 %.
  const double fraction = std::max(pct / 98.0, 0.0);

  if (p.orientation == 0) {
    int e = coord(fraction * (W - 3) + 3);
    e -= (e - 3) % step;
    if (e < 3) e = 3;
    if (e <= 14) e = 12;  // one block shows even at 0 %
    const int r = e + 4 > W ? e - 4 : e;
    if (look == 2) {
      for (int k = 0; k < 3; ++k) {
        const int x = coord(e + 12 * k - (100.0 - pct) / 100 * 45);
        cv.gradient(lightenColor(c, 220 - 40 * k), lightenColor(c, 200 - 40 * k), x, 3, 9, H - 2,
                    true);
      }
    } else {
      cv.gradient(light, c, 4, 3, r, 6, false);
      cv.fill(4, 8, r, H - 8, c);
      cv.gradient(c, light, 4, H - 10, r, 6, false);
    }
    if (look == 0)
      for (int x = 9; x <= e; x += 8) cv.fill(x + 1, 0, x + 3, H, White);
  } else {
    int t = coord((1 - fraction) * H);
    t -= (t - H) % step;
    if (t > H) t = H;
    if (look == 2) {
      for (int k = 0; k < 3; ++k)
        cv.gradient(lightenColor(c, 220 - 40 * k), lightenColor(c, 200 - 40 * k), W - 2,
                    t + 12 * k, 2, 9, false);
    } else {
      cv.gradient(light, c, 4, t, 4, H, true);
      cv.fill(9, t, W - 8, H, c);
      cv.gradient(c, light, W - 8, t, 4, H, true);
    }
    if (look == 0)
      for (int y = H; y >= t + 6; y -= 8) cv.fill(3, y - 2, W, y, White);
  }
  drawXPBorder(cv);
}

void drawLook(Canvas& cv, const Props& p, OleColor c, int pct) {
  const int W = cv.width(), H = cv.height();
  switch (p.scrolling) {
    case 3: {  // flat
      cv.frame(0, 0, W, H, lightenColor(c, 100));
      const int e = coord(pct / 100.0 * W);
      cv.fill(1, 1, e, H - 1, lightenColor(c, 180));
      break;
    }
    case 4: {  // etched
      cv.edgeRing(0, 0, W, H, sys(Color3DShadow), sys(Color3DHighlight));
      cv.edgeRing(1, 1, W - 1, H - 1, sys(Color3DHighlight), sys(Color3DShadow));
      const int e = coord(pct / 100.0 * (W - 4));
      cv.gradient(lightenColor(c, 140), lightenColor(c, 200), 2, 2, e, H - 3, true);
      break;
    }
    case 5: {  // shaded: the whole track, then the fill, then its end line
      cv.frame(0, 0, W, H, lightenColor(c, 10));
      const int e = coord(pct / 101.0 * W);
      cv.gradient(c, lightenColor(c, 100), 2, 2, W - 2, H - 5, false);
      cv.gradient(lightenColor(c, 250), c, 3, 3, e, H - 6, false);
      cv.vline(e, 2, H - 2, lightenColor(c, 25));
      break;
    }
    case 6: {  // dark
      cv.frame(0, 0, W, H, blendColors(c, Black, 200));
      const int e = coord(pct / 100.0 * (W - 5));
      cv.gradient(Black, lightenColor(blendColors(c, Black, 100), 10), 2, 2, e, H - 2, true);
      break;
    }
    case 7: {  // hatched
      cv.edgeRing(0, 0, W, H, sys(Color3DLight), sys(Color3DDkShadow));
      cv.edgeRing(1, 1, W - 1, H - 1, sys(Color3DDkShadow), sys(Color3DLight));
      const int e = coord(pct / 101.0 * W);
      cv.hatch(2, 2, e, H - 2, p.brushStyle, c, lightenColor(c, 140));
      break;
    }
    case 8: {  // picture
      cv.edgeRing(0, 0, W, H, sys(Color3DShadow), sys(Color3DHighlight));
      if (p.image.isNull()) break;
      const int e = coord(pct / 101.0 * W);
      cv.pattern(2, 2, e, H - 4, p.image);
      break;
    }
    case 9: {  // metallic
      const int e = coord(pct / 100.0 * (W - 4));
      const int h = coord((H - 3) / 2.0);
      cv.gradient(White, Silver, 2, 2, W - 3, h, false);
      cv.gradient(Silver, blendColors(Silver, Black, 255), 2, h, W - 3, h, false);
      cv.gradient(lightenColor(c, 150), blendColors(c, Black, 180), 2, 2, e, h, false);
      cv.gradient(blendColors(c, Black, 190), c, 2, h, e, h, false);
      drawXPBorder(cv);
      break;
    }
    default:
      drawXP(cv, p, c, pct);
  }
}

void drawText(QImage& img, const Props& p, OleColor c, int pct) {
  const int W = img.width(), H = img.height(), look = p.scrolling;
  const QString text =
      look == 2 ? QStringLiteral("Searching..") : QString::number(pct) + QStringLiteral(" %");
  QFont font = p.font;
  font.setStyleStrategy(QFont::NoAntialias);  // plain pixels in the text colour, as on the original
  QPainter painter(&img);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  const QFontMetrics fm = painter.fontMetrics();
  const int w = fm.horizontalAdvance(text), h = fm.height();
  const int left = coord(W / 2.0 - w / 2.0), top = coord(H / 2.0 - h / 2.0);
  auto draw = [&](int right, OleColor colour) {
    if (right <= left || h <= 0) return;
    painter.setClipRect(QRect(left, top, right - left, h));
    painter.setPen(QColor(toRgb(colour)));
    painter.drawText(left, top + fm.ascent(), text);
  };
  const bool split = look == 6 || look == 9;  // the part over the fill is drawn lighter
  const double x = pct / 100.0 * W;
  if (!(split && x > left + w)) draw(left + w, look == 6 ? Silver : Black);
  if (split && x >= left) draw(coord(x), look == 6 ? lightenColor(c, 80) : White);
}

}  // namespace

double roundHalfEven(double x) {
  if (!std::isfinite(x)) return 0;
  const double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0)) return f + 1;
  return f;
}

OleColor translateColor(OleColor c) {
  if (!(c & SysColorFlag)) return c;
  const OleColor index = c & ~SysColorFlag;
  return index < SystemColors.size() ? SystemColors[index] : Black;
}

OleColor lightenColor(OleColor c, int k) {
  auto ch = [k](int v) { return std::min(255, k + (255 - k) * v / 255); };
  return ole(ch(red(c)), ch(green(c)), ch(blue(c)));
}

OleColor blendColors(OleColor c1, OleColor c2, int w) {
  c1 = translateColor(c1);
  c2 = translateColor(c2);
  auto ch = [w](int a, int b) {
    return static_cast<int>(roundHalfEven(w * a / 255.0 + (255 - w) * b / 255.0));
  };
  return ole(ch(red(c1), red(c2)), ch(green(c1), green(c2)), ch(blue(c1), blue(c2)));
}

QRgb toRgb(OleColor c) { return qRgb(red(c), green(c), blue(c)); }

QImage render(const Props& props, QSize size) {
  if (size.isEmpty()) return {};
  QImage img(size, QImage::Format_RGB32);
  if (img.isNull()) return img;
  const int pct = std::min(props.percentage, 100);
  const OleColor c = translateColor(props.color);
  img.fill(toRgb(props.scrolling == 6 ? Black : White));
  Canvas cv(img);
  drawLook(cv, props, c, pct);
  if (props.showText) drawText(img, props, c, pct);
  return img;
}

}  // namespace xpbar

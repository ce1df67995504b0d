#include "labels/Code128.h"

#include "labels/Ansi.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace bar128 {

BarcodeRecord BarcodeParams;

using labels::roundHalfEven;
using labels::sat16;
using labels::sat32;

namespace {

// Widths of bar, space, bar, space, bar, space (and the termination bar of the stop).
constexpr const char* kPatterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

// Code-set-A value of the control character DLE.
constexpr int kValueDleA = 80;

// Larger caption fonts than this draw nothing sensible on a label and cost a lot to raster.
constexpr qint64 kMaxFontPixels = 2048;

// Fills the pixels left <= X < right, top <= Y < bottom, cut to the image.
void fillPixels(QPainter& painter, const QImage& image, qint64 left, qint64 top, qint64 right,
                qint64 bottom, const QColor& color) {
  left = std::max<qint64>(left, 0);
  top = std::max<qint64>(top, 0);
  right = std::min<qint64>(right, image.width());
  bottom = std::min<qint64>(bottom, image.height());
  if (left >= right || top >= bottom) return;
  painter.fillRect(QRect(int(left), int(top), int(right - left), int(bottom - top)), color);
}

bool fitsInt(qint64 v) { return v > -(qint64(1) << 30) && v < (qint64(1) << 30); }

// Draws text in the rectangle, cut at its edges, centred horizontally, its first line at the
// top; '&' underlines the character after it, as the original's DrawText does.
void drawCaption(QPainter& painter, const QImage& image, qint64 l, qint64 t, qint64 r, qint64 b,
                 const QString& text) {
  if (l >= r || t >= b) return;
  if (r <= 0 || b <= 0 || l >= image.width() || t >= image.height()) return;
  if (!fitsInt(l) || !fitsInt(t) || !fitsInt(r) || !fitsInt(b)) return;
  const QRect rect(int(l), int(t), int(r - l), int(b - t));
  painter.save();
  painter.setClipRect(rect.intersected(image.rect()));
  painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, text);
  painter.restore();
}

// The text DrawText shows for a text with '&' prefixes.
QString withoutMnemonics(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text.at(i);
  }
  return out;
}

// Width of a text laid out as one line with the extra spacing after every character.
qint64 lineWidth(const QFontMetrics& fm, const QString& text, qint32 extra) {
  return qint64(fm.horizontalAdvance(text)) + qint64(extra) * text.size();
}

qint32 internalLeading(const QFontMetrics& fm, const QFont& font) {
  return std::max(0, fm.height() - font.pixelSize());
}

}  // namespace

QColor colorFromValue(qint32 value) {
  const quint32 v = quint32(value);
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 valueFromColor(const QColor& color) {
  return qint32(quint32(color.red()) | (quint32(color.green()) << 8) |
                (quint32(color.blue()) << 16));
}

QString GetBarcodeErrorText(qint32 Code) {
  switch (Code) {
    case errInvalidDC: return QStringLiteral("Error(54540):Invalid Device Context specified.");
    case errInvalidWidth: return QStringLiteral("Error(54541):Invalid Width specified.");
    case errInvalidHeight: return QStringLiteral("Error(54542):Invalid Height specified.");
    case errUnknownSymbology: return QStringLiteral("Error(54543):Unknown Symbology encountered.");
    case errCreateFont:
      return QStringLiteral("Error(54544):An Error occured while creating Font.");
    case errOutOfMemory: return QStringLiteral("Error(54545):Out Of Memory.");
    case errCaptionAlign:
      return QStringLiteral("Error(54546):Invalid Caption alignment specified");
    case errCaptionPos:
      return QStringLiteral("Error(54547):Invalid Caption display position specified.");
    case errIllegalChar:
      return QStringLiteral("Error(54548):Illegal character for this symbology specified.");
    default: return QString();
  }
}

bool isAccepted(QChar c) {
  const char16_t u = c.unicode();
  return u == 16 || (u >= 32 && u <= 127) || u == 178 || u == 179 || u == 185 || u == 188;
}

qint32 validateParams(const BarcodeRecord& p) {
  qint32 code = 0;
  if (p.ModuleWidth <= 0) code = errInvalidWidth;
  else if (p.BarHeight <= 0) code = errInvalidHeight;
  else if (p.CaptionAlign < AlignLeft || p.CaptionAlign > AlignJustify) code = errCaptionAlign;
  else if (p.FontSize <= 0) code = errCreateFont;
  else if (p.FontName.isEmpty()) code = errCreateFont;
  else if (p.FontStyle < 0 || p.FontStyle > 15) code = errCreateFont;
  else if (p.Orientation < 0 || p.Orientation > 3) code = errCreateFont;
  else if (p.Symbology != Code128) code = errUnknownSymbology;
  else if (p.CaptionPos != PosBottom && p.CaptionPos != PosTop) code = errCaptionPos;
  // A bad character outranks every other fault.
  for (const QChar c : p.Data) {
    if (!isAccepted(c)) {
      code = errIllegalChar;
      break;
    }
  }
  return code;
}

std::vector<int> characterValues(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 32 && u <= 126) return {int(u) - 32};
  switch (u) {
    case 127: return {95};
    case 179: return {96};   // FNC3
    case 178: return {97};   // FNC2
    case 188: return {100};  // FNC4
    case 185: return {102};  // FNC1
    // DLE has no place in code set B: SHIFT makes the next symbol a code-set-A one, which
    // scanners read back as DLE.
    case 16: return {ValueShift, kValueDleA};
    default: return {};
  }
}

const char* pattern(int value) {
  if (value < 0 || value > ValueStop) return nullptr;
  return kPatterns[value];
}

namespace {
// The data symbol values of a whole text, in order.
std::vector<int> dataValues(const QString& data) {
  std::vector<int> values;
  values.reserve(std::size_t(data.size()) + 1);
  for (const QChar c : data)
    for (int v : characterValues(c)) values.push_back(v);
  return values;
}

int checkOf(const std::vector<int>& data) {
  // Weights and products in 64 bits: a long text cannot overflow them.
  qint64 sum = ValueStartB;
  qint64 position = 0;
  for (int v : data) sum = (sum + (++position % 103) * v) % 103;
  return int(sum % 103);
}
}  // namespace

int checkValue(const QString& data) { return checkOf(dataValues(data)); }

std::vector<int> symbolValues(const QString& data, qint32 showCheckChar) {
  const std::vector<int> symbols = dataValues(data);
  std::vector<int> values;
  values.reserve(symbols.size() + 3);
  values.push_back(ValueStartB);
  values.insert(values.end(), symbols.begin(), symbols.end());
  if (showCheckChar == 1) values.push_back(checkOf(symbols));
  values.push_back(ValueStop);
  return values;
}

QString moduleString(const QString& data, qint32 showCheckChar) {
  QString out;
  for (int v : symbolValues(data, showCheckChar)) {
    const char* p = pattern(v);
    for (int e = 0; p[e]; ++e)
      out += QString(p[e] - '0', (e % 2 == 0) ? QLatin1Char('1') : QLatin1Char('0'));
  }
  return out;
}

qint64 symbolWidth(const QString& data, qint32 showCheckChar, qint32 moduleWidth) {
  const qint64 n = qint64(dataValues(data).size());
  const qint64 c = showCheckChar == 1 ? 1 : 0;
  return qint64(moduleWidth) * (11 * (1 + n + c) + 13);
}

namespace {
qint64 captionPixels(const BarcodeRecord& p, const DeviceContext& dc) {
  const int d = (p.Orientation == 1 || p.Orientation == 3) ? dc.dpiX : dc.dpiY;
  return labels::mulDiv(p.FontSize, d, 72);
}
}  // namespace

qint32 captionFontHeight(const BarcodeRecord& Params, const DeviceContext& hDC) {
  return sat32(-captionPixels(Params, hDC));
}

QFont captionFont(const BarcodeRecord& p, const DeviceContext& dc) {
  // The face name field holds 30 characters; a longer name is cut.
  QFont font(labels::toAnsi(p.FontName).left(30));
  font.setPixelSize(int(std::clamp<qint64>(captionPixels(p, dc), 1, kMaxFontPixels)));
  font.setWeight((p.FontStyle & StyleBold) ? QFont::Bold : QFont::Normal);
  font.setItalic(p.FontStyle & StyleItalic);
  font.setUnderline(p.FontStyle & StyleUnderline);
  font.setStrikeOut(p.FontStyle & StyleStrikeOut);
  // Draft quality: no smoothing, so the caption holds only the text colour.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setKerning(false);
  return font;
}

Extent MeasureCode128(const BarcodeRecord& p, DeviceContext& dc) {
  const QFont font = captionFont(p, dc);
  const QFontMetrics fm(font);
  Extent e;
  if (p.Orientation != 0 || p.Data.isEmpty()) return e;
  const qint64 width = symbolWidth(p.Data, p.ShowCheckChar, p.ModuleWidth);
  e.width = sat32(width);
  if (p.Caption.isEmpty()) {
    e.height = p.BarHeight;
    return e;
  }
  qint64 height = qint64(p.CaptionGap) + p.BarHeight + captionPixels(p, dc);
  if (p.CaptionPos != PosBottom) height += fm.leading();
  e.height = sat32(height);
  if (p.CaptionAlign == AlignJustify) {
    const qint16 q = sat16(roundHalfEven(double(e.width) / double(p.Data.size())));
    dc.characterExtra = sat16(qint64(q) - fm.averageCharWidth());
  }
  return e;
}

qint32 DrawCode128(BarcodeRecord& Params, DeviceContext& dc) {
  const BarcodeRecord p = Params;
  const qint32 code = validateParams(p);
  if (p.Data.isEmpty() || code != 0) return code;

  const Extent measured = MeasureCode128(p, dc);
  const qint64 W = measured.width;
  const qint64 H = measured.height;
  const bool top = p.CaptionPos == PosTop;
  const bool justify = p.CaptionAlign == AlignJustify;

  QFont font = captionFont(p, dc);
  const QFontMetrics fm(font);
  const qint64 TH = fm.height();
  const qint64 IL = internalLeading(fm, font);
  const QString caption = labels::toAnsi(p.Caption);
  const qint64 L = p.Left, T = p.Top, m = p.ModuleWidth, BH = p.BarHeight, G = p.CaptionGap;

  qint64 cx = 0, cy = 0;
  const qint64 bgL = L, bgT = T;
  qint64 bgR = L + W, bgB = T + H + 1;
  if (!caption.isEmpty()) {
    cx = lineWidth(fm, caption, dc.characterExtra);
    cy = TH;
    bgR = cx > W ? L + cx + 2 * IL : L + W;
    bgB = top ? T + BH + G + cy + 2 : T + BH + G + TH + 2;
  }

  QPainter painter;
  QImage* image = dc.image;
  const bool painting = image && !image->isNull() && painter.begin(image);
  if (painting) {
    fillPixels(painter, *image, bgL, bgT, bgR + 1, bgB - 1, colorFromValue(p.BackColor));
  }
  if (p.Orientation != 0) return 0;

  qint64 cL = L, cT = T, cR = L + W, cB = T;
  qint64 yB = T;
  if (!caption.isEmpty() && top) {
    cR = cx > W ? L + cx + IL : L + W;
    cB = T + cy + G;
    yB = T + cy + G + 1;
  }
  qint64 x = L;
  if (!caption.isEmpty() && cx > W) x = bgL + roundHalfEven(double(bgR - bgL - W) / 2.0);

  const QColor barColor = colorFromValue(p.BarColor);
  for (int v : symbolValues(p.Data, p.ShowCheckChar)) {
    const char* widths = pattern(v);
    for (int e = 0; widths[e]; ++e) {
      const qint64 w = qint64(widths[e] - '0') * m;
      if (e % 2 == 0 && painting) fillPixels(painter, *image, x, yB, x + w, yB + BH, barColor);
      x += w;
    }
  }
  const qint64 xEnd = x;

  if (!caption.isEmpty()) {
    if (!top) {
      cL = L;
      cT = yB + BH + G;
      cR = cx > W ? L + cx + 2 * IL : xEnd;
      cB = cT + cy;
    }
    QString text = caption;
    if (justify) {
      // Justified: the encoded text, not the caption, spread over the caption's width.
      const qint16 q = sat16(roundHalfEven(double(cR - cL) / double(p.Data.size())));
      dc.characterExtra = sat16(qint64(q) - fm.averageCharWidth());
      text = labels::toAnsi(p.Data);
      cR = cL + lineWidth(fm, withoutMnemonics(text), dc.characterExtra);
      cB = cT + TH;
    }
    if (painting) {
      QFont spaced = font;
      spaced.setLetterSpacing(QFont::AbsoluteSpacing, dc.characterExtra);
      painter.setFont(spaced);
      painter.setPen(colorFromValue(p.TextColor));
      drawCaption(painter, *image, cL, cT, cR, cB, text);
    }
  }

  Params.OutWidth = sat32(bgR - bgL);
  Params.OutHeight = sat32(bgB - bgT);
  return 0;
}

}  // namespace bar128

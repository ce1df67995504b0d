/*
 * Implements the Code 128 engine: a text is checked, turned into symbol values, then into module
 * widths, and painted. DrawCode128 works on a copy of the caller's record. It validates it, builds
 * the caption font, gets rectangles from layoutCode128 and fills them with QPainter on the device
 * context's image. The device context carries the caption's extra spacing from one call to the
 * next. The record gets OutWidth and OutHeight back only when the layout allows it. symbolValues,
 * checkValue, moduleString and symbolWidth all start from the same per-character values, so they
 * skip the same characters.
 */
#include "labels/Code128.h"

#include "labels/Arithmetic.h"
#include "platform/Ansi.h"
#include "labels/Code128Layout.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

namespace bar128 {

BarcodeRecord BarcodeParams;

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

// Fills the box's pixels that lie in the image.
void fillPixels(QPainter& painter, const QImage& image, const PixelBox& box, const QColor& color) {
  // Clamping to the image before building the QRect keeps the 64-bit coordinates within int range;
  // a box that is empty or wholly outside the image draws nothing.
  const qint64 left = std::max<qint64>(box.left, 0);
  const qint64 top = std::max<qint64>(box.top, 0);
  const qint64 right = std::min<qint64>(box.right, image.width());
  const qint64 bottom = std::min<qint64>(box.bottom, image.height());
  if (left >= right || top >= bottom) return;
  painter.fillRect(QRect(int(left), int(top), int(right - left), int(bottom - top)), color);
}

// Values strictly inside plus or minus 2^30 keep the difference of two of them within a 32-bit int
// when drawCaption builds its QRect.
bool fitsInt(qint64 v) { return v > -(qint64(1) << 30) && v < (qint64(1) << 30); }

// Draws text in the box, cut at its edges, centred horizontally, its first line at the top;
// '&' underlines the character after it, as the original's DrawText does.
void drawCaption(QPainter& painter, const QImage& image, const PixelBox& box, const QString& text) {
  const qint64 l = box.left, t = box.top, r = box.right, b = box.bottom;
  if (l >= r || t >= b) return;
  // Boxes that miss the image are dropped before any conversion; the clip then holds the text to
  // both the box and the image.
  if (r <= 0 || b <= 0 || l >= image.width() || t >= image.height()) return;
  if (!fitsInt(l) || !fitsInt(t) || !fitsInt(r) || !fitsInt(b)) return;
  const QRect rect(int(l), int(t), int(r - l), int(b - t));
  // save and restore keep the caption's clip from applying to anything painted later with the same
  // painter.
  painter.save();
  painter.setClipRect(rect.intersected(image.rect()));
  painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, text);
  painter.restore();
}

// Fills what the layout gives: background, bars, caption.
void paintLayout(const Code128Layout& layout, const BarcodeRecord& p, const QFont& font,
                 QImage* image) {
  QPainter painter;
  // A null image is the measure-only case: nothing is painted, but DrawCode128 still stores the
  // spacing and the sizes; a failing begin also leaves the image untouched.
  if (!image || image->isNull() || !painter.begin(image)) return;
  // The order matters: background, then bars, then caption, so each later fill covers the earlier
  // ones.
  fillPixels(painter, *image, layout.background, colorFromValue(p.BackColor));
  const QColor barColor = colorFromValue(p.BarColor);
  for (const PixelBox& bar : layout.bars) fillPixels(painter, *image, bar, barColor);
  if (!layout.hasCaption) return;
  QFont spaced = font;
  // The layout's extra spacing goes after every character as absolute pixels, as lineWidth
  // measured it.
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, layout.characterExtra);
  painter.setFont(spaced);
  painter.setPen(colorFromValue(p.TextColor));
  drawCaption(painter, *image, layout.caption, layout.captionText);
}

}  // namespace

QColor colorFromValue(qint32 value) {
  // Red is the low byte: 65280 gives green 255 with red and blue 0; the top byte is ignored.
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
  // Accepted are DLE (16), printable ASCII with DEL (32 to 127) and the four codes that
  // characterValues maps to function symbols; any other character makes validateParams return
  // errIllegalChar.
  return u == 16 || (u >= 32 && u <= 127) || u == 178 || u == 179 || u == 185 || u == 188;
}

qint32 validateParams(const BarcodeRecord& p) {
  qint32 code = 0;
  // Only the first failing check in this chain sets the code; the checks after it are not reached.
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
  // Code set B puts the space at value 0, so 'A' (65) becomes 33.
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
    // A character that isAccepted rejects gets no value, and dataValues passes it over.
    default: return {};
  }
}

const char* pattern(int value) {
  // Value 106 is the stop, with seven widths; every other value has six.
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
  // The check is added only when the flag is exactly 1; symbolWidth makes the same test, so the
  // measured width matches the drawn bars.
  if (showCheckChar == 1) values.push_back(checkOf(symbols));
  values.push_back(ValueStop);
  return values;
}

QString moduleString(const QString& data, qint32 showCheckChar) {
  QString out;
  for (int v : symbolValues(data, showCheckChar)) {
    const char* p = pattern(v);
    // Widths at even positions are bars. Each width w becomes w copies of '1' or '0', so Start B
    // "211214" gives "11010010000".
    for (int e = 0; p[e]; ++e)
      out += QString(p[e] - '0', (e % 2 == 0) ? QLatin1Char('1') : QLatin1Char('0'));
  }
  return out;
}

qint64 symbolWidth(const QString& data, qint32 showCheckChar, qint32 moduleWidth) {
  const qint64 n = qint64(dataValues(data).size());
  const qint64 c = showCheckChar == 1 ? 1 : 0;
  // Start, data and check symbols are 11 modules each and the stop is 13. For "AB" with the check
  // shown and 2-pixel modules: 2 * (11 * 4 + 13) = 114.
  return qint64(moduleWidth) * (11 * (1 + n + c) + 13);
}

namespace {
qint64 captionPixels(const BarcodeRecord& p, const DeviceContext& dc) {
  // Orientations 1 and 3 turn the text, so its height runs along the device's x axis and uses
  // dpiX. At 96 dpi, 10 points give 960 / 72 = 13.33, rounded to 13.
  const int d = (p.Orientation == 1 || p.Orientation == 3) ? dc.dpiX : dc.dpiY;
  return labels::mulDiv(p.FontSize, d, 72);
}
}  // namespace

qint32 captionFontHeight(const BarcodeRecord& p, const DeviceContext& dc) {
  return sat32(-captionPixels(p, dc));
}

QFont captionFont(const BarcodeRecord& p, const DeviceContext& dc) {
  // The face name field holds 30 characters; a longer name is cut.
  QFont font(platform::toAnsi(p.FontName).left(30));
  // The request stays between 1 and kMaxFontPixels pixels, while the layout's requestedHeight
  // stays unclamped.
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

Extent MeasureCode128(const BarcodeRecord& Params, DeviceContext& hDC) {
  return measureExtent(Params, fontMeasures(captionFont(Params, hDC), captionPixels(Params, hDC)),
                       hDC.characterExtra);
}

qint32 DrawCode128(BarcodeRecord& Params, DeviceContext& hDC) {
  // Validation and layout read this copy; only OutWidth and OutHeight are written back into the
  // caller's record.
  const BarcodeRecord p = Params;
  const qint32 code = validateParams(p);
  // An empty text with otherwise valid parameters returns 0 and draws nothing, leaving the image,
  // the spacing and the record as they were.
  if (p.Data.isEmpty() || code != 0) return code;
  const QFont font = captionFont(p, hDC);
  const Code128Layout layout =
      layoutCode128(p, fontMeasures(font, captionPixels(p, hDC)), hDC.characterExtra);
  paintLayout(layout, p, font, hDC.image);
  // This is stored even when nothing is drawn or Orientation is not 0, so the next call on this
  // device context starts from it.
  hDC.characterExtra = layout.characterExtra;
  // The layout sets writesBack only on its Orientation 0 path.
  if (layout.writesBack) {
    Params.OutWidth = layout.outWidth;
    Params.OutHeight = layout.outHeight;
  }
  return 0;
}

}  // namespace bar128

/*
 * Turns a validated Code 128 record and the caption font's measures into rectangles without
 * touching a pixel. measureExtent gives the symbol's width and the label's height, and for a
 * justified caption also the extra character spacing. layoutCode128 calls it first, then places
 * the background, one box per bar and the caption box. The extra spacing comes in from the device
 * context. Measuring may replace it, and justifying may replace it again. It leaves in the layout
 * for DrawCode128 to store.
 */
#include "labels/Code128Layout.h"

#include "labels/Arithmetic.h"
#include "platform/Ansi.h"

#include <QFontMetrics>
#include <algorithm>

namespace bar128 {

using labels::roundHalfEven;
using labels::sat16;
using labels::sat32;

namespace {

// The text DrawText shows for a text with '&' prefixes.
QString withoutMnemonics(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The '&' is dropped and the character after it kept, so "&&" shows one '&'; a trailing '&'
    // stays.
    if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text.at(i);
  }
  return out;
}

// Width of a text laid out as one line with the extra spacing after every character.
qint64 lineWidth(const FontMeasures& font, const QString& text, qint32 extra) {
  return font.advance(text) + qint64(extra) * text.size();
}

}  // namespace

FontMeasures fontMeasures(const QFont& font, qint64 requestedHeight) {
  const QFontMetrics fm(font);
  FontMeasures m;
  m.requestedHeight = requestedHeight;
  m.height = fm.height();
  // Internal leading is taken as the cell height beyond the requested pixel size, never below 0.
  m.internalLeading = std::max(0, fm.height() - font.pixelSize());
  m.externalLeading = fm.leading();
  m.averageCharWidth = fm.averageCharWidth();
  m.advance = [fm](const QString& text) { return qint64(fm.horizontalAdvance(text)); };
  return m;
}

qint32 justifiedSpacing(qint64 width, qsizetype characters, qint64 averageCharWidth) {
  // Example: 114 pixels over 5 characters is 22.8, rounded to 23; with an average width of 8 the
  // spacing is 15.
  const qint16 share = sat16(roundHalfEven(double(width) / double(characters)));
  return sat16(qint64(share) - averageCharWidth);
}

Extent measureExtent(const BarcodeRecord& p, const FontMeasures& font, qint32& characterExtra) {
  Extent e;
  if (p.Orientation != 0 || p.Data.isEmpty()) return e;
  e.width = sat32(symbolWidth(p.Data, p.ShowCheckChar, p.ModuleWidth));
  if (p.Caption.isEmpty()) {
    e.height = p.BarHeight;
    return e;
  }
  qint64 height = qint64(p.CaptionGap) + p.BarHeight + font.requestedHeight;
  // Only a caption that is not at the bottom adds the font's external leading.
  if (p.CaptionPos != PosBottom) height += font.externalLeading;
  e.height = sat32(height);
  if (p.CaptionAlign == AlignJustify)
    characterExtra = justifiedSpacing(e.width, p.Data.size(), font.averageCharWidth);
  return e;
}

Code128Layout layoutCode128(const BarcodeRecord& p, const FontMeasures& font,
                            qint32 characterExtra) {
  Code128Layout out;
  const Extent measured = measureExtent(p, font, characterExtra);
  const qint64 W = measured.width;
  const qint64 H = measured.height;
  const bool top = p.CaptionPos == PosTop;
  const QString caption = platform::toAnsi(p.Caption);
  const qint64 TH = font.height;
  const qint64 IL = font.internalLeading;
  const qint64 L = p.Left, T = p.Top, m = p.ModuleWidth, BH = p.BarHeight, G = p.CaptionGap;

  // The background as measured; it fills one column more to the right and one row less.
  qint64 cx = 0, cy = 0;
  const qint64 bgL = L, bgT = T;
  qint64 bgR = L + W, bgB = T + H + 1;
  if (!caption.isEmpty()) {
    cx = lineWidth(font, caption, characterExtra);
    cy = TH;
    // A caption wider than the symbol makes the background the text width plus two internal
    // leadings.
    bgR = cx > W ? L + cx + 2 * IL : L + W;
    bgB = top ? T + BH + G + cy + 2 : T + BH + G + TH + 2;
  }
  out.background = {bgL, bgT, bgR + 1, bgB - 1};
  out.characterExtra = characterExtra;
  if (p.Orientation != 0) return out;

  PixelBox c{L, T, L + W, T};
  qint64 yB = T;
  if (!caption.isEmpty() && top) {
    c.right = cx > W ? L + cx + IL : L + W;
    c.bottom = T + cy + G;
    yB = T + cy + G + 1;
  }
  // Under a wider caption the bars stand in the middle of the background.
  qint64 x = L;
  // Example: a symbol 114 wide in a background 136 wide starts its bars (136 - 114) / 2 = 11
  // pixels right of L.
  if (!caption.isEmpty() && cx > W) x = bgL + roundHalfEven(double(bgR - bgL - W) / 2.0);
  for (int v : symbolValues(p.Data, p.ShowCheckChar)) {
    const char* widths = pattern(v);
    for (int e = 0; widths[e]; ++e) {
      const qint64 w = qint64(widths[e] - '0') * m;
      // Widths at even positions are bars; odd ones are spaces that only advance x.
      if (e % 2 == 0) out.bars.push_back({x, yB, x + w, yB + BH});
      x += w;
    }
  }
  const qint64 xEnd = x;

  if (!caption.isEmpty()) {
    if (!top) c = {L, yB + BH + G, cx > W ? L + cx + 2 * IL : xEnd, yB + BH + G + cy};
    out.captionText = caption;
    if (p.CaptionAlign == AlignJustify) {
      // Justified: the encoded text, not the caption, spread over the caption's width.
      out.characterExtra = justifiedSpacing(c.right - c.left, p.Data.size(), font.averageCharWidth);
      out.captionText = platform::toAnsi(p.Data);
      c.right = c.left + lineWidth(font, withoutMnemonics(out.captionText), out.characterExtra);
      c.bottom = c.top + TH;
    }
    out.hasCaption = true;
    out.caption = c;
  }
  out.writesBack = true;
  // The written-back size is the background before its one-column and one-row adjustment.
  out.outWidth = sat32(bgR - bgL);
  out.outHeight = sat32(bgB - bgT);
  return out;
}

}  // namespace bar128

#pragma once
// The Code 128 label laid out before a pixel is set: the background, bar and caption rectangles
// follow from the record and the caption font's measures alone, so they can be checked without
// a picture. DrawCode128 lays a label out, then fills what the layout gives.
#include "labels/Code128.h"

#include <QFont>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace bar128 {

// The pixels left <= X < right, top <= Y < bottom.
struct PixelBox {
  qint64 left = 0;
  qint64 top = 0;
  qint64 right = 0;
  qint64 bottom = 0;
  bool operator==(const PixelBox&) const = default;
};

// What the layout reads of the caption font.
struct FontMeasures {
  qint64 requestedHeight = 0;  // the character height asked for, MulDiv(FontSize, dpi, 72)
  qint64 height = 0;           // the cell height
  qint64 internalLeading = 0;
  qint64 externalLeading = 0;
  qint64 averageCharWidth = 0;
  std::function<qint64(const QString&)> advance;  // one line of text, without extra spacing
};

// The measures of a caption font made for the requested character height.
FontMeasures fontMeasures(const QFont& font, qint64 requestedHeight);

// The spacing a justified caption gets: the width shared evenly among the characters of the
// text (to the nearest, a half to the even neighbour), less the average character width, each
// step in 16 bits. The measuring and the drawing both space a justified caption by it.
qint32 justifiedSpacing(qint64 width, qsizetype characters, qint64 averageCharWidth);

// MeasureCode128 on the font's measures; a justified caption sets characterExtra.
Extent measureExtent(const BarcodeRecord& params, const FontMeasures& font, qint32& characterExtra);

// One label as rectangles. Only Orientation 0 has bars and a caption and writes its size back.
struct Code128Layout {
  PixelBox background;         // filled with BackColor
  std::vector<PixelBox> bars;  // filled with BarColor, left to right
  bool hasCaption = false;
  // The caption's rectangle: the text stands centred in it, its first line at the top, cut at
  // its edges; '&' in the text underlines the character after it.
  PixelBox caption;
  QString captionText;
  qint32 characterExtra = 0;  // the caption's extra spacing, left on the device context
  bool writesBack = false;
  qint32 outWidth = 0;
  qint32 outHeight = 0;
};

// The label of a validated record with a text, on a device context whose extra character
// spacing is characterExtra; it measures first, as DrawCode128 does.
Code128Layout layoutCode128(const BarcodeRecord& params, const FontMeasures& font,
                            qint32 characterExtra);

}  // namespace bar128

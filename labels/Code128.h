#pragma once
// The Code 128 engine: code set B only. A caller fills one BarcodeRecord and calls
// DrawCode128 with a device context; the result is 0 or one of the codes 54541 to 54548,
// which GetBarcodeErrorText turns into its message. Every step is reachable on its own:
// the characters' symbol values, the patterns, the symbol sequence with its check value,
// the module string, the measuring, the layout and the drawing.
#include <QFont>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace bar128 {

// The parameter record: five texts, then nineteen 32-bit integers, in this order.
// Colours are red + 256 * green + 65536 * blue.
struct BarcodeRecord {
  QString Data;      // the text to encode
  QString Spare1;    // not read
  QString Spare2;    // not read
  QString Caption;   // printed with the symbol; empty for none
  QString FontName;  // caption face name
  qint32 Symbology = 0;     // must be Code128
  qint32 CaptionAlign = 0;  // AlignLeft .. AlignJustify
  qint32 CaptionPos = 0;    // PosBottom or PosTop
  qint32 FontSize = 0;      // points
  qint32 FontStyle = 0;     // sum of the Style* flags, 0 to 15
  qint32 BarHeight = 0;     // pixels
  qint32 Left = 0;
  qint32 Top = 0;
  qint32 ModuleWidth = 0;   // pixels per module
  qint32 CaptionGap = 0;    // pixels between bars and caption
  qint32 Spare3 = 0;
  qint32 Spare4 = 0;
  qint32 OutWidth = 0;      // written by DrawCode128: width of the drawn area
  qint32 OutHeight = 0;     // written by DrawCode128: height of the drawn area
  qint32 Orientation = 0;   // 0 to 3; only 0 draws bars and caption
  qint32 BarColor = 0;
  qint32 BackColor = 0;
  qint32 TextColor = 0;
  qint32 ShowCheckChar = 0; // exactly 1 draws the check symbol
};

// The one program-wide record the label window fills before each Code 128 drawing.
extern BarcodeRecord BarcodeParams;

constexpr qint32 Code128 = 16;
enum : qint32 { AlignLeft = 1, AlignCenter = 2, AlignRight = 3, AlignJustify = 4 };
enum : qint32 { PosBottom = 1, PosTop = 2 };
enum : qint32 { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4, StyleStrikeOut = 8 };

enum : qint32 {
  errInvalidDC = 54540,
  errInvalidWidth = 54541,
  errInvalidHeight = 54542,
  errUnknownSymbology = 54543,
  errCreateFont = 54544,
  errOutOfMemory = 54545,
  errCaptionAlign = 54546,
  errCaptionPos = 54547,
  errIllegalChar = 54548,
};

// Symbol values with a meaning of their own.
enum : int { ValueShift = 98, ValueStartB = 104, ValueStop = 106 };

// The drawing target and the state a device context keeps between calls. The resolution is
// the device's, not the picture's: the label window's picture boxes are 96 dots per inch.
// The extra character spacing, like the original's, survives from one call to the next.
struct DeviceContext {
  QImage* image = nullptr;  // null: measure only, nothing is drawn
  int dpiX = 96;
  int dpiY = 96;
  qint32 characterExtra = 0;
};

// Colour value (red in the low byte) to and from Qt.
QColor colorFromValue(qint32 value);
qint32 valueFromColor(const QColor& color);

// The message for 54540 to 54548; empty for any other code.
QString GetBarcodeErrorText(qint32 Code);

// The validation DrawCode128 makes before it draws: 0 or the code.
qint32 validateParams(const BarcodeRecord& Params);

// Whether Data may hold the character.
bool isAccepted(QChar c);

// The symbol values of one character, in order: none, one, or two (DLE: SHIFT, then the
// code-set-A DLE).
std::vector<int> characterValues(QChar c);

// Element widths in modules of a symbol value, "211214" for Start B; null outside 0 to 106.
const char* pattern(int value);

// The symbol sequence of a text: Start B, the data symbols, the check value when showCheckChar
// is exactly 1, and the stop. Characters that give no value are passed over.
std::vector<int> symbolValues(const QString& data, qint32 showCheckChar);

// The check value of a text: the weighted sum modulo 103 (weights never overflow).
int checkValue(const QString& data);

// The symbol as modules from left to right, '1' for a bar module and '0' for a space module.
QString moduleString(const QString& data, qint32 showCheckChar);

// The symbol's width in pixels from its first bar to its termination bar (no quiet zone).
qint64 symbolWidth(const QString& data, qint32 showCheckChar, qint32 moduleWidth);

// The caption font the engine asks for, and the height it requests (negative: a character
// height in pixels, as MulDiv(FontSize, dpi, 72)).
qint32 captionFontHeight(const BarcodeRecord& params, const DeviceContext& dc);
QFont captionFont(const BarcodeRecord& params, const DeviceContext& dc);

struct Extent {
  qint32 height = 0;
  qint32 width = 0;
};

// Height without a caption and width of the symbol, before anything is drawn. For a justified
// caption it sets the device context's extra character spacing. Changes no pixel.
Extent MeasureCode128(const BarcodeRecord& Params, DeviceContext& hDC);

// Validates, lays out (Code128Layout.h) and draws the label: background, bars, caption. Writes
// back OutWidth and OutHeight only (on the drawing path with Orientation 0). Returns 0 or the
// error code.
qint32 DrawCode128(BarcodeRecord& Params, DeviceContext& hDC);

}  // namespace bar128

#pragma once
// Code 39 drawing: the text framed by the start and stop character, no check character, the
// upper-cased text centred under the bars; the picture becomes exactly as wide as the label.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace bar39 {

// What the drawing needs of a picture box: its kept image (whose size is the inner size), its
// font and text colour, and the device's resolution for a font given in points.
struct Picture {
  QImage image;
  QFont font;
  QColor foreColor = Qt::black;
  int dpi = 96;
};

// The pattern of a character code, read left to right: '1' a narrow space then a narrow bar,
// '2' a narrow space then a wide bar, ' ' one more narrow space. Empty for a code without a
// pattern, the '*' included (only the frame draws the start and stop pattern).
QString pattern(int code);

// The start and stop pattern that frames every symbol.
QString framePattern();

// Every lower-case letter that has a one-character capital becomes it (a to z, é to É); a letter
// without one (ß) and everything else stay.
QString upperCase(const QString& text);

// The narrow width for a box's inner height: height / 40 to the nearest, a half to the even
// neighbour, at least 1.
int narrowWidth(int innerHeight);

// The whole label in narrow widths, '1' for a bar and '0' for white, from the left edge of the
// box to its right edge (quiet zones of one and two narrow widths included).
QString moduleString(const QString& text);

// Number of patterns drawn for a text, start and stop included.
int patternCount(const QString& text);

// Draws the text into the picture and sets its width; the height stays. An empty text only
// clears the picture to white.
void DrawCode39(QString Text, Picture& Pic);

}  // namespace bar39

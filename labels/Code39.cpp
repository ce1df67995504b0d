/*
 * Draws Code 39 labels. The text is upper-cased and each character becomes a short width pattern.
 * The patterns, framed by start and stop, expand into a module string, which is painted as black
 * runs on a white image with the text below. pattern, framePattern, upperCase, narrowWidth and
 * moduleString are the steps DrawCode39 chains, and patternCount counts the same framed list. The
 * drawing replaces the picture's image with one as wide as the module string times the narrow
 * width.
 */
#include "labels/Code39.h"

#include "labels/Arithmetic.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace bar39 {

namespace {

// The published table: nine elements, bar first, '1' for a wide one.
struct Entry {
  char c;
  const char* elements;
};
constexpr Entry kTable[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"},
    {'4', "000110001"}, {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"},
    {'8', "100100100"}, {'9', "001100100"}, {'A', "100001001"}, {'B', "001001001"},
    {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"}, {'F', "001011000"},
    {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"},
    {'O', "100010010"}, {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"},
    {'S', "001000110"}, {'T', "000010110"}, {'U', "110000001"}, {'V', "011000001"},
    {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"}, {'Z', "011010000"},
    {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"},
};
constexpr const char* kStar = "010010100";

constexpr qint64 kMaxWidth = 65535;

// The entry text of a nine-element pattern: a wide space before a bar is the extra ' '.
QString entryText(const char* elements) {
  QString out;
  for (int i = 0; i < 9; i += 2) {
    // Bars stand at even indices and spaces at odd ones; narrow spaces are left to appendModules.
    // Example: "110000000" gives "2 1111".
    if (i > 0 && elements[i - 1] == '1') out += QLatin1Char(' ');
    out += elements[i] == '1' ? QLatin1Char('2') : QLatin1Char('1');
  }
  return out;
}

// Appends an entry as narrow widths to a module string.
void appendModules(QString& out, const QString& entry) {
  for (const QChar s : entry) {
    // Each bar brings its own narrow space in front, so '2' becomes "011" and the extra ' ' one
    // more '0'.
    if (s == QLatin1Char(' ')) out += QLatin1Char('0');
    else if (s == QLatin1Char('1')) out += QStringLiteral("01");
    else out += QStringLiteral("011");
  }
}

// The patterns the text draws, in order, framed by start and stop.
QStringList patternsOf(const QString& upper) {
  QStringList list{framePattern()};
  for (const QChar c : upper) {
    const QString p = pattern(c.unicode());
    // Characters without a pattern, the '*' included, are passed over.
    if (!p.isEmpty()) list << p;
  }
  list << framePattern();
  return list;
}

}  // namespace

QString pattern(int code) {
  // Codes above 90 ('Z') have no entry, so lower-case letters must be upper-cased first.
  if (code < 0 || code > 90) return QString();
  for (const Entry& e : kTable)
    if (e.c == code) return entryText(e.elements);
  return QString();
}

QString framePattern() { return entryText(kStar); }

QString upperCase(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    // The simple mapping: one character for one, so a letter whose capital is two (ß) stays.
    if (QChar::category(c) == QChar::Letter_Lowercase) c = QChar::toUpper(c);
    out.append(QStringView(QChar::fromUcs4(c)));
  }
  return out;
}

int narrowWidth(int innerHeight) {
  // Example: 100 rows give 2.5, rounded to 2; 140 rows give 3.5, rounded to 4; 20 rows give 0.5,
  // rounded to 0 and raised to 1.
  const qint64 n = labels::roundHalfEven(double(innerHeight) / 40.0);
  return int(std::max<qint64>(1, std::min<qint64>(n, 32767)));
}

QString moduleString(const QString& text) {
  QString out;
  for (const QString& p : patternsOf(upperCase(text))) appendModules(out, p);
  // Two narrow widths of white end the label; the first pattern's leading narrow space is the left
  // quiet zone.
  out += QStringLiteral("00");
  return out;
}

int patternCount(const QString& text) { return int(patternsOf(upperCase(text)).size()); }

void DrawCode39(QString Text, Picture& Pic) {
  if (Text.isEmpty()) {
    Pic.image.fill(Qt::white);
    return;
  }
  const QString upper = upperCase(Text);
  const int height = Pic.image.height();
  const int n = narrowWidth(height);

  QFont font = Pic.font;
  if (font.pixelSize() <= 0)
    font.setPixelSize(std::max(1, qRound(font.pointSizeF() * Pic.dpi / 72.0)));
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics fm(font);
  const double th = fm.height();
  const int tw = fm.horizontalAdvance(upper);

  const QString modules = moduleString(upper);
  const qint64 width = qint64(modules.size()) * n;
  // A label wider than this is cut at its right edge.
  QImage image(int(std::min<qint64>(width, kMaxWidth)), height, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (!image.isNull()) {
    // The bars run from the top to 1.5 caption heights above the bottom, both rows included.
    const double y2 = height - 1.5 * th;
    const int yBottom = int(std::floor(y2 + 0.5));
    // rowFrom is 0 for any image with rows. When the caption leaves no room, yBottom falls to 0 or
    // below and the bars shrink to the top row. Example: height 100 and a 16-pixel caption give y2
    // = 76, so the bars cover rows 0 to 76.
    const int rowFrom = std::clamp(std::min(0, yBottom), 0, height - 1);
    const int rowTo = std::clamp(std::max(0, yBottom), 0, height - 1);
    QPainter painter(&image);
    // Equal neighbouring modules merge into one rectangle, so a wide bar is a single fill.
    for (qsizetype i = 0; i < modules.size();) {
      qsizetype j = i;
      while (j < modules.size() && modules.at(j) == modules.at(i)) ++j;
      if (modules.at(i) == QLatin1Char('1'))
        painter.fillRect(QRect(int(i * n), rowFrom, int((j - i) * n), rowTo - rowFrom + 1),
                         Qt::black);
      i = j;
    }
    painter.setFont(font);
    painter.setPen(Pic.foreColor);
    const int x = int(std::floor((double(image.width()) - tw) / 2.0 + 0.5));
    // In the example above the text starts at row 80; a half pixel rounds up here and for the x
    // position, which centres the text in the image width.
    const int y = int(std::floor(y2 + 0.25 * th + 0.5));
    painter.drawText(QRect(x, y, std::max(tw, 1), std::max(int(th), 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, upper);
  }
  Pic.image = image;
}

}  // namespace bar39

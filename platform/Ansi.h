#pragma once
// The single-byte Windows-1252 code page, both ways: the view of a text the bar-code engine's
// drawing works on, and the reading of a text file that is not UTF-8. Header only, so the
// bar-code engine uses it without linking the rest of platform/.
#include <QByteArray>
#include <QString>

namespace platform {

namespace ansi {
// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
inline constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
}  // namespace ansi

// The code of a character in Windows-1252, or -1 when the code page lacks it.
inline int ansiCode(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i)
    if (ansi::High[i] != 0 && ansi::High[i] == u) return 0x80 + i;
  return -1;
}

// Windows-1252 bytes as text; the five bytes the code page leaves undefined keep their value.
inline QString fromAnsi(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    const char16_t high = u >= 0x80 && u < 0xA0 ? ansi::High[u - 0x80] : 0;
    out += QChar(high ? high : char16_t(u));
  }
  return out;
}

// The text as its Windows-1252 form would show it: characters the code page lacks become '?'
// (a surrogate pair counts as one character). The result stays Unicode for Qt's drawing.
inline QString toAnsi(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out += QLatin1Char('?');
      ++i;
    } else if (ansiCode(c.unicode()) < 0) {
      out += QLatin1Char('?');
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace platform

#include "labels/Gif.h"

#include "labels/Ansi.h"
#include "labels/LabelFiles.h"
#include "platform/VbError.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kClearCode = 256;
constexpr int kEndCode = 257;
constexpr int kFirstCode = 258;
constexpr int kMaxStrings = 253;  // codes 258 to 510: a reader stays at 9 bits
constexpr int kMaxSide = 32767;

constexpr int kLevels[5] = {0, 64, 128, 192, 255};

// Level number (0 to 4) of the nearest level to each channel value; a tie goes to the lower.
struct LevelTable {
  std::uint8_t level[256];
  constexpr LevelTable() : level() {
    for (int v = 0; v < 256; ++v) {
      int best = 0;
      for (int i = 1; i < 5; ++i) {
        const int d = v > kLevels[i] ? v - kLevels[i] : kLevels[i] - v;
        const int b = v > kLevels[best] ? v - kLevels[best] : kLevels[best] - v;
        if (d < b) best = i;
      }
      level[v] = std::uint8_t(best);
    }
  }
};
constexpr LevelTable kLevelTable;

inline int fixedIndex(QRgb c) {
  return 25 * kLevelTable.level[qBlue(c)] + 5 * kLevelTable.level[qGreen(c)] +
         kLevelTable.level[qRed(c)];
}

QRgb rgbOfValue(qint32 value) {
  const quint32 v = quint32(value);
  return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The string table: the code of (prefix code, pixel) at prefix * 256 + pixel, 0 when absent.
// It is emptied by undoing the entries it holds, which keeps a clear cheap.
struct StringTable {
  std::vector<std::uint16_t> next = std::vector<std::uint16_t>(std::size_t(511) * 256, 0);
  std::uint32_t used[kMaxStrings] = {};
  int count = 0;
  void reset() {
    for (int i = 0; i < count; ++i) next[used[i]] = 0;
    count = 0;
  }
};

// LSB-first packing of 9-bit codes into a preallocated byte buffer.
struct BitWriter {
  std::uint8_t* out;
  std::uint64_t acc = 0;
  int bits = 0;
  inline void put(int code) {
    acc |= std::uint64_t(code) << bits;
    bits += 9;
    if (bits >= 32) {
      out[0] = std::uint8_t(acc);
      out[1] = std::uint8_t(acc >> 8);
      out[2] = std::uint8_t(acc >> 16);
      out[3] = std::uint8_t(acc >> 24);
      out += 4;
      acc >>= 32;
      bits -= 32;
    }
  }
  void finish() {
    while (bits > 0) {
      *out++ = std::uint8_t(acc & 0xFF);
      acc >>= 8;
      bits -= 8;
    }
    bits = 0;
  }
};

void put16(QByteArray& out, int v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}

struct BusyGuard {
  bool& flag;
  explicit BusyGuard(bool& f) : flag(f) { flag = true; }
  ~BusyGuard() { flag = false; }
};

}  // namespace

const std::array<QRgb, 256>& GIF::FixedPalette() {
  static const std::array<QRgb, 256> palette = [] {
    std::array<QRgb, 256> p{};
    p.fill(qRgb(0, 0, 0));
    for (int b = 0; b < 5; ++b)
      for (int g = 0; g < 5; ++g)
        for (int r = 0; r < 5; ++r)
          p[std::size_t(25 * b + 5 * g + r)] = qRgb(kLevels[r], kLevels[g], kLevels[b]);
    return p;
  }();
  return palette;
}

int GIF::PaletteIndex(QRgb color) { return fixedIndex(color); }

GIF::Indexed GIF::ToIndexed(const QImage& pic, qint32 TransColor) {
  Indexed out;
  out.width = pic.width();
  out.height = pic.height();
  out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
  const QRgb trans = rgbOfValue(TransColor);

  if (pic.format() == QImage::Format_Indexed8) {
    // A picture with its own colour table keeps it, and its indices.
    out.colors.fill(qRgb(0, 0, 0));
    const QVector<QRgb> table = pic.colorTable();
    for (int i = 0; i < 256 && i < table.size(); ++i) out.colors[std::size_t(i)] = table[i] | 0xFF000000u;
    for (int y = 0; y < out.height; ++y)
      std::memcpy(out.pixels.data() + std::size_t(y) * out.width, pic.constScanLine(y),
                  std::size_t(out.width));
    // The first entry of the colour, else the nearest one.
    int best = 0;
    qint64 bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
      const QRgb c = out.colors[std::size_t(i)];
      const qint64 dr = qRed(c) - qRed(trans), dg = qGreen(c) - qGreen(trans),
                   db = qBlue(c) - qBlue(trans);
      const qint64 d = dr * dr + dg * dg + db * db;
      if (bestDistance < 0 || d < bestDistance) {
        best = i;
        bestDistance = d;
        if (d == 0) break;
      }
    }
    out.transparentIndex = best;
    return out;
  }

  out.colors = FixedPalette();
  QImage source = pic;
  if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
    source = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    std::uint8_t* dst = out.pixels.data() + std::size_t(y) * out.width;
    for (int x = 0; x < out.width; ++x) dst[x] = std::uint8_t(fixedIndex(line[x]));
  }
  // The entry the colour's pixels map to, so that exactly those pixels become transparent.
  out.transparentIndex = fixedIndex(trans);
  return out;
}

QByteArray GIF::LzwData(const std::uint8_t* pixels, int width, int height) {
  // At most a code and a clear code for every pixel, a clear code a row and the end code.
  const std::size_t pixelsTotal = std::size_t(width) * std::size_t(height);
  const std::size_t maxCodes = 2 * pixelsTotal + std::size_t(height) + 2;
  QByteArray data;
  data.resize(qsizetype((maxCodes * 9 + 7) / 8 + 8));
  BitWriter bits{reinterpret_cast<std::uint8_t*>(data.data())};

  static thread_local StringTable table;
  for (int row = 1; row <= height; ++row) {
    const std::uint8_t* p = pixels + std::size_t(row - 1) * std::size_t(width);
    table.reset();
    bits.put(kClearCode);
    int current = p[0];
    for (int x = 1; x < width; ++x) {
      const std::uint32_t slot = std::uint32_t(current) * 256u + p[x];
      const std::uint16_t found = table.next[slot];
      if (found) {
        current = found;
        continue;
      }
      bits.put(current);
      if (table.count == kMaxStrings) {
        bits.put(kClearCode);
        table.reset();
      } else {
        table.next[slot] = std::uint16_t(kFirstCode + table.count);
        table.used[table.count++] = slot;
      }
      current = p[x];
    }
    bits.put(current);
    if (row % 10 == 0) emit Progress(int(labels::roundHalfEven(double(row) * 100.0 / height)));
  }
  table.reset();
  bits.put(kEndCode);
  bits.finish();
  data.resize(qsizetype(bits.out - reinterpret_cast<std::uint8_t*>(data.data())));
  return data;
}

QByteArray GIF::SubBlocks(const QByteArray& data) {
  QByteArray out;
  out.reserve(data.size() + data.size() / 255 + 2);
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const qsizetype n = std::min<qsizetype>(255, data.size() - at);
    out.append(char(n));
    out.append(data.constData() + at, n);
  }
  return out;
}

QByteArray GIF::Encode(const QImage& pic, bool UseTrans, qint32 TransColor) {
  if (pic.isNull() || pic.width() < 1 || pic.height() < 1)
    vb::raise(vb::err::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
  if (pic.width() > kMaxSide || pic.height() > kMaxSide)
    vb::raise(vb::err::Overflow, QStringLiteral("Overflow"));
  const Indexed indexed = ToIndexed(pic, TransColor);
  const int W = indexed.width, H = indexed.height;

  QByteArray file;
  file.reserve(800 + qsizetype(indexed.pixels.size() * 2));
  file.append(UseTrans ? "GIF89a" : "GIF87a");
  put16(file, W);
  put16(file, H);
  file.append(char(0xF7));  // global table of 256 entries, 8-bit colour resolution
  file.append(char(0));     // background index
  file.append(char(0));     // aspect ratio
  for (QRgb c : indexed.colors) {
    file.append(char(qRed(c)));
    file.append(char(qGreen(c)));
    file.append(char(qBlue(c)));
  }
  if (UseTrans) {
    const char gce[] = {'\x21', '\xF9', '\x04', '\x09', '\x00', '\x00',
                        char(indexed.transparentIndex), '\x00'};
    file.append(gce, sizeof gce);
  }
  file.append(char(0x2C));
  put16(file, 0);
  put16(file, 0);
  put16(file, W);
  put16(file, H);
  file.append(char(0x07));  // no local table, not interlaced
  file.append(char(8));     // minimum code size
  file.append(SubBlocks(LzwData(indexed.pixels.data(), W, H)));
  file.append(char(0x00));
  file.append(char(0x3B));
  return file;
}

bool GIF::SaveGIF(const QImage& pic, const QString& sFileName, bool UseTrans, qint32 TransColor) {
  if (busy_) return false;
  BusyGuard guard(busy_);
  labelfiles::writeFile(sFileName, Encode(pic, UseTrans, TransColor));
  return true;
}

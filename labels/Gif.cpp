#include "labels/Gif.h"

#include "labels/Arithmetic.h"
#include "labels/Code128.h"
#include "labels/LabelFiles.h"
#include "labels/SizedWriter.h"
#include "platform/VbError.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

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

// LSB-first packing of 9-bit codes into a preallocated byte buffer, which it never passes.
struct BitWriter {
  std::uint8_t* out;
  std::uint8_t* const begin;
  std::uint8_t* const end;
  std::uint64_t acc = 0;
  int bits = 0;
  BitWriter(std::uint8_t* from, std::uint8_t* to) : out(from), begin(from), end(to) {}
  inline void put(int code) {
    acc |= std::uint64_t(code) << bits;
    bits += 9;
    if (bits >= 32) {
      if (end - out < 4) overrun();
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
      if (out == end) overrun();
      *out++ = std::uint8_t(acc & 0xFF);
      acc >>= 8;
      bits -= 8;
    }
    bits = 0;
  }
  [[noreturn]] void overrun() const {
    labels::raisePlannedSize(end - begin, QStringLiteral("more coded data than planned"));
  }
};

struct BusyGuard {
  bool& flag;
  explicit BusyGuard(bool& f) : flag(f) { flag = true; }
  ~BusyGuard() { flag = false; }
};

}  // namespace

const std::array<QRgb, 256>& GIF::fixedPalette() {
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

int GIF::paletteIndex(QRgb color) { return fixedIndex(color); }

namespace {

// The palette indices of a picture as rows of bytes, with the colour table to write.
struct Mapped {
  const std::uint8_t* base = nullptr;
  qsizetype stride = 0;
  std::array<QRgb, 256> colors{};
  int transparentIndex = 0;
};

int nearestEntry(const std::array<QRgb, 256>& colors, QRgb wanted) {
  // The first entry of the colour, else the nearest one.
  int best = 0;
  qint64 bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const QRgb c = colors[std::size_t(i)];
    const qint64 dr = qRed(c) - qRed(wanted), dg = qGreen(c) - qGreen(wanted),
                 db = qBlue(c) - qBlue(wanted);
    const qint64 d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
      if (d == 0) break;
    }
  }
  return best;
}

// An indexed picture is read in place; any other is mapped to the fixed palette into scratch.
Mapped mapPicture(const QImage& pic, qint32 transColor, std::vector<std::uint8_t>& scratch) {
  Mapped m;
  const QRgb trans = bar128::colorFromValue(transColor).rgb();
  const int w = pic.width(), h = pic.height();
  if (pic.format() == QImage::Format_Indexed8) {
    // A picture with its own colour table keeps it, and its indices.
    m.colors.fill(qRgb(0, 0, 0));
    const QVector<QRgb> table = pic.colorTable();
    for (int i = 0; i < 256 && i < table.size(); ++i) m.colors[std::size_t(i)] = table[i] | 0xFF000000u;
    m.base = pic.constBits();
    m.stride = pic.bytesPerLine();
    m.transparentIndex = nearestEntry(m.colors, trans);
    return m;
  }
  m.colors = GIF::fixedPalette();
  QImage converted;
  const QImage* source = &pic;
  if (pic.format() != QImage::Format_RGB32 && pic.format() != QImage::Format_ARGB32) {
    converted = pic.convertToFormat(QImage::Format_ARGB32);
    source = &converted;
  }
  const std::size_t need = std::size_t(w) * std::size_t(h);
  if (scratch.size() < need) scratch.resize(need);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(source->constScanLine(y));
    std::uint8_t* dst = scratch.data() + std::size_t(y) * std::size_t(w);
    for (int x = 0; x < w; ++x) dst[x] = std::uint8_t(fixedIndex(line[x]));
  }
  m.base = scratch.data();
  m.stride = w;
  // The entry the colour's pixels map to, so that exactly those pixels become transparent.
  m.transparentIndex = fixedIndex(trans);
  return m;
}

// Working memory kept between saves, one set for each level of nesting (a Progress handler may
// save another picture).
struct Scratch {
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> data;
  StringTable table;
};
thread_local std::vector<std::unique_ptr<Scratch>> scratchPool;
thread_local std::size_t scratchDepth = 0;

struct ScratchLease {
  Scratch* s;
  ScratchLease() {
    if (scratchPool.size() <= scratchDepth) scratchPool.push_back(std::make_unique<Scratch>());
    s = scratchPool[scratchDepth++].get();
  }
  ~ScratchLease() {
    --scratchDepth;
    // Do not hold on to the memory of a very large picture.
    constexpr std::size_t kKeep = std::size_t(8) << 20;
    if (s->pixels.capacity() > kKeep) std::vector<std::uint8_t>().swap(s->pixels);
    if (s->data.capacity() > kKeep) std::vector<std::uint8_t>().swap(s->data);
  }
};

// Codes the rows of 8-bit indices into out; returns the number of data bytes written. progress
// hears the share of rows coded, in per cent, after every tenth row.
std::size_t codeRows(const std::uint8_t* base, qsizetype stride, int width, int height, StringTable& table,
                     std::vector<std::uint8_t>& out, const std::function<void(int)>& progress) {
  // A code for every pixel at most, a clear code a row and one every 253 strings, the end.
  const std::size_t pixels = std::size_t(width) * std::size_t(height);
  const std::size_t maxCodes = pixels + pixels / kMaxStrings + std::size_t(height) + 2;
  const std::size_t need = (maxCodes * 9 + 7) / 8;
  if (out.size() < need) out.resize(need);
  BitWriter bits(out.data(), out.data() + need);

  for (int row = 1; row <= height; ++row) {
    const std::uint8_t* p = base + qsizetype(row - 1) * stride;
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
    if (row % 10 == 0) progress(int(labels::roundHalfEven(double(row) * 100.0 / height)));
  }
  table.reset();
  bits.put(kEndCode);
  bits.finish();
  return std::size_t(bits.out - out.data());
}

// The bytes n data bytes take as sub-blocks, count bytes included.
std::size_t subBlockSize(std::size_t n) { return n + (n + 254) / 255; }

// Frames n data bytes as sub-blocks of at most 255 bytes.
void putSubBlocks(labels::SizedWriter& out, const std::uint8_t* data, std::size_t n) {
  for (std::size_t at = 0; at < n; at += 255) {
    const std::size_t k = std::min<std::size_t>(255, n - at);
    out.put8(int(k));
    out.put(data + at, k);
  }
}

}  // namespace

GIF::Indexed GIF::toIndexed(const QImage& pic, qint32 transColor) {
  Indexed out;
  out.width = pic.width();
  out.height = pic.height();
  std::vector<std::uint8_t> scratch;
  const Mapped m = mapPicture(pic, transColor, scratch);
  out.colors = m.colors;
  out.transparentIndex = m.transparentIndex;
  out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.pixels.data() + std::size_t(y) * out.width, m.base + y * m.stride,
                std::size_t(out.width));
  return out;
}

QByteArray GIF::lzwData(const std::uint8_t* pixels, int width, int height) {
  ScratchLease lease;
  const std::size_t n = codeRows(pixels, width, width, height, lease.s->table, lease.s->data, progress());
  return QByteArray(reinterpret_cast<const char*>(lease.s->data.data()), qsizetype(n));
}

QByteArray GIF::subBlocks(const QByteArray& data) {
  const std::size_t n = std::size_t(data.size());
  labels::SizedWriter out{qsizetype(subBlockSize(n))};
  putSubBlocks(out, reinterpret_cast<const std::uint8_t*>(data.constData()), n);
  return out.finish();
}

std::function<void(int)> GIF::progress() {
  return [this](int percents) { emit Progress(percents); };
}

QByteArray GIF::encode(const QImage& pic, bool useTrans, qint32 transColor) {
  if (pic.isNull() || pic.width() < 1 || pic.height() < 1)
    vb::raiseInvalidProcedureCall();
  if (pic.width() > kMaxSide || pic.height() > kMaxSide)
    vb::raiseOverflow();
  const int W = pic.width(), H = pic.height();
  ScratchLease lease;
  const Mapped m = mapPicture(pic, transColor, lease.s->pixels);
  const std::size_t n = codeRows(m.base, m.stride, W, H, lease.s->table, lease.s->data, progress());

  const std::size_t size = 13 + 768 + (useTrans ? 8 : 0) + 11 + subBlockSize(n) + 2;
  labels::SizedWriter o{qsizetype(size)};
  o.put(useTrans ? "GIF89a" : "GIF87a", 6);
  o.put16(W);
  o.put16(H);
  o.put8(0xF7);  // global table of 256 entries, 8-bit colour resolution
  o.put8(0);     // background index
  o.put8(0);     // aspect ratio
  for (QRgb c : m.colors) {
    o.put8(qRed(c));
    o.put8(qGreen(c));
    o.put8(qBlue(c));
  }
  if (useTrans) {
    // Graphic control: restore to background, transparent colour present.
    for (int b : {0x21, 0xF9, 0x04, 0x09, 0x00, 0x00}) o.put8(b);
    o.put8(m.transparentIndex);
    o.put8(0x00);
  }
  o.put8(0x2C);
  o.put16(0);
  o.put16(0);
  o.put16(W);
  o.put16(H);
  o.put8(0x07);  // no local table, not interlaced
  o.put8(8);     // minimum code size
  putSubBlocks(o, lease.s->data.data(), n);
  o.put8(0x00);
  o.put8(0x3B);
  return o.finish();
}

bool GIF::SaveGIF(const QImage& pic, const QString& sFileName, bool UseTrans, qint32 TransColor) {
  if (busy_) return false;
  BusyGuard guard(busy_);
  labelfiles::writeFile(sFileName, encode(pic, UseTrans, TransColor));
  return true;
}

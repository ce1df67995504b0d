// The GIF writer: file layout, the code stream, safe replacement, and what giflib and Qt
// decode from the files it writes.
#include "LabelTools.h"
#include "labels/Gif.h"
#include "labels/LabelFiles.h"
#include "labels/SizedWriter.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace labeltest;

namespace {

// Tests the GIF writer. The palette has 125 colours, five levels per channel with index r + 5g +
// 25b, and the rest of the 256 entries are black. The tests check the file's header, colour table,
// transparency extension and image descriptor byte by byte. The LZW stream is compared bit for bit
// with referenceSubBlocks, and its 9-bit codes are read back with codesOf. Files are decoded
// through gif2rgb, Qt and giftext and compared with mapped, which is the picture snapped to the
// palette. Other tests cover SizedWriter's planned-size errors, failing saves that keep the old
// file, and progress signals, including a refused save on the same object.
constexpr qint32 kWhite = 0xFFFFFF;

// The code stream as plainly as it can be written: a table keyed by the strings' pixels in
// three-digit form, bits put one at a time into 255-byte sub-blocks.
QByteArray referenceSubBlocks(const std::vector<std::uint8_t>& px, int W, int H) {
  QByteArray out;
  // buf[0] is the current sub-block's byte count, and buf[1] to buf[255] hold its data.
  unsigned char buf[256] = {};
  // Starting at 8 makes the first bit open a new byte.
  int bitPos = 8;
  auto putBits = [&](int code, int n) {
    for (int k = 0; k < n; ++k) {
      if (bitPos == 8) {
        // A full sub-block is flushed as its count and 255 bytes, and the next one starts with a
        // count of 1.
        if (buf[0] == 255) {
          out.append(reinterpret_cast<const char*>(buf), 256);
          buf[0] = 1;
        } else {
          ++buf[0];
        }
        buf[buf[0]] = 0;
        bitPos = 0;
      }
      // Bits fill each byte from the least significant bit, as GIF codes are packed.
      if ((code >> k) & 1) buf[buf[0]] |= (1 << bitPos);
      ++bitPos;
    }
  };
  // Pixel indices become three digits, so 7 becomes "007". Concatenated keys then cannot collide:
  // "1" + "23" and "12" + "3" stay distinct.
  auto pad3 = [](int v) { return QStringLiteral("00%1").arg(v).right(3); };
  QHash<QString, int> table;
  for (int row = 0; row < H; ++row) {
    const std::uint8_t* p = px.data() + std::size_t(row) * W;
    // Every row starts with a clear code and an empty table, so no string runs across rows.
    table.clear();
    putBits(256, 9);
    QString key = pad3(p[0]);
    int code = p[0];
    for (int x = 1; x < W; ++x) {
      const QString candidate = key + pad3(p[x]);
      const auto it = table.constFind(candidate);
      if (it != table.constEnd()) {
        key = candidate;
        code = *it;
        continue;
      }
      putBits(code, 9);
      // With 253 entries (codes 258 to 510), the next step emits a clear code instead of adding
      // one. 511 is never assigned, so every code fits in 9 bits.
      if (table.size() == 253) {
        putBits(256, 9);
        table.clear();
      } else {
        // New codes start at 258, after the clear code 256 and the end code 257.
        table.insert(candidate, 258 + int(table.size()));
      }
      key = pad3(p[x]);
      code = p[x];
    }
    // This emits the string still pending at the row's end.
    putBits(code, 9);
  }
  putBits(257, 9);
  // The last, partly filled sub-block is written with its count. A full one is written as 256
  // bytes, and no block terminator is added here.
  out.append(reinterpret_cast<const char*>(buf), buf[0] + 1);
  return out;
}

std::vector<int> codesOf(const QByteArray& data) {
  std::vector<int> codes;
  const qsizetype bits = data.size() * 8;
  // Reads 9-bit codes, low bit first, from a stream without sub-block counts. It stops after the
  // end code 257, or when fewer than 9 bits remain.
  for (qsizetype at = 0; at + 9 <= bits; at += 9) {
    int code = 0;
    for (int k = 0; k < 9; ++k) {
      const qsizetype b = at + k;
      if ((uchar(data[b / 8]) >> (b % 8)) & 1) code |= 1 << k;
    }
    codes.push_back(code);
    if (code == 257) break;
  }
  return codes;
}

// A picture of the fixed palette's colours, at random.
QImage paletteNoise(int w, int h, quint32 seed, int colours = 125) {
  // A fixed seed makes every picture repeatable. Only the first colours entries are used, so 1
  // gives all black.
  QRandomGenerator random(seed);
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, GIF::fixedPalette()[std::size_t(random.bounded(colours))]);
  return image;
}

int nearestLevel(int v) {
  const int levels[] = {0, 64, 128, 192, 255};
  // The comparison is strict, so a tie goes to the lower level. 32 maps to 0, and 96 maps to 64.
  int best = 0;
  for (int l : levels)
    if (std::abs(v - l) < std::abs(v - best)) best = l;
  return best;
}

// The picture as the file should hold it: each channel at its nearest level.
QImage mapped(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = out.pixel(x, y);
      out.setPixel(x, y, qRgb(nearestLevel(qRed(c)), nearestLevel(qGreen(c)), nearestLevel(qBlue(c))));
    }
  return out;
}

QByteArray rgbBytes(const QImage& image) {
  // The pixels are written row by row as RGB triples, the layout that gif2rgb returns.
  QByteArray out;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      out.append(char(qRed(c)));
      out.append(char(qGreen(c)));
      out.append(char(qBlue(c)));
    }
  return out;
}

QByteArray rgb3(QRgb c) {
  const char bytes[3] = {char(qRed(c)), char(qGreen(c)), char(qBlue(c))};
  return QByteArray(bytes, 3);
}

// The data sub-blocks of a written file, from the given offset: sizes in order.
QList<int> subBlockSizes(const QByteArray& file, qsizetype at, qsizetype* end) {
  QList<int> sizes;
  // The walk stops at a zero count, the terminator, and end is set to its offset.
  while (at < file.size() && uchar(file[at]) != 0) {
    sizes << uchar(file[at]);
    at += 1 + uchar(file[at]);
  }
  *end = at;
  return sizes;
}

}  // namespace

class TestGif : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QString path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void palette() {
    const auto& p = GIF::fixedPalette();
    QCOMPARE(p[0], qRgb(0, 0, 0));
    QCOMPARE(p[1], qRgb(64, 0, 0));
    QCOMPARE(p[4], qRgb(255, 0, 0));
    QCOMPARE(p[5], qRgb(0, 64, 0));
    QCOMPARE(p[24], qRgb(255, 255, 0));
    QCOMPARE(p[100], qRgb(0, 0, 255));
    QCOMPARE(p[124], qRgb(255, 255, 255));
    for (int i = 125; i < 256; ++i) QCOMPARE(p[std::size_t(i)], qRgb(0, 0, 0));
    QCOMPARE(GIF::paletteIndex(qRgb(255, 0, 0)), 4);
    QCOMPARE(GIF::paletteIndex(qRgb(250, 10, 70)), 4 + 5 * 0 + 25 * 1);
  }

  void layout_data() {
    QTest::addColumn<bool>("trans");
    QTest::newRow("plain") << false;
    QTest::newRow("transparent") << true;
  }
  void layout() {
    QFETCH(bool, trans);
    const QImage label = code128Label(windowRecord("Bolt 42", Size::Medium));
    const QString file = path(trans ? "t.gif" : "p.gif");
    GIF gif;
    QVERIFY(gif.SaveGIF(label, file, trans, kWhite));
    const QByteArray b = zbtest::readFile(file);
    QCOMPARE(b.left(6), QByteArray(trans ? "GIF89a" : "GIF87a"));
    // The width and height are stored low byte first.
    QCOMPARE(uchar(b[6]) | uchar(b[7]) << 8, label.width());
    QCOMPARE(uchar(b[8]) | uchar(b[9]) << 8, 79);
    // 0xF7 marks a 256-entry global colour table; the background index and aspect bytes are zero.
    QCOMPARE(b.mid(10, 3), QByteArray("\xF7\x00\x00", 3));
    for (int i = 0; i < 256; ++i) {
      const QRgb c = GIF::fixedPalette()[std::size_t(i)];
      QCOMPARE(b.mid(13 + 3 * i, 3),
               rgb3(c));
    }
    // 13 header bytes plus 256 * 3 table bytes end at 781.
    qsizetype at = 781;
    if (trans) {
      // The transparency extension names index 0x7C, 124, which is the palette's white.
      QCOMPARE(b.mid(at, 8), QByteArray("\x21\xF9\x04\x09\x00\x00\x7C\x00", 8));
      at += 8;
    }
    QCOMPARE(uchar(b[at]), uchar(0x2C));
    QCOMPARE(b.mid(at + 1, 4), QByteArray(4, '\0'));
    QCOMPARE(uchar(b[at + 5]) | uchar(b[at + 6]) << 8, label.width());
    QCOMPARE(uchar(b[at + 7]) | uchar(b[at + 8]) << 8, 79);
    // The last byte, 8, is the minimum code size, so codes start at 9 bits with clear code 256.
    QCOMPARE(b.mid(at + 9, 2), QByteArray("\x07\x08", 2));
    // The image data starts at 792, or 8 bytes later when the transparency extension is present.
    QCOMPARE(at + 11, qsizetype(trans ? 800 : 792));
    qsizetype end = 0;
    const QList<int> sizes = subBlockSizes(b, at + 11, &end);
    QVERIFY(!sizes.isEmpty());
    // Every sub-block but the last is full.
    for (int i = 0; i + 1 < sizes.size(); ++i) QCOMPARE(sizes[i], 255);
    QVERIFY(sizes.last() >= 1);
    // The data ends with a zero terminator and then the trailer byte 0x3B.
    QCOMPARE(b.mid(end), QByteArray("\x00\x3B", 2));
  }

  // The file is written into the size its formula plans: a write past it or a finish short of
  // it is an error the caller sees, whatever the build.
  void plannedSize_data() {
    QTest::addColumn<int>("planned");
    QTest::addColumn<int>("written");
    QTest::newRow("exact") << 5 << 5;
    QTest::newRow("short") << 5 << 4;
    QTest::newRow("past the end") << 5 << 6;
    QTest::newRow("nothing planned, one byte") << 0 << 1;
  }
  void plannedSize() {
    QFETCH(int, planned);
    QFETCH(int, written);
    labels::SizedWriter out(planned);
    try {
      // put16 writes its low byte first: 0x0201 and 0x0403 give 01 02 03 04. Writing 6 bytes calls
      // put16 three times and passes a plan of 5 bytes.
      for (int i = 0; i + 2 <= written; i += 2) out.put16(0x0100 * (i + 2) + i + 1);
      if (written % 2) out.put8(0x7F);
      const QByteArray bytes = out.finish();
      // A short or overlong write that reaches this line without throwing fails here.
      QCOMPARE(written, planned);
      QCOMPARE(bytes, QByteArray("\x01\x02\x03\x04\x7F", 5));
    } catch (const vb::Error& e) {
      QVERIFY2(written != planned, qPrintable(e.Description()));
      // Both failure kinds, a write past the plan and a finish short of it, report InternalError
      // with the planned count in the description.
      QCOMPARE(e.Number(), vb::err::InternalError);
      QVERIFY2(e.Description().contains(QStringLiteral("%1 bytes planned").arg(planned)),
               qPrintable(e.Description()));
    }
  }

  // The code stream is the plain algorithm's, bit for bit.
  void codeStream_data() {
    QTest::addColumn<QImage>("picture");
    // The rows cover real labels, noise, runs long enough to clear the table, and widths or
    // heights of 1.
    QTest::newRow("label") << code128Label(windowRecord("Zelto 1.0.7", Size::Small));
    QTest::newRow("code 39 label") << code39Label("ABC-123", Size::Large);
    QTest::newRow("noise 300x7") << paletteNoise(300, 7, 1);
    QTest::newRow("few colours 2000x3") << paletteNoise(2000, 3, 2, 3);
    QTest::newRow("one colour 5000x2") << paletteNoise(5000, 2, 3, 1);
    QTest::newRow("width 1") << paletteNoise(1, 40, 4);
    QTest::newRow("height 1") << paletteNoise(777, 1, 5);
    QTest::newRow("1x1") << paletteNoise(1, 1, 6);
  }
  void codeStream() {
    QFETCH(QImage, picture);
    // kWhite is passed as the transparent colour to toIndexed.
    const GIF::Indexed indexed = GIF::toIndexed(picture, kWhite);
    GIF gif;
    const QByteArray ours =
        GIF::subBlocks(gif.lzwData(indexed.pixels.data(), indexed.width, indexed.height));
    QCOMPARE(ours, referenceSubBlocks(indexed.pixels, indexed.width, indexed.height));
  }

  void widthOne() {
    const QImage picture = paletteNoise(1, 5, 7);
    GIF gif;
    const GIF::Indexed indexed = GIF::toIndexed(picture, kWhite);
    const std::vector<int> codes = codesOf(gif.lzwData(indexed.pixels.data(), 1, 5));
    std::vector<int> want;
    // With width 1, each row is a clear code followed by that row's single pixel index, and the
    // end code follows the last row.
    for (int y = 0; y < 5; ++y) want.insert(want.end(), {256, indexed.pixels[std::size_t(y)]});
    want.push_back(257);
    QCOMPARE(QList<int>(codes.begin(), codes.end()), QList<int>(want.begin(), want.end()));
  }

  // A long row of noise clears the table every 254 codes; no code reaches 511.
  void longRowClears() {
    const QImage picture = paletteNoise(4000, 1, 8);
    GIF gif;
    const GIF::Indexed indexed = GIF::toIndexed(picture, kWhite);
    const std::vector<int> codes = codesOf(gif.lzwData(indexed.pixels.data(), 4000, 1));
    int clears = 0, run = 0, maxRun = 0;
    for (int c : codes) {
      // No code goes past 510, so 9 bits always suffice.
      QVERIFY(c <= 510);
      if (c == 256) {
        ++clears;
        run = 0;
      } else {
        maxRun = std::max(maxRun, ++run);
      }
    }
    QVERIFY(clears > 5);
    // The longest run between clears is at most 255 codes.
    QVERIFY(maxRun <= 255);  // 254 codes and the end code at most
  }

  // A code stream that fills its last sub-block exactly: written whole, then the end.
  void fullLastSubBlock() {
    GIF gif;
    int width = 0;
    // Widths are tried until the raw code stream is a multiple of 255 bytes long, so that its last
    // sub-block is exactly full.
    for (int w = 1; w < 5000 && width == 0; ++w) {
      const GIF::Indexed indexed = GIF::toIndexed(paletteNoise(w, 1, 9), kWhite);
      if (gif.lzwData(indexed.pixels.data(), w, 1).size() % 255 == 0) width = w;
    }
    QVERIFY(width > 0);
    const QByteArray file = gif.encode(paletteNoise(width, 1, 9), false, kWhite);
    qsizetype end = 0;
    // Without transparency, the data starts at 792.
    const QList<int> sizes = subBlockSizes(file, 792, &end);
    QCOMPARE(sizes.last(), 255);
    // The full last block is followed straight by the terminator, with no empty sub-block.
    QCOMPARE(file.mid(end), QByteArray("\x00\x3B", 2));
  }

  // giflib and Qt both decode the files to the pictures as mapped to the palette.
  void decoders_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("trans");
    for (Size s : {Size::Small, Size::Medium, Size::Large}) {
      QTest::newRow(qPrintable("code 128 " + sizeName(s)))
          << code128Label(windowRecord("Part-42 abc", s, true, s != Size::Small, int(s))) << false;
      QTest::newRow(qPrintable("code 39 " + sizeName(s))) << code39Label("part-42", s) << true;
    }
    QTest::newRow("transparent label")
        << code128Label(windowRecord("Trans", Size::Medium)) << true;
    QTest::newRow("noise 3000x4") << paletteNoise(3000, 4, 10) << false;
    QTest::newRow("few colours 6000x2") << paletteNoise(6000, 2, 11, 2) << false;
    QTest::newRow("width 1") << paletteNoise(1, 50, 12) << false;
    QTest::newRow("width 1 transparent") << paletteNoise(1, 50, 12) << true;
    QImage any(97, 31, QImage::Format_RGB32);
    QRandomGenerator random(13);
    for (int y = 0; y < any.height(); ++y)
      for (int x = 0; x < any.width(); ++x) any.setPixel(x, y, random.generate() | 0xFF000000u);
    QTest::newRow("any colours") << any << false;
    // The same random picture in ARGB format must give the same mapped result.
    QTest::newRow("argb") << any.convertToFormat(QImage::Format_ARGB32) << false;
  }
  void decoders() {
    QFETCH(QImage, picture);
    QFETCH(bool, trans);
    const QString file = path(QStringLiteral("decoded.gif"));
    GIF gif;
    QVERIFY(gif.SaveGIF(picture, file, trans, kWhite));
    const QImage want = mapped(picture);

    QString error;
    const QByteArray rgb = gif2rgb(file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(rgb.size(), want.width() * want.height() * 3);
    // giflib must give exactly the snapped colours.
    QVERIFY(rgb == rgbBytes(want));

    QImage qt(file);
    QVERIFY(!qt.isNull());
    QCOMPARE(qt.size(), want.size());
    for (int y = 0; y < want.height(); ++y)
      for (int x = 0; x < want.width(); ++x) {
        const QRgb c = qt.pixel(x, y);
        const bool white = want.pixel(x, y) == qRgb(255, 255, 255);
        // In Qt, pixels that snap to white become fully clear when transparency is on; every other
        // pixel is opaque and matches.
        if (trans && white) {
          QCOMPARE(qAlpha(c), 0);
        } else {
          QCOMPARE(qAlpha(c), 255);
          QCOMPARE(c | 0xFF000000u, want.pixel(x, y));
        }
      }

    const ToolRun text = runTool(QStringLiteral("giftext"), {file});
    QVERIFY2(text.finished && text.exitCode == 0, text.err.constData());
    // giftext reports index 124 as transparent only in transparent files.
    QCOMPARE(text.out.contains("Transparent Index: 124"), trans);
  }

  // With the colour off the palette, the entry its pixels map to is transparent, not black.
  void transparentColourOffPalette() {
    QImage picture(20, 3, QImage::Format_RGB32);
    picture.fill(qRgb(250, 250, 250));
    picture.setPixel(5, 1, qRgb(0, 0, 0));
    GIF gif;
    const qint32 trans = 0xFAFAFA;
    const QByteArray file = gif.encode(picture, true, trans);
    // 250, 250, 250 snaps to white, so the transparent index, 6 bytes past the table's end, is
    // 124.
    QCOMPARE(uchar(file[781 + 6]), uchar(124));
  }

  // A picture with its own colour table keeps the table and its indices.
  void indexedKeepsTable() {
    QImage picture(30, 4, QImage::Format_Indexed8);
    const QList<QRgb> table{qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(1, 2, 3), qRgb(250, 250, 250)};
    picture.setColorTable(table);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 30; ++x) picture.setPixel(x, y, uint((x + y) % 4));
    const QString file = path(QStringLiteral("indexed.gif"));
    GIF gif;
    QVERIFY(gif.SaveGIF(picture, file, true, 0xFAFAFA));
    const QByteArray b = zbtest::readFile(file);
    for (int i = 0; i < 256; ++i) {
      // The picture's own four colours lead the table and the rest is black; the colours are not
      // snapped to the levels.
      const QRgb c = i < 4 ? table[i] : qRgb(0, 0, 0);
      QCOMPARE(b.mid(13 + 3 * i, 3), rgb3(c));
    }
    // The transparent colour matches table entry 3, so that index becomes transparent.
    QCOMPARE(uchar(b[781 + 6]), uchar(3));
    QImage qt(file);
    QCOMPARE(qt.size(), picture.size());
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 30; ++x) {
        const int index = (x + y) % 4;
        if (index == 3) QCOMPARE(qAlpha(qt.pixel(x, y)), 0);
        else QCOMPARE(qt.pixel(x, y), table[index]);
      }
  }

  void progress() {
    GIF gif;
    QList<int> seen;
    bool nested = true;
    connect(&gif, &GIF::Progress, this, [&](int percents) {
      seen << percents;
      // Saving again on the same object while it saves is refused.
      nested = gif.SaveGIF(paletteNoise(3, 3, 1), path(QStringLiteral("nested.gif")), false, 0);
    });
    QVERIFY(gif.SaveGIF(paletteNoise(4, 25, 14), path(QStringLiteral("progress.gif")), false, 0));
    // The 4-by-25 picture reports progress twice, at 40 and 80 percent.
    QCOMPARE(seen, (QList<int>{40, 80}));
    // The nested save on the same object returned false and wrote nothing.
    QVERIFY(!nested);
    QVERIFY(!QFile::exists(path(QStringLiteral("nested.gif"))));
    // Free again afterwards.
    QVERIFY(gif.SaveGIF(paletteNoise(3, 3, 1), path(QStringLiteral("after.gif")), false, 0));
  }

  // Another object may save while the first one reports progress; both files come out whole.
  void saveInsideProgress() {
    const QImage outerPicture = paletteNoise(600, 30, 15);
    const QImage innerPicture = paletteNoise(300, 12, 16);
    GIF outer, inner;
    int saves = 0;
    connect(&outer, &GIF::Progress, this, [&](int) {
      saves += inner.SaveGIF(innerPicture, path(QStringLiteral("inner.gif")), true, 0);
    });
    QVERIFY(outer.SaveGIF(outerPicture, path(QStringLiteral("outer.gif")), false, 0));
    // Each of the three progress reports ran a save on the other object, and each succeeded.
    QCOMPARE(saves, 3);
    GIF plain;
    // Both files equal a fresh object's encoding, so the saves did not disturb each other.
    QCOMPARE(zbtest::readFile(path(QStringLiteral("outer.gif"))), plain.encode(outerPicture, false, 0));
    QCOMPARE(zbtest::readFile(path(QStringLiteral("inner.gif"))), plain.encode(innerPicture, true, 0));
  }

  void replacesExistingFile() {
    const QString file = path(QStringLiteral("replace.gif"));
    {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(200000, 'x'));
    }
    const QImage picture = code39Label("AB", Size::Small);
    GIF gif;
    QVERIFY(gif.SaveGIF(picture, file, false, kWhite));
    // The new file fully replaces the larger old one, leaving none of its old bytes behind.
    QCOMPARE(zbtest::readFile(file), gif.encode(picture, false, kWhite));
  }

  // A save that fails leaves the old file as it was, and no stray file behind.
  void failedSaveKeepsOldFile() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("old.gif"));
    GIF gif;
    QVERIFY(gif.SaveGIF(code39Label("OLD", Size::Small), file, false, kWhite));
    const QByteArray old = zbtest::readFile(file);
    try {
      // A width of 32768 is refused with Overflow.
      gif.SaveGIF(QImage(32768, 1, QImage::Format_RGB32), file, false, kWhite);
      QFAIL("a picture wider than 32767 pixels was written");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), vb::err::Overflow);
    }
    try {
      // An empty picture is refused with InvalidProcedureCall.
      gif.SaveGIF(QImage(), file, false, kWhite);
      QFAIL("an empty picture was written");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), vb::err::InvalidProcedureCall);
    }
    QCOMPARE(zbtest::readFile(file), old);
    // The failed saves left no extra file in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.gif"});
    // The object is free again after a failure.
    QVERIFY(gif.SaveGIF(code39Label("NEW", Size::Small), file, false, kWhite));
    QVERIFY(zbtest::readFile(file) != old);
  }

  void missingFolder() {
    GIF gif;
    const QString file = path(QStringLiteral("no such folder/label.gif"));
    try {
      gif.SaveGIF(code39Label("A", Size::Small), file, false, kWhite);
      QFAIL("saved into a missing folder");
    } catch (const vb::Error& e) {
      // A save into a missing folder reports PathNotFound with a description and creates no file.
      QCOMPARE(e.Number(), labelfiles::err::PathNotFound);
      QVERIFY(!e.Description().isEmpty());
    }
    QVERIFY(!QFile::exists(file));
  }

  void nameIsADirectory() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.gif")));
    GIF gif;
    QVERIFY_THROWS_EXCEPTION(vb::Error, gif.SaveGIF(code39Label("A", Size::Small),
                                                    folder.filePath("taken.gif"), false, kWhite));
    // The failed save leaves the directory in place.
    QVERIFY(QFileInfo(folder.filePath("taken.gif")).isDir());
  }

  void bitmap() {
    const QString file = path(QStringLiteral("label.bmp"));
    {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The existing file is larger than the bitmap, so a leftover tail would show in the
      // readback.
      f.write(QByteArray(100000, 'x'));
    }
    const QImage picture = code128Label(windowRecord("BMP", Size::Medium));
    labelfiles::saveBmp(picture, file);
    QCOMPARE(zbtest::readFile(file).left(2), QByteArray("BM"));
    const QImage back(file, "BMP");
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
    // Saving a bitmap into a missing folder throws.
    QVERIFY_THROWS_EXCEPTION(vb::Error,
                             labelfiles::saveBmp(picture, path(QStringLiteral("none/x.bmp"))));
  }
};

ZB_TEST_CLASS(TestGif)
#include "tst_gif.moc"

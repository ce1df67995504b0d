// A scanner reads the saved labels back: zbarimg, with only the one symbology enabled, reads
// the BMP and GIF files of the labels as the label window draws them, enlarged by 2.
#include "LabelTools.h"
#include "labels/Gif.h"
#include "labels/LabelFiles.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace labeltest;

namespace {

// Every saved label is scaled by this factor before it is written, both in saveBoth and in
// randomLabelsReadBack.
constexpr int kFactor = 2;
// Passed as the last argument of every SaveGIF call here; read as an RGB value, it is white.
constexpr qint32 kWhite = 0xFFFFFF;

// What a scanner must read from the Code 39 label: the capitals of the text, without the
// characters that have no pattern.
QByteArray code39Reading(const QString& text) {
  // Keeps each upper-cased character only if bar39::pattern gives it a non-empty pattern. The
  // result can be empty, and callers then expect the scanner to read nothing from the file.
  QByteArray out;
  for (const QChar c : bar39::upperCase(text))
    if (!bar39::pattern(c.unicode()).isEmpty()) out += char(c.unicode());
  return out;
}

// Writes one enlarged image twice, as BMP and as GIF, and appends both paths so that a single scan
// call reads them together.
void saveBoth(const QImage& label, const QString& base, QStringList* files) {
  const QImage big = enlarged(label, kFactor);
  labelfiles::saveBmp(big, base + ".bmp");
  GIF gif;
  gif.SaveGIF(big, base + ".gif", false, kWhite);
  *files << base + ".bmp" << base + ".gif";
}

// Bytes 32 to 126 stay as they are and every other byte becomes a two-digit hex escape. For
// example, DLE (16) shows as \x10 and DEL as \x7f. The uchar cast keeps bytes of 128 and above
// positive.
QString show(const QByteArray& bytes) {
  QString out;
  for (char c : bytes) {
    const uchar u = uchar(c);
    out += (u >= 32 && u < 127) ? QString(QChar(u)) : QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
  }
  return out;
}

// Formats a list of readings for failure messages. For example, {"AB", "C"} becomes ["AB", "C"],
// and an empty list, meaning nothing was read, becomes [].
QString readings(const QList<QByteArray>& list) {
  QStringList out;
  for (const QByteArray& b : list) out << QLatin1Char('"') + show(b) + QLatin1Char('"');
  return QLatin1Char('[') + out.join(", ") + QLatin1Char(']');
}

}  // namespace

class TestScan : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  // Fails the whole class at the start if toolPath cannot find any of the four tools, instead of
  // letting each row fail later.
  void initTestCase() {
    for (const char* tool : {"zbarimg", "zint", "gif2rgb", "giftext"})
      QVERIFY2(!toolPath(tool).isEmpty(),
               qPrintable(QStringLiteral("%1 is not installed; scripts/setup.sh installs it").arg(tool)));
  }

  // Each text becomes three rows, one per size. The data tag is the text's name plus the size
  // name, and labels() reuses that tag as a file name.
  void labels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QList<QPair<QString, QString>> texts{
        {"digits", "012345678901234567890"},
        {"capitals", "ABCDEFGHIJKLMNOPQRSTU"},
        {"small letters", "abcdefghijklmnopqrstu"},
        {"punctuation", "!\"#$%&'()*+,-./:;<=>?"},
        {"more punctuation", "@[\\]^_`{|}~@[\\]^_`{|}"},
        {"leading blank", " Bolt 42"},
        {"DEL", QStringLiteral("A") + QChar(127) + QStringLiteral("B")},
        {"DLE", QString(QChar(16)) + QStringLiteral("X9")},
        {"DLE inside", QStringLiteral("AB") + QChar(16) + QStringLiteral("cd") + QChar(16)},
        {"mixed", "Zelto-Billing v1.0.7!"},
        {"star inside", "AB*CD"},
        {"nothing for code 39", "#@!"},
        {"one letter", "a"},
    };
    QString all;
    // These are the 96 codes from 32 through 127, DEL included.
    for (int c = 32; c <= 127; ++c) all += QChar(c);
    // Slices of 21 characters start at offsets 0, 21, 42, 63 and 84, which gives five extra texts.
    // The last slice holds only the 12 codes from 116 to 127.
    for (int i = 0; i < all.size(); i += 21)
      texts << qMakePair(QStringLiteral("codes from %1").arg(32 + i), all.mid(i, 21));
    for (const auto& [name, text] : texts)
      for (Size s : {Size::Small, Size::Medium, Size::Large})
        QTest::newRow(qPrintable(name + ", " + sizeName(s))) << text << int(s);
  }
  void labels() {
    QFETCH(QString, text);
    QFETCH(int, size);
    const Size s = Size(size);
    // Each size with another of the window's caption settings.
    const bool bottom = s != Size::Medium;
    const int style = s == Size::Large ? 4 : s == Size::Medium ? 2 : 1;
    qint32 code = -1;
    // code128Label reports its status through code, and every text in the table must give 0.
    const QImage label128 = code128Label(windowRecord(text, s, true, bottom, style), &code);
    QCOMPARE(code, 0);
    // Replacing blanks keeps the zbarimg file list free of spaces; the comma from the tag stays in
    // the name.
    const QString base = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QStringList files128, files39;
    saveBoth(label128, base + "-128", &files128);
    saveBoth(code39Label(text, s), base + "-39", &files39);

    QString error;
    const auto read128 = scan(files128, QStringLiteral("code128"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Each Code 128 file must give exactly one reading, and it must be the whole text in Latin-1,
    // control characters such as DLE and DEL included.
    for (const QString& f : files128)
      QVERIFY2(read128.value(f) == QList<QByteArray>{text.toLatin1()},
               qPrintable(f + ": " + readings(read128.value(f))));

    const auto read39 = scan(files39, QStringLiteral("code39"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QByteArray want39 = code39Reading(text);
    // An empty expected reading means no symbol may be found in the file, not that an empty string
    // is read.
    const QList<QByteArray> expected = want39.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{want39};
    for (const QString& f : files39)
      QVERIFY2(read39.value(f) == expected, qPrintable(f + ": " + readings(read39.value(f))));
  }

  // Thousands of texts of every length and character: no crash, the engine's answer is the
  // validation's, and nothing is drawn outside the area the engine reports.
  void randomTexts() {
    // The fixed seed makes every run draw the same 4000 texts.
    QRandomGenerator random(20240611);
    const QList<char16_t> refused{0, 9, 10, 13, 15, 17, 31, 128, 160, 177, 233, 255,
                                  0x20AC, 0x4E2D, 0xD83D, 0xDE00, 0xFFFF};
    const QList<char16_t> special{16, 178, 179, 185, 188};
    for (int i = 0; i < 4000; ++i) {
      // One text in ten has a length from 0 to 399; the others are shorter than 30.
      const int length = random.bounded(10) == 0 ? random.bounded(400) : random.bounded(30);
      QString text;
      for (int k = 0; k < length; ++k) {
        // About 80% of picks are codes 32 to 127, 15% come from special and 5% from refused.
        const int pick = random.bounded(100);
        if (pick < 80) text += QChar(char16_t(32 + random.bounded(96)));
        else if (pick < 95) text += QChar(special[random.bounded(int(special.size()))]);
        else text += QChar(refused[random.bounded(int(refused.size()))]);
      }
      const Size s = Size(1 + random.bounded(3));
      bar128::BarcodeRecord r =
          windowRecord(text, s, random.bounded(2), random.bounded(2), 1 + random.bounded(4));
      r.CaptionAlign = 1 + random.bounded(4);
      r.Left = random.bounded(60);
      r.Top = random.bounded(20);
      // ShowCheckChar takes the values -1, 0 or 1.
      r.ShowCheckChar = random.bounded(3) - 1;
      const qint64 drawn = bar128::symbolWidth(text, r.ShowCheckChar, r.ModuleWidth);
      // The width leaves an 80-pixel margin past the symbol and is capped at 40000. The grey fill
      // marks pixels the drawing never touched.
      QImage canvas(int(std::min<qint64>(r.Left + drawn + 80, 40000)), 120, QImage::Format_RGB32);
      const QRgb grey = qRgb(128, 128, 128);
      canvas.fill(grey);
      bar128::DeviceContext dc;
      dc.image = &canvas;
      const qint32 code = bar128::DrawCode128(r, dc);
      QCOMPARE(code, bar128::validateParams(r));
      if (code == 0 && !text.isEmpty()) {
        // The allowed area starts at Left, Top and is OutWidth + 1 wide and OutHeight - 1 high.
        // The first non-grey pixel outside it fails the test with the text's index.
        const QRect allowed(r.Left, r.Top, r.OutWidth + 1, r.OutHeight - 1);
        for (int y = 0; y < canvas.height(); ++y) {
          // Format_RGB32 stores one 32-bit QRgb per pixel, so each scan line can be read as a QRgb
          // array.
          const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
          for (int x = 0; x < canvas.width(); ++x)
            if (line[x] != grey && !allowed.contains(x, y))
              QFAIL(qPrintable(QStringLiteral("text %1: pixel %2,%3 outside %4x%5+%6+%7")
                                   .arg(i).arg(x).arg(y).arg(allowed.width()).arg(allowed.height())
                                   .arg(allowed.x()).arg(allowed.y())));
        }
      }
      // The window's own picture, cut at its edges, and a picture far off the drawing.
      QImage picture(615, 79, QImage::Format_RGB32);
      picture.fill(Qt::white);
      dc.image = &picture;
      // Left now falls between -1000 and 999 and Top between -100 and 99. The return code must
      // stay the one from the first drawing, wherever the symbol lands.
      r.Left = random.bounded(2000) - 1000;
      r.Top = random.bounded(200) - 100;
      QCOMPARE(bar128::DrawCode128(r, dc), code);

      bar39::Picture pic;
      static const int heights[] = {56, 96, 120};
      pic.image = QImage(615, heights[random.bounded(3)], QImage::Format_RGB32);
      pic.font = QFont(QStringLiteral("MS Sans Serif"));
      pic.font.setPointSize(10);
      bar39::DrawCode39(text, pic);
      if (!text.isEmpty())
        QCOMPARE(pic.image.width(), bar39::narrowWidth(pic.image.height()) *
                                        (13 * bar39::patternCount(text) + 2));
    }
  }

  // A few hundred random labels, each read back by one batched zbarimg call per symbology.
  void randomLabelsReadBack() {
    QRandomGenerator random(77);
    QStringList files128, files39;
    QMap<QString, QByteArray> want128, want39;
    for (int i = 0; i < 300; ++i) {
      QString text;
      // Texts have between 1 and 21 characters, and about one character in 30 is DLE.
      const int length = 1 + random.bounded(21);
      for (int k = 0; k < length; ++k)
        text += random.bounded(30) == 0 ? QChar(16) : QChar(char16_t(32 + random.bounded(96)));
      const Size s = Size(1 + random.bounded(3));
      qint32 code = -1;
      const QImage label = code128Label(
          windowRecord(text, s, random.bounded(2), random.bounded(2), 1 + random.bounded(4)), &code);
      QCOMPARE(code, 0);
      const QImage big = enlarged(label, kFactor);
      const QString base = dir_.filePath(QStringLiteral("random-%1").arg(i));
      // Odd labels are saved as GIFs with a random second SaveGIF argument, and even labels as
      // BMPs, so both writers are read back.
      QString f128 = base + (i % 2 ? "-128.gif" : "-128.bmp");
      if (i % 2) {
        GIF gif;
        gif.SaveGIF(big, f128, random.bounded(2), kWhite);
      } else {
        labelfiles::saveBmp(big, f128);
      }
      files128 << f128;
      want128[f128] = text.toLatin1();
      const QString f39 = base + "-39.gif";
      GIF gif;
      // Code 39 labels are always saved as GIFs, with the same arguments as in saveBoth.
      gif.SaveGIF(enlarged(code39Label(text, s), kFactor), f39, false, kWhite);
      files39 << f39;
      want39[f39] = code39Reading(text);
    }
    QString error;
    // All 300 Code 128 files go to one scan call, and the result is looked up per file. A file
    // with no reading gives an empty list, which never equals the one-element list expected.
    const auto read128 = scan(files128, QStringLiteral("code128"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString& f : files128)
      QVERIFY2(read128.value(f) == QList<QByteArray>{want128[f]},
               qPrintable(f + ": " + readings(read128.value(f)) + " for \"" + show(want128[f]) + '"'));
    const auto read39 = scan(files39, QStringLiteral("code39"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString& f : files39) {
      // The same rule as in labels(): an empty expected reading means no symbol may be found in
      // the file.
      const QList<QByteArray> expected =
          want39[f].isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{want39[f]};
      QVERIFY2(read39.value(f) == expected,
               qPrintable(f + ": " + readings(read39.value(f)) + " for \"" + show(want39[f]) + '"'));
    }
  }
};

ZB_TEST_CLASS(TestScan)
#include "tst_scan.moc"

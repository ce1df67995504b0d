/*
 * Helpers that draw barcode labels for tests and check them with command-line tools. code128Label
 * and code39Label draw into white images through the bar128 and bar39 routines. scan hands image
 * files to zbarimg and groups the decoded payloads by file. zintModules asks zint for its module
 * pattern of a text, and gif2rgb returns gif2rgb's raw output for a file. Each outside tool is
 * found on PATH and run through runTool; require writes a message to the caller's error string
 * when a tool is missing.
 */
#include "LabelTools.h"

#include "labels/window/frmBar.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <algorithm>

namespace labeltest {

QString sizeName(Size size) {
  switch (size) {
    case Size::Small: return QStringLiteral("Small");
    case Size::Medium: return QStringLiteral("Medium");
    case Size::Large: return QStringLiteral("Large");
  }
  // Reached only for a value outside the three named sizes.
  return QString();
}

bar128::BarcodeRecord windowRecord(const QString& text, Size size, bool caption, bool bottom,
                                   int style) {
  return forms::frmBar::barcodeRecord(text, int(size), caption, bottom, style);
}

QImage code128Label(const bar128::BarcodeRecord& record, qint32* code) {
  const qint64 drawn = bar128::symbolWidth(record.Data, record.ShowCheckChar, record.ModuleWidth);
  // The image is at least 615 wide, or wider to hold the symbol plus the left margin on both
  // sides. For example, Left 20 and a symbol 700 wide give 740.
  const int width = int(std::max<qint64>(615, 2 * qint64(record.Left) + drawn));
  QImage image(width, 79, QImage::Format_RGB32);
  image.fill(Qt::white);
  bar128::DeviceContext dc;
  dc.image = &image;
  // DrawCode128 takes a non-const record, so it draws from a copy and the caller's record is left
  // as it was.
  bar128::BarcodeRecord copy = record;
  const qint32 result = bar128::DrawCode128(copy, dc);
  if (code) *code = result;
  return image;
}

QImage code39Label(const QString& text, Size size) {
  // Both tables are indexed by the size's int value; entry 0 is 0.
  static const int heights[] = {0, 56, 96, 120};
  static const int points[] = {0, 8, 10, 14};
  bar39::Picture pic;
  pic.image = QImage(615, heights[int(size)], QImage::Format_RGB32);
  pic.image.fill(Qt::white);
  pic.font = QFont(QStringLiteral("MS Sans Serif"));
  pic.font.setBold(true);
  pic.font.setPointSize(points[int(size)]);
  bar39::DrawCode39(text, pic);
  return pic.image;
}

QImage enlarged(const QImage& image, int factor) {
  // Fast (nearest-pixel) scaling keeps bar edges hard instead of blending them into grey.
  return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

QString toolPath(const QString& name) { return QStandardPaths::findExecutable(name); }

ToolRun runTool(const QString& name, const QStringList& args, int timeoutMs) {
  ToolRun run;
  const QString path = toolPath(name);
  // A missing tool returns a default ToolRun, with started false.
  if (path.isEmpty()) return run;
  QProcess process;
  process.start(path, args);
  run.started = process.waitForStarted(10000);
  if (!run.started) return run;
  // Closing stdin gives a tool that reads its input an end of file instead of a hang.
  process.closeWriteChannel();
  run.finished = process.waitForFinished(timeoutMs);
  // On a timeout the process is killed and given up to 5 s to end. The exit code and output read
  // below come from that killed run.
  if (!run.finished) {
    process.kill();
    process.waitForFinished(5000);
  }
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

namespace {
bool require(const QString& name, QString* error) {
  // error must not be null when the tool is missing.
  if (!toolPath(name).isEmpty()) return true;
  *error = QStringLiteral("%1 is not installed (scripts/setup.sh installs it)").arg(name);
  return false;
}
}  // namespace

QMap<QString, QList<QByteArray>> scan(const QStringList& files, const QString& symbology,
                                      QString* error) {
  QMap<QString, QList<QByteArray>> found;
  if (!require(QStringLiteral("zbarimg"), error)) return found;
  QStringList args{QStringLiteral("--nodbus"), QStringLiteral("--xml"), QStringLiteral("-Sdisable"),
                   QStringLiteral("-S%1.enable").arg(symbology)};
  args += files;
  const ToolRun run = runTool(QStringLiteral("zbarimg"), args, 240000);
  // zbarimg ends with 4 when it found no symbol at all.
  if (!run.finished || (run.exitCode != 0 && run.exitCode != 4)) {
    *error = QStringLiteral("zbarimg failed (exit %1): %2")
                 .arg(run.exitCode)
                 .arg(QString::fromLocal8Bit(run.err.left(2000)));
    return found;
  }
  // Every file gets an entry, so a file with no symbol maps to an empty list rather than being
  // absent.
  for (const QString& f : files) found[f];
  QXmlStreamReader xml(run.out);
  QString source;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    // Each data element is filed under the most recent source element's href.
    if (xml.name() == QLatin1String("source")) {
      source = xml.attributes().value(QLatin1String("href")).toString();
    } else if (xml.name() == QLatin1String("data")) {
      const bool base64 = xml.attributes().value(QLatin1String("format")) == QLatin1String("base64");
      const QString text = xml.readElementText();
      found[source] << (base64 ? QByteArray::fromBase64(text.trimmed().toLatin1())
                               : text.toUtf8());
    }
  }
  if (xml.hasError()) *error = QStringLiteral("zbarimg output: ") + xml.errorString();
  return found;
}

QString zintModules(const QString& text, QString* error) {
  if (!require(QStringLiteral("zint"), error)) return QString();
  QString escaped;
  // Each character becomes \x followed by its code in hex, padded to two digits, for zint's --esc.
  // A code above 0xFF gives more than two digits.
  for (const QChar c : text) escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
  const ToolRun run = runTool(QStringLiteral("zint"),
                              {QStringLiteral("--dump"), QStringLiteral("-b"), QStringLiteral("60"),
                               QStringLiteral("--esc"), QStringLiteral("--data=") + escaped});
  if (!run.finished || run.exitCode != 0) {
    *error = QStringLiteral("zint failed: ") + QString::fromLocal8Bit(run.err + run.out);
    return QString();
  }
  QString bits;
  // Each hex token of the dump turns into 4 bits per digit, zero-padded, so "A5" becomes
  // "10100101". Tokens that fail to parse are skipped.
  for (const QString& hex : QString::fromLatin1(run.out).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    bool ok = false;
    const uint v = hex.trimmed().toUInt(&ok, 16);
    if (!ok) continue;
    bits += QStringLiteral("%1").arg(v, hex.trimmed().size() * 4, 2, QLatin1Char('0'));
  }
  while (bits.endsWith(QLatin1Char('0'))) bits.chop(1);
  return bits;
}

QByteArray gif2rgb(const QString& file, QString* error) {
  if (!require(QStringLiteral("gif2rgb"), error)) return QByteArray();
  const ToolRun run = runTool(QStringLiteral("gif2rgb"), {QStringLiteral("-1"), file});
  if (!run.finished || run.exitCode != 0) {
    *error = QStringLiteral("gif2rgb failed: ") + QString::fromLocal8Bit(run.err);
    return QByteArray();
  }
  return run.out;
}

}  // namespace labeltest

// Writes the default pictures and the start sound into a program folder.
#include "platform/Paths.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

// Builds an 8-bit mono PCM WAV in memory (an 880 Hz tone fading to silence, behind a 44-byte RIFF
// header) and writes it in one call; returns false if the file cannot be opened or fewer bytes are
// written.
bool writeWav(const QString& path) {
  const int rate = 22050;
  // 22050 / 8 gives 2756 samples, about 125 ms.
  const int samples = rate / 8;  // an eighth of a second
  QByteArray data;
  data.reserve(samples);
  for (int i = 0; i < samples; ++i) {
    // fade falls linearly from 1 at the first sample to 1/2756 at the last, so the tone ends
    // without a click.
    const double fade = 1.0 - static_cast<double>(i) / samples;
    const double s = std::sin(2 * M_PI * 880.0 * i / rate) * fade;
    // 8-bit WAV samples are unsigned with silence at 128; an amplitude of 90 keeps every value
    // within 38..218.
    data.append(static_cast<char>(static_cast<unsigned char>(128 + std::lround(s * 90))));
  }
  // WAV header numbers are little-endian, so each lambda appends the lowest byte first.
  auto le32 = [](QByteArray& b, quint32 v) {
    for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  auto le16 = [](QByteArray& b, quint16 v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
  };
  QByteArray f("RIFF");
  // The RIFF size counts what follows these 8 bytes: "WAVE" (4) + fmt chunk (24) + data header (8)
  // = 36, plus the samples.
  le32(f, 36 + static_cast<quint32>(data.size()));
  f.append("WAVEfmt ");
  le32(f, 16);
  le16(f, 1);  // PCM
  le16(f, 1);  // mono
  le32(f, rate);
  // The byte rate equals the sample rate because each frame is one channel of one byte; the next
  // two fields are block align 1 and 8 bits per sample.
  le32(f, rate);
  le16(f, 1);
  le16(f, 8);
  f.append("data");
  le32(f, static_cast<quint32>(data.size()));
  f.append(data);
  QFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(f) == f.size();
}

bool writePicture(const QString& path, int w, int h, const QColor& fill, const QString& text) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fill);
  QPainter p(&img);
  p.setPen(Qt::darkGray);
  // A w-1 by h-1 rectangle keeps the one-pixel outline's right and bottom edges inside the image.
  p.drawRect(0, 0, w - 1, h - 1);
  p.drawText(img.rect(), Qt::AlignCenter, text);
  p.end();
  return img.save(path, "JPG");
}

// A square picture on a transparent ground, drawn by `draw`, written as PNG.
template <class Draw>
bool writeDrawing(const QString& path, int size, Draw draw) {
  QImage img(size, size, QImage::Format_ARGB32);
  // The transparent fill leaves everything outside the drawn shapes clear in the PNG.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  return img.save(path, "PNG");
}

// The start-up window's picture: an invoice sheet with a coin on it.
void drawSplashPicture(QPainter& p) {
  // The sheet, its corner folded.
  const QPolygonF sheet({{14, 6}, {62, 6}, {78, 22}, {78, 88}, {14, 88}});
  p.setPen(QPen(QColor(90, 90, 90), 1.5));
  p.setBrush(Qt::white);
  p.drawPolygon(sheet);
  p.setBrush(QColor(215, 215, 215));
  p.drawPolygon(QPolygonF({{62, 6}, {62, 22}, {78, 22}}));
  // Its heading and lines of text.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 128, 0));
  p.drawRect(QRectF(20, 12, 36, 8));
  p.setBrush(QColor(170, 170, 170));
  // Lines at y 30, 38 and 46 are 50 wide; those at 54, 62 and 70 are 28 wide, so they end near the
  // coin's left edge at x 46.
  for (int y = 30; y <= 70; y += 8) p.drawRect(QRectF(20, y, y < 54 ? 50 : 28, 3));
  // The coin.
  QRadialGradient gold(QPointF(64, 66), 22, QPointF(58, 60));
  gold.setColorAt(0, QColor(255, 236, 140));
  gold.setColorAt(1, QColor(205, 150, 20));
  p.setPen(QPen(QColor(150, 105, 10), 1.5));
  p.setBrush(gold);
  p.drawEllipse(QPointF(66, 68), 20, 20);
  QFont sign(QStringLiteral("DejaVu Sans"));
  sign.setPixelSize(26);
  sign.setBold(true);
  p.setFont(sign);
  p.setPen(QColor(120, 80, 0));
  // This 40 by 40 box is the coin's bounding box, so AlignCenter centres the sign on the coin.
  p.drawText(QRectF(46, 48, 40, 40), Qt::AlignCenter, QStringLiteral("$"));
}

// The database tools' picture: a stack of disks.
void drawDatabasePicture(QPainter& p) {
  const QRectF body(10, 10, 44, 44);
  const qreal rim = 10;  // height of an end's ellipse
  QLinearGradient side(body.left(), 0, body.right(), 0);
  side.setColorAt(0, QColor(70, 110, 160));
  side.setColorAt(0.45, QColor(175, 205, 240));
  side.setColorAt(1, QColor(50, 85, 135));
  p.setPen(QPen(QColor(30, 50, 85), 1.5));
  p.setBrush(side);
  QPainterPath cylinder;
  cylinder.moveTo(body.left(), body.top() + rim / 2);
  cylinder.lineTo(body.left(), body.bottom() - rim / 2);
  // From 180 degrees sweeping 180 degrees counterclockwise draws the lower half of the bottom
  // ellipse, the base's front curve.
  cylinder.arcTo(QRectF(body.left(), body.bottom() - rim, body.width(), rim), 180, 180);
  cylinder.lineTo(body.right(), body.top() + rim / 2);
  cylinder.arcTo(QRectF(body.left(), body.top(), body.width(), rim), 0, -180);
  p.drawPath(cylinder);
  // The bands between the disks.
  p.setBrush(Qt::NoBrush);
  for (qreal y : {body.top() + 15, body.top() + 28})
    p.drawArc(QRectF(body.left(), y - rim / 2, body.width(), rim), 180 * 16, 180 * 16);
  p.setBrush(QColor(200, 225, 250));
  // The lid is drawn last so it covers the side's top edge.
  p.drawEllipse(QRectF(body.left(), body.top(), body.width(), rim));
}

}  // namespace

// Takes exactly one argument; returns 2 on wrong usage, 1 if any file failed and 0 otherwise.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: zb_make_assets PROGRAM_DIR\n", stderr);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  // mkpath's result is unchecked; a folder it fails to make shows up as a failed write below.
  dir.mkpath(QFileInfo(paths::DefaultPicture).path());
  dir.mkpath(QFileInfo(paths::StartSound).path());
  // Each write is placed before "&& ok" so that an earlier failure does not skip the remaining
  // files.
  bool ok = writePicture(dir.filePath(paths::DefaultPicture), 96, 96, QColor(230, 230, 230),
                         QStringLiteral("No Picture"));
  ok = writePicture(dir.filePath(paths::BlankLogo), 103, 87, Qt::white, QString()) && ok;
  ok = writeDrawing(dir.filePath(paths::SplashPicture), 96, drawSplashPicture) && ok;
  ok = writeDrawing(dir.filePath(paths::DatabasePicture), 64, drawDatabasePicture) && ok;
  ok = writeWav(dir.filePath(paths::StartSound)) && ok;
  return ok ? 0 : 1;
}

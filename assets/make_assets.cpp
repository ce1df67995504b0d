// Writes the default pictures and the start sound into a program folder.
#include "platform/Paths.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {

bool writeWav(const QString& path) {
  const int rate = 22050;
  const int samples = rate / 8;  // an eighth of a second
  QByteArray data;
  data.reserve(samples);
  for (int i = 0; i < samples; ++i) {
    const double fade = 1.0 - static_cast<double>(i) / samples;
    const double s = std::sin(2 * M_PI * 880.0 * i / rate) * fade;
    data.append(static_cast<char>(static_cast<unsigned char>(128 + std::lround(s * 90))));
  }
  auto le32 = [](QByteArray& b, quint32 v) {
    for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  auto le16 = [](QByteArray& b, quint16 v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
  };
  QByteArray f("RIFF");
  le32(f, 36 + static_cast<quint32>(data.size()));
  f.append("WAVEfmt ");
  le32(f, 16);
  le16(f, 1);  // PCM
  le16(f, 1);  // mono
  le32(f, rate);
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
  p.drawRect(0, 0, w - 1, h - 1);
  p.drawText(img.rect(), Qt::AlignCenter, text);
  p.end();
  return img.save(path, "JPG");
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: zb_make_assets PROGRAM_DIR\n", stderr);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  dir.mkpath(QFileInfo(paths::DefaultPicture).path());
  dir.mkpath(QFileInfo(paths::StartSound).path());
  bool ok = writePicture(dir.filePath(paths::DefaultPicture), 96, 96, QColor(230, 230, 230),
                         QStringLiteral("No Picture"));
  ok = writePicture(dir.filePath(paths::BlankLogo), 103, 87, Qt::white, QString()) && ok;
  ok = writeWav(dir.filePath(paths::StartSound)) && ok;
  return ok ? 0 : 1;
}

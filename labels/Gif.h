#pragma once
// The GIF writer: 8 bits per pixel, one image, a 256-entry global colour table, LZW codes of a
// fixed 9 bits (the table starts afresh on every row and at 253 strings, so no reader ever needs
// wider codes), and on request a transparent colour. A picture with a colour table of its own
// (8-bit indexed) keeps its table and indices; any other picture is mapped to a fixed palette
// of 125 colours (five levels per channel) followed by black.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class GIF : public QObject {
  Q_OBJECT

 public:
  explicit GIF(QObject* parent = nullptr) : QObject(parent) {}

  // Writes pic as a GIF file under sFileName, through a temporary file renamed into place.
  // TransColor is red + 256 * green + 65536 * blue; with UseTrans the palette entry that colour
  // maps to is transparent. False when this object is already saving; a failure to write (or a
  // picture that is empty or wider or higher than 32767 pixels) raises vb::Error.
  bool SaveGIF(const QImage& pic, const QString& sFileName, bool UseTrans, qint32 TransColor);

  // The file's bytes, as SaveGIF writes them.
  QByteArray encode(const QImage& pic, bool useTrans, qint32 transColor);

  // The palette indices and colour table of a picture.
  struct Indexed {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row from the top, width bytes a row
    std::array<QRgb, 256> colors{};    // opaque colours
    int transparentIndex = 0;
  };
  static Indexed toIndexed(const QImage& pic, qint32 transColor);

  // The fixed palette, and the entry a colour maps to.
  static const std::array<QRgb, 256>& fixedPalette();
  static int paletteIndex(QRgb color);

  // The LZW code stream of the pixels, packed into bytes (without the sub-block framing).
  QByteArray lzwData(const std::uint8_t* pixels, int width, int height);

  // The data bytes framed as sub-blocks of at most 255 bytes.
  static QByteArray subBlocks(const QByteArray& data);

 signals:
  // Share of rows coded, in per cent, after every tenth row.
  void Progress(int Percents);

 private:
  // What the coder calls as the rows go: raises Progress.
  std::function<void(int)> progress();

  bool busy_ = false;
};

// Writing GIF files: the label writer against giflib's own encoder on the same pixels, one after
// the other in each iteration. Two pictures: a Code 128 label of 615 x 79 and a 1000 x 1000 picture. The writer
// is timed from the picture (with the palette mapping) and from the palette indices alone;
// giflib gets the indices. SaveGIF writes a temporary file, syncs it to disk and renames it into
// place; "PlainWrite" writes the same bytes as giflib writes its file (open, write, close), which
// compares the encoders alone. Each figure is writer / giflib (below 1: faster). Nothing is
// drawn: the program runs offscreen.
#include "labels/Code128.h"
#include "labels/Gif.h"
#include "labels/window/frmBar.h"

#include "support/SideBySide.h"

#include <gif_lib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <map>
#include <string>

namespace {

QTemporaryDir* folder = nullptr;
bench::Figures g_figures;

QImage labelPicture() {
  bar128::BarcodeRecord r = forms::frmBar::barcodeRecord(QStringLiteral("ZB-2024-000123-PART-7"), 2,
                                                         true, true, bar128::StyleBold);
  QImage image(615, 79, QImage::Format_RGB32);
  image.fill(Qt::white);
  bar128::DeviceContext dc;
  dc.image = &image;
  bar128::DrawCode128(r, dc);
  return image;
}

// Smooth colour gradients with a little noise: long runs and short ones, like a photo mapped
// to few colours.
QImage largePicture() {
  QImage image(1000, 1000, QImage::Format_RGB32);
  QRandomGenerator random(5);
  for (int y = 0; y < 1000; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < 1000; ++x) {
      const int r = int(127 + 127 * std::sin(x / 90.0)) + random.bounded(40) - 20;
      const int g = int(127 + 127 * std::cos(y / 70.0)) + random.bounded(40) - 20;
      const int b = (x + y) / 8 % 256;
      line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), b);
    }
  }
  return image;
}

struct Picture {
  QImage rgb;
  QImage indexed;
  GIF::Indexed indices;
};

Picture makePicture(const QImage& rgb) {
  Picture q;
  q.rgb = rgb;
  q.indices = GIF::toIndexed(rgb, 0xFFFFFF);
  q.indexed = QImage(rgb.size(), QImage::Format_Indexed8);
  q.indexed.setColorTable(QList<QRgb>(q.indices.colors.begin(), q.indices.colors.end()));
  for (int y = 0; y < q.indexed.height(); ++y)
    std::memcpy(q.indexed.scanLine(y), q.indices.pixels.data() + std::size_t(y) * q.indexed.width(),
                std::size_t(q.indexed.width()));
  return q;
}

const Picture& picture(int which) {
  static const Picture label = makePicture(labelPicture());
  static const Picture large = makePicture(largePicture());
  return which == 0 ? label : large;
}

QString target(const char* name) { return folder->filePath(QString::fromLatin1(name)); }

// The picture written by SaveGIF: a temporary file, synced and renamed into place.
void writeOurs(GIF& gif, const QImage& source) { benchmark::DoNotOptimize(gif.SaveGIF(source, target("ours.gif"), false, 0xFFFFFF)); }

// The same bytes written as giflib writes its file: open, write, close, no sync to disk.
void writeOursPlain(GIF& gif, const QImage& source) {
  QFile out(target("ours-plain.gif"));
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(gif.encode(source, false, 0xFFFFFF));
}

void writeGiflib(const Picture& p) {
  const int w = p.indices.width, h = p.indices.height;
  GifColorType colors[256];
  for (int i = 0; i < 256; ++i) {
    colors[i].Red = GifByteType(qRed(p.indices.colors[std::size_t(i)]));
    colors[i].Green = GifByteType(qGreen(p.indices.colors[std::size_t(i)]));
    colors[i].Blue = GifByteType(qBlue(p.indices.colors[std::size_t(i)]));
  }
  const QByteArray file = target("giflib.gif").toLocal8Bit();
  std::vector<GifPixelType> row(static_cast<std::size_t>(w));
  int error = 0;
  GifFileType* gif = EGifOpenFileName(file.constData(), false, &error);
  if (!gif) return;
  ColorMapObject* map = GifMakeMapObject(256, colors);
  EGifPutScreenDesc(gif, w, h, 8, 0, map);
  EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr);
  for (int y = 0; y < h; ++y) {
    std::memcpy(row.data(), p.indices.pixels.data() + std::size_t(y) * w, std::size_t(w));
    EGifPutLine(gif, row.data(), w);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
}

enum class Variant { FromPicture, FromIndices, PlainWrite };

// The writer against giflib on the same pixels, one after the other in each iteration.
void againstGiflib(benchmark::State& state, int which, Variant variant) {
  const Picture& p = picture(which);
  static const char* const pictures[] = {"label 615x79", "picture 1000x1000"};
  static const char* const variants[] = {"SaveGIF from the picture", "SaveGIF from the palette indices",
                                         "the writer's bytes written plain"};
  const std::string name = std::string("GIF ") + pictures[which] + ", " + variants[static_cast<int>(variant)] + " / giflib";
  bench::Figure& f = g_figures.start(name, 0);
  GIF gif;
  bench::alternate(
      state, f,
      [&] {
        if (variant == Variant::PlainWrite) writeOursPlain(gif, p.rgb);
        else writeOurs(gif, variant == Variant::FromIndices ? p.indexed : p.rgb);
      },
      [&p] { writeGiflib(p); });
}

void BM_Label_Writer(benchmark::State& s) { againstGiflib(s, 0, Variant::FromPicture); }
void BM_Label_WriterIndexed(benchmark::State& s) { againstGiflib(s, 0, Variant::FromIndices); }
void BM_Label_WriterPlainWrite(benchmark::State& s) { againstGiflib(s, 0, Variant::PlainWrite); }
void BM_Picture_Writer(benchmark::State& s) { againstGiflib(s, 1, Variant::FromPicture); }
void BM_Picture_WriterIndexed(benchmark::State& s) { againstGiflib(s, 1, Variant::FromIndices); }
void BM_Picture_WriterPlainWrite(benchmark::State& s) { againstGiflib(s, 1, Variant::PlainWrite); }

BENCHMARK(BM_Label_Writer)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_Label_WriterIndexed)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_Label_WriterPlainWrite)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_Picture_Writer)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Picture_WriterIndexed)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Picture_WriterPlainWrite)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  folder = &dir;
  return bench::runWithQt(argc, argv, [] { g_figures.report(); }, bench::Drawn::No);
}

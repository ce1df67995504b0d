// Writing GIF files: the label writer against giflib's own encoder on the same pixels, in the
// same run. Two pictures: a Code 128 label of 615 x 79 and a 1000 x 1000 picture. The writer
// is timed from the picture (with the palette mapping) and from the palette indices alone;
// giflib gets the indices. SaveGIF writes a temporary file, syncs it to disk and renames it into
// place; "PlainWrite" writes the same bytes as giflib writes its file (open, write, close), which
// compares the encoders alone. At the end the ratios writer / giflib are printed (below 1: faster).
#include "labels/Code128.h"
#include "labels/Gif.h"
#include "labels/window/frmBar.h"

#include <benchmark/benchmark.h>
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

void ours(benchmark::State& state, int which, bool fromIndices) {
  const Picture& p = picture(which);
  const QImage& source = fromIndices ? p.indexed : p.rgb;
  const QString file = target("ours.gif");
  GIF gif;
  for (auto _ : state) benchmark::DoNotOptimize(gif.SaveGIF(source, file, false, 0xFFFFFF));
  state.counters["bytes"] = double(QFileInfo(file).size());
}

// The same bytes written as giflib writes its file: open, write, close, no sync to disk.
void oursPlainWrite(benchmark::State& state, int which) {
  const Picture& p = picture(which);
  const QString file = target("ours-plain.gif");
  GIF gif;
  for (auto _ : state) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      state.SkipWithError("cannot write the file");
      return;
    }
    out.write(gif.encode(p.rgb, false, 0xFFFFFF));
  }
  state.counters["bytes"] = double(QFileInfo(file).size());
}

void giflib(benchmark::State& state, int which) {
  const Picture& p = picture(which);
  const int w = p.indices.width, h = p.indices.height;
  GifColorType colors[256];
  for (int i = 0; i < 256; ++i) {
    colors[i].Red = GifByteType(qRed(p.indices.colors[std::size_t(i)]));
    colors[i].Green = GifByteType(qGreen(p.indices.colors[std::size_t(i)]));
    colors[i].Blue = GifByteType(qBlue(p.indices.colors[std::size_t(i)]));
  }
  const QByteArray file = target("giflib.gif").toLocal8Bit();
  std::vector<GifPixelType> row(static_cast<std::size_t>(w));
  for (auto _ : state) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.constData(), false, &error);
    if (!gif) {
      state.SkipWithError("EGifOpenFileName failed");
      return;
    }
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
  state.counters["bytes"] = double(QFileInfo(QString::fromLocal8Bit(file)).size());
}

void BM_Label_Writer(benchmark::State& s) { ours(s, 0, false); }
void BM_Label_WriterIndexed(benchmark::State& s) { ours(s, 0, true); }
void BM_Label_WriterPlainWrite(benchmark::State& s) { oursPlainWrite(s, 0); }
void BM_Label_Giflib(benchmark::State& s) { giflib(s, 0); }
void BM_Picture_Writer(benchmark::State& s) { ours(s, 1, false); }
void BM_Picture_WriterIndexed(benchmark::State& s) { ours(s, 1, true); }
void BM_Picture_WriterPlainWrite(benchmark::State& s) { oursPlainWrite(s, 1); }
void BM_Picture_Giflib(benchmark::State& s) { giflib(s, 1); }

BENCHMARK(BM_Label_Writer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Label_WriterIndexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Label_WriterPlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Label_Giflib)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Picture_Writer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picture_WriterIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picture_WriterPlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picture_Giflib)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the ratios against giflib.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // The median when repetitions are asked for, else the one run.
    for (const Run& r : runs) {
      const std::string name = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medians_[name] = r.GetAdjustedRealTime();
      else if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !medians_.count(name))
        times_[name] = r.GetAdjustedRealTime();
    }
    for (const auto& [name, t] : medians_) times_[name] = t;
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nwriter / giflib (real time; below 1 is faster than giflib):\n");
    for (const char* picture : {"Label", "Picture"}) {
      const std::string base = std::string("BM_") + picture + "_";
      const auto g = times_.find(base + "Giflib");
      if (g == times_.end() || g->second <= 0) continue;
      for (const char* variant : {"Writer", "WriterIndexed", "WriterPlainWrite"}) {
        const auto w = times_.find(base + variant);
        if (w != times_.end())
          std::printf("  %-8s %-17s %.2f\n", picture, variant, w->second / g->second);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTemporaryDir dir;
  folder = &dir;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

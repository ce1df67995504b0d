#pragma once
// Fixtures of the label tests: the labels as the label window draws them, and the outside
// tools (zbarimg, zint, gif2rgb, giftext) run with a time limit.
#include "labels/Code128.h"
#include "labels/Code39.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

namespace labeltest {

// The label window's sizes: "Small", "Medium", "Large".
enum class Size { Small = 1, Medium = 2, Large = 3 };
QString sizeName(Size size);

// The label window's record for a text (its own builder), by the size list's entry.
bar128::BarcodeRecord windowRecord(const QString& text, Size size, bool caption = true,
                                   bool bottom = true, int style = 1);

// The Code 128 picture as the window shows it: white, 79 pixels high, as wide as
// max(615, 2 x left margin + drawn width). `code` receives the engine's result.
QImage code128Label(const bar128::BarcodeRecord& record, qint32* code = nullptr);

// The Code 39 picture as the window shows it: 56, 96 or 120 pixels high, MS Sans Serif bold.
QImage code39Label(const QString& text, Size size);

// Nearest-neighbour enlargement by a whole factor.
QImage enlarged(const QImage& image, int factor);

struct ToolRun {
  bool started = false;
  bool finished = false;
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// The full path of an outside tool, or empty when it is not installed.
QString toolPath(const QString& name);
// Runs a tool with a time limit; a tool that does not end in time is killed.
ToolRun runTool(const QString& name, const QStringList& args, int timeoutMs = 60000);

// What zbarimg reads in each file with only the one symbology ("code128", "code39") enabled:
// the data of every symbol found, by file name. Fails the test when zbarimg cannot run.
QMap<QString, QList<QByteArray>> scan(const QStringList& files, const QString& symbology,
                                      QString* error);

// The module bits zint prints for a code-set-B Code 128 of the text, trailing padding dropped.
QString zintModules(const QString& text, QString* error);

// The pixels a GIF decodes to through giflib's gif2rgb: width * height RGB triplets.
QByteArray gif2rgb(const QString& file, QString* error);

}  // namespace labeltest

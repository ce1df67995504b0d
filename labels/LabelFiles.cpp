/*
 * Both writers end in writeFile, which saves through QSaveFile and sends each failed step (open,
 * short write, commit) to fail; saveBmp encodes into memory first so bitmaps take the same path.
 */
#include "labels/LabelFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace labelfiles {

namespace {

// Picks the error number from the state of the folder and file rather than from the write itself:
// a missing folder gives PathNotFound, an unwritable folder or a target that is a folder or
// read-only gives PermissionDenied, a description mentioning space gives DiskFull, anything else
// PathFileAccess; QSaveFile's own text is kept whenever it has one.
[[noreturn]] void fail(const QString& path, const QSaveFile& file) {
  const QFileInfo info(path);
  const QFileInfo dir(info.absolutePath());
  QString description = file.errorString();
  long number = err::PathFileAccess;
  if (!dir.exists() || !dir.isDir()) {
    number = err::PathNotFound;
    if (description.isEmpty()) description = QStringLiteral("Path not found");
  } else if (!dir.isWritable() || (info.exists() && (info.isDir() || !info.isWritable()))) {
    number = err::PermissionDenied;
    if (description.isEmpty()) description = QStringLiteral("Permission denied");
  } else if (description.contains(QStringLiteral("space"), Qt::CaseInsensitive)) {
    number = err::DiskFull;
  }
  if (description.isEmpty()) description = QStringLiteral("Path/File access error");
  vb::raise(number, description);
}

}  // namespace

void writeFile(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) vb::raise(err::BadFileName, QStringLiteral("Bad file name or number"));
  QSaveFile file(path);
  // Never fall back to writing over the old file in place.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) fail(path, file);
  if (file.write(bytes) != bytes.size()) {
    // Abandons the save so the temporary file is dropped rather than renamed over the old one.
    file.cancelWriting();
    fail(path, file);
  }
  if (!file.commit()) fail(path, file);
}

void saveBmp(const QImage& picture, const QString& path) {
  if (picture.isNull())
    vb::raiseInvalidProcedureCall();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "bmp");
  if (!writer.write(picture)) vb::raise(err::PathFileAccess, writer.errorString());
  writeFile(path, bytes);
}

}  // namespace labelfiles

/*
 * Reads a picture file into an image, raising a program error for a missing file or for data that
 * is no picture.
 */
#include "platform/Picture.h"

#include "platform/VbError.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

QImage LoadPicture(const QString& path) {
  if (path.isEmpty()) return {};
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile())
    vb::raise(vb::err::FileNotFound, QStringLiteral("File not found"));
  QImageReader reader(path);
  // Applies any orientation stored in the file, such as an EXIF rotation.
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) vb::raise(vb::err::InvalidPicture, QStringLiteral("Invalid picture"));
  return image;
}

}  // namespace platform

#pragma once
// Writing label files safely: each file is written to a temporary file in the same folder and
// renamed into place, so a failed save leaves the old file as it was. Failures raise vb::Error
// with the original's file-error numbers and the system's description.
#include "platform/VbError.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace labelfiles {

// The file-error numbers the label files raise are the program's own.
namespace err = vb::err;

// Writes the bytes as the whole new content of the file.
void writeFile(const QString& path, const QByteArray& bytes);

// Writes the picture as a Windows bitmap (BMP) file.
void saveBmp(const QImage& picture, const QString& path);

}  // namespace labelfiles

#pragma once
// LoadPicture: a picture file read into an image, failing the way the original fails.
#include <QImage>
#include <QString>

namespace platform {

// An empty path gives an empty picture (the original clears a picture that way). A missing file
// raises 53 "File not found"; a file that is no picture raises 481 "Invalid picture".
QImage LoadPicture(const QString& path);

}  // namespace platform

#pragma once
// The picture a window keeps with a record: the file dialog that chooses it, and where the
// picture store's messages are shown.
#include <QString>
#include <functional>

class QLabel;

namespace platform {

// The save form of the file dialog with the picture filters, the first preselected; the
// chosen path, or empty when the user cancelled.
QString choosePictureFile(const QString& title);

// What a picture store tells while it stores: each progress text, each failure text.
struct PictureMessages {
  std::function<void(const QString&)> status;
  std::function<void(const QString&)> error;
};

// Progress into the window's status label, each failure in an OK box.
PictureMessages statusLabelAndBox(QLabel* status);

}  // namespace platform

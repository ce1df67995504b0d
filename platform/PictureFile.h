#pragma once
// The picture a window keeps with a record: the file dialog that chooses it, and where the
// picture store's messages are shown.
#include <QString>
#include <functional>

class QLabel;

namespace platform {

// The picture filters of the products and employees windows, the first preselected.
QString pictureFilters();

// The save form of the file dialog, used to pick a picture that is then read: an existing file
// is chosen without a replace question. The chosen path, or empty when the user cancelled; an
// empty filter lists every file.
QString choosePictureFile(const QString& title, const QString& filter = pictureFilters());

// What a picture store tells while it stores: each progress text, each failure text.
struct PictureMessages {
  std::function<void(const QString&)> status;
  std::function<void(const QString&)> error;
};

// Progress into the window's status label, each failure in an OK box.
PictureMessages statusLabelAndBox(QLabel* status);

}  // namespace platform

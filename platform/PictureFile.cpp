/*
 * Builds the picture filter text, asks the seams for a file through the save dialog, and sends a
 * picture store's messages to a label and a message box.
 */
#include "platform/PictureFile.h"

#include "platform/MsgBox.h"
#include "platform/Registry.h"

#include <QLabel>
#include <QPointer>

namespace platform {

QString pictureFilters() {
  return QStringLiteral("Bitmap Files (*.bmp*)|*.BMP|") + QStringLiteral("Gif Files (*.gif)|*.GIF|") +
         QStringLiteral("Jpeg Files (*.jpg)|*.JPG|") + QStringLiteral("Windows Meta Files (*.wmf)|*.WMF|") +
         QStringLiteral("All Files (*.*)|*.*");
}

QString choosePictureFile(const QString& title, const QString& filter) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = title;
  request.filter = filter;
  request.filterIndex = 1;
  request.confirmReplace = false;
  return seams().fileDialog(request);
}

PictureMessages statusLabelAndBox(QLabel* status) {
  // The QPointer turns null once the label is deleted, so a late status text is dropped instead of
  // reaching a freed widget.
  return {[label = QPointer<QLabel>(status)](const QString& text) {
            if (label) label->setText(text);
          },
          [](const QString& text) { MsgBox(text, vbOKOnly); }};
}

}  // namespace platform

/*
 * Builds the database boxes' window and hooks the checked copy into the timed count: startCount
 * clears the failure flag for each count, beforeStep runs runCopy only at copyStep, and a failed
 * copy closes the box, shows failureText(), runs afterFailure() and stops the count. showCaptions
 * sets the labels from the row for the bar's current value.
 */
#include "shell/DatabaseBox.h"

#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "shell/modDatabase.h"

#include <QDialog>
#include <QImage>

namespace shell {

DatabaseBox::DatabaseBox(const QString& name, std::vector<CaptionRow> rows, int copyStep)
    : TimedProgressBox(name, 60), rows_(std::move(rows)), copyStep_(copyStep) {}

// A program folder without the picture shows none; the boxes work on.
QPixmap DatabaseBox::picture(int size) {
  const QImage image(paths::inProgram(paths::DatabasePicture));
  if (image.isNull()) return {};
  return QPixmap::fromImage(image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QWidget* DatabaseBox::createWindow() {
  QDialog* w = makeBoxWindow(4680, 2040);
  auto* box = new QLabel(w);
  box->setGeometry(8, 8, 32, 32);
  box->setPixmap(picture(32));
  Picture1 = box;
  QLabel* progress = makeLabel(w, 720, 180, 3840, 300, true);
  progress->setFont(platform::font(QStringLiteral("MS Sans Serif"), 9.75, true));
  lblProgress = progress;
  // The bar, 257 wide, is centred across the window: a window 400 wide puts its left edge at (400
  // - 257) / 2 = 71.
  PB = makeBar(w, platform::barRed, 0, (w->width() - 257) / 2, platform::twips(720), 257, platform::twips(330));
  QLabel* status = makeLabel(w, 120, 1260, 4440, 300, true);
  status->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8.25));
  lblStatus = status;
  return w;
}

void DatabaseBox::startCount() { copyFailed_ = false; }

bool DatabaseBox::beforeStep(int step) {
  if (step != copyStep_) return true;
  if (runCopy()) return true;
  copyFailed_ = true;
  // The order matters: the box closes first, then the message shows, and the follow-up runs only
  // after it is dismissed.
  vb::ResumeNext([&] { closeAfterFailure(); });
  platform::MsgBox(failureText());
  vb::ResumeNext([&] { afterFailure(); });
  return false;
}

void DatabaseBox::showCaptions() {
  const CaptionRow* row = rowOfBar(rows_);
  if (!row) return;
  if (row->text1) vb::ResumeNext([&] { lblProgress->setText(*row->text1); });
  if (row->text2) vb::ResumeNext([&] { lblStatus->setText(*row->text2); });
}

// Only a "Backup" box copies; any other type, "Restore" included, lets the count go on with
// nothing copied.
bool DatabaseBox::runCopy() {
  if (m_strType == QLatin1String("Backup")) return modDatabase::BackupDatabase();
  return true;
}

QString DatabaseBox::failureText() const { return modDatabase::BackupErrorText; }

}  // namespace shell

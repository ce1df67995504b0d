#pragma once
// What the three database boxes share (frmDB, frmDB2, frmDB3): a picture, the bar, two caption
// labels, the type the caller sets, and the checked copy made during the count. The count's
// "Completed Successfully.." and the box's follow-up come only after a copy that succeeded; a
// failed copy stops the count, closes the box without its follow-up and says so.
#include "shell/TimedBox.h"

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <vector>

namespace shell {

class DatabaseBox : public TimedProgressBox {
  Q_OBJECT
 public:
  // copyStep: the copy runs after the step before it and before this one.
  DatabaseBox(const QString& name, std::vector<CaptionRow> rows, int copyStep);

  platform::Ctl<QLabel> Picture1{this};
  platform::Ctl<QLabel> lblProgress{this};
  platform::Ctl<QLabel> lblStatus{this};

  // "Backup" or "Restore"; set by the caller before showing the box, kept across an unload.
  QString m_strType;

  // The picture of the database tools (these boxes and the maintenance window), square.
  static QPixmap picture(int size);

  int copyStep() const { return copyStep_; }
  // Whether the last count's copy failed (it then stopped the count).
  bool copyFailed() const { return copyFailed_; }

 protected:
  QWidget* createWindow() override;
  void startCount() override;
  bool beforeStep(int step) override;
  void showCaptions() override;

  // The copy of the box's type: nothing to do gives true. On false the count stops, the box
  // closes (closeAfterFailure), failureText() is shown, then afterFailure() runs.
  virtual bool runCopy();
  virtual QString failureText() const;
  virtual void closeAfterFailure() { Unload(); }
  virtual void afterFailure() {}

 private:
  std::vector<CaptionRow> rows_;
  int copyStep_;
  bool copyFailed_ = false;
};

}  // namespace shell

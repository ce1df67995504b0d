#pragma once
// The updater's one window: asks the update server for the newest version when it is first
// activated, downloads a newer main program or offers to restart the installed one.
#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Form.h"
#include "platform/RunLock.h"
#include "updater/Inet.h"

#include <QLabel>
#include <QTimer>

namespace updater {

// A label that reports a click of the left button.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A timer set the original way: an interval of 0 stops it, any other (re)starts it.
void setInterval(QTimer& timer, int ms);

}  // namespace updater

namespace forms {

class frmVeltrup : public platform::Form {
  Q_OBJECT
 public:
  frmVeltrup();

  platform::Ctl<QLabel> Label1{this};
  platform::Ctl<updater::ClickLabel> lblClose{this};
  platform::Ctl<XP_ProgressBar> ProgressBar1{this};
  platform::Ctl<QLabel> Label2{this};
  platform::Ctl<QLabel> Label3{this};
  platform::Ctl<QTimer> Timer1{this};
  platform::Ctl<QTimer> Timer2{this};
  platform::Ctl<updater::Inet> Inet1{this};

  void lblClose_Click();
  void Timer1_Timer();
  void Timer2_Timer();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Check();
  void CheckFailed();

  bool checked_ = false;  // the check runs once per load
  platform::RunLock runLock_;
};

}  // namespace forms

forms::frmVeltrup& frmVeltrup();

#pragma once
// The start-up window: name and version, the check for a copy already running (the program
// folder's lock, held for the whole run; with it, what a killed run left beside its files is
// removed), the animation of its bar when shown, and after a fixed wait the hand-over to the
// main window.
#include "shell/TimedBox.h"

#include <QLabel>
#include <QTimer>

namespace forms {

class frmSplash : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  frmSplash();
  platform::Ctl<QLabel> lblProductName{this};
  platform::Ctl<QLabel> lblVersion{this};
  platform::Ctl<QLabel> Label3{this};
  platform::Ctl<QLabel> picture{this};
  platform::Ctl<QTimer> Timer1{this};
  platform::Ctl<QTimer> Timer2{this};

  // The show step, run once at the end of the load.
  void Timer1_Timer();
  // The hand-over: the main window comes up and this window goes.
  void Timer2_Timer();

 protected:
  QWidget* createWindow() override;
  void boxLoad() override;
  void boxUnload(bool& cancel) override;
  void startCount() override;
  void showCaptions() override;
};

}  // namespace forms

forms::frmSplash& frmSplash();

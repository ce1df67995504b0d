#pragma once
// The employee red banner: counts 100 steps of at least 31 ms showing the employees window's
// Label41 (copied in every step, so a change shows at the next one), then closes itself.
#include "shell/TimedBox.h"

#include <QLabel>
#include <QProgressBar>

namespace forms {

class frmEmpErr : public shell::TimedBox {
  Q_OBJECT
 public:
  frmEmpErr();
  platform::Ctl<QLabel> Label1{this};
  platform::Ctl<QProgressBar> PB{this};  // the step counter, never shown

 protected:
  QWidget* createWindow() override;
  void setBar(int step) override;
  int readBar() override;
  void showCaptions() override;
  void followUp() override;
};

}  // namespace forms

forms::frmEmpErr& frmEmpErr();

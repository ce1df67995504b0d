#pragma once
// The red banner of the customer search: counts 100 short steps showing the navigation form's
// search result text, then closes itself.
#include "shell/TimedBox.h"

#include <QLabel>
#include <QProgressBar>

namespace forms {

class frmSrchMsg : public shell::TimedBox {
  Q_OBJECT
 public:
  frmSrchMsg();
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

forms::frmSrchMsg& frmSrchMsg();

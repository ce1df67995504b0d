#pragma once
// The employee progress box: 100 steps of at least 16 ms with changing captions, then it shows
// the employees window again (loading it when a save or a delete has unloaded it). Hourglass
// while it is loaded; it closes itself.
#include "shell/TimedBox.h"

#include <QLabel>

namespace forms {

class frmEmpProg : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  frmEmpProg();
  platform::Ctl<QLabel> Label1{this};

 protected:
  QWidget* createWindow() override;
  void showCaptions() override;
  void followUp() override;
};

}  // namespace forms

forms::frmEmpProg& frmEmpProg();

#pragma once
// The products' progress box after a save or a delete: 100 steps of 2 ms, then it shows the
// products window (loading it afresh after a save), refreshes its stock value and closes.
#include "shell/TimedBox.h"

#include <QLabel>

namespace forms {

class frmPartProg : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  frmPartProg();
  platform::Ctl<QLabel> Label1{this};

 protected:
  QWidget* createWindow() override;
  void followUp() override;
};

}  // namespace forms

forms::frmPartProg& frmPartProg();

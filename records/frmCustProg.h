#pragma once
// The customers' progress box: 100 steps of more than 30 ms; after each step's yield it refreshes
// the navigation form (order row, tree), the customers window's list and the orders window's
// order and customer picker. While it counts the customers window takes no commands; at its end
// that window is back in its browse state. Hourglass while it is loaded; it closes itself.
#include "shell/TimedBox.h"

#include <QLabel>

namespace forms {

class frmCustProg : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  frmCustProg();
  platform::Ctl<QLabel> Label1{this};

 protected:
  QWidget* createWindow() override;
  void startCount() override;
  void showCaptions() override;
  void afterYield(int step) override;
  void followUp() override;
};

}  // namespace forms

forms::frmCustProg& frmCustProg();

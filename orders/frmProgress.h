#pragma once
// The order progress box: 100 steps of at least 10 ms; after each step's yield it requeries the
// orders window's order and refreshes the navigation form (tree, order row, and the tax and
// amount labels while an amount is shown), each read again only after a write. Hourglass while
// it is loaded; it closes itself.
#include "shell/TimedBox.h"

#include <QLabel>

namespace forms {

class frmProgress : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  frmProgress();
  platform::Ctl<QLabel> Label1{this};

 protected:
  QWidget* createWindow() override;
  void showCaptions() override;
  void afterYield(int step) override;
  void followUp() override;
};

}  // namespace forms

forms::frmProgress& frmProgress();

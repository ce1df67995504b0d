#pragma once
// The start-up window: its showing runs the 100-step animation of its bar.
#include "shell/TimedBox.h"

#include <QLabel>

namespace forms {

class frmSplash : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  frmSplash();
  platform::Ctl<QLabel> Label3{this};

 protected:
  QWidget* createWindow() override;
  void startCount() override;
  void showCaptions() override;
};

}  // namespace forms

forms::frmSplash& frmSplash();

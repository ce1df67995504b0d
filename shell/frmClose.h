#pragma once
// The closing box: counts, then ends the program at once (no window's unload runs).
#include "shell/TimedBox.h"

#include <QLabel>

namespace forms {

class frmClose : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  frmClose();
  platform::Ctl<QLabel> lblProgress{this};
  platform::Ctl<QLabel> lblStatus{this};

 protected:
  QWidget* createWindow() override;
  void showCaptions() override;
  void followUp() override;
  void boxUnload(bool& cancel) override;
};

}  // namespace forms

forms::frmClose& frmClose();

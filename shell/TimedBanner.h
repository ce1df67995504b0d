#pragma once
// A timed banner: a borderless red window whose count copies a hidden label of the window that
// showed it into Label1 in every step, then closes itself. Its bar only counts the steps.
#include "shell/TimedBox.h"

#include <QLabel>
#include <QProgressBar>

namespace shell {

class TimedBanner : public TimedBox {
  Q_OBJECT
 public:
  using TimedBox::TimedBox;
  platform::Ctl<QLabel> Label1{this};
  platform::Ctl<QProgressBar> PB{this};  // the step counter, never shown

 protected:
  // The text of the label the banner copies.
  virtual QString sourceText() = 0;

  QWidget* createWindow() override;
  void setBar(int step) override;
  int readBar() override;
  void showCaptions() override;
  void followUp() override;
};

}  // namespace shell

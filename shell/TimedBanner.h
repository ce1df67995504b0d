#pragma once
// The red timed banners (search results, refused saves): 100 steps, each showing the text the
// calling window holds in a hidden label, then the banner closes itself.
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
  // The text shown in every step (read from the calling window).
  virtual QString bannerText() = 0;

  QWidget* createWindow() override;
  void setBar(int step) override;
  int readBar() override;
  void showCaptions() override;
  void followUp() override;
};

}  // namespace shell

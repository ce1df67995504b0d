#pragma once
// The red timed banners (search results, refused saves): a borderless window whose Label1 shows,
// in every one of its 100 steps, the text the calling window holds (white on red, 12-point bold,
// centred); a hidden progress bar PB counts the steps, and the banner closes itself. A banner is
// as wide as its text needs.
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

  // The banner of 4800 x 600 twips; a banner of another size makes its own with makeBanner.
  QWidget* createWindow() override;
  // The window and its controls, the label placed in twips.
  QWidget* makeBanner(int widthTwips, int heightTwips, int labelLeft, int labelTop, int labelWidth,
                      int labelHeight);
  void boxLoad() override;
  void setBar(int step) override;
  int readBar() override;
  void showCaptions() override;
  void followUp() override;

 private:
  void fitTo(const QString& text);
};

}  // namespace shell

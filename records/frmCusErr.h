#pragma once
// The red banner of a failed customer save: counts 100 steps showing the customers window's
// failure text, closes itself and gives the account-number box the focus.
#include "shell/TimedBanner.h"

namespace forms {

class frmCusErr : public shell::TimedBanner {
  Q_OBJECT
 public:
  frmCusErr();

 protected:
  QString bannerText() override;
  void followUp() override;
};

}  // namespace forms

forms::frmCusErr& frmCusErr();

#pragma once
// The employee red banner: counts 100 steps of at least 31 ms showing the employees window's
// Label41 (copied in every step, so a change shows at the next one), then closes itself.
#include "shell/TimedBanner.h"

namespace forms {

class frmEmpErr : public shell::TimedBanner {
  Q_OBJECT
 public:
  frmEmpErr();

 protected:
  QWidget* createWindow() override;
  QString bannerText() override;
};

}  // namespace forms

forms::frmEmpErr& frmEmpErr();

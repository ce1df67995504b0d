#pragma once
// The products search's red banner: shows the products window's result text for 100 short
// steps, then closes itself.
#include "shell/TimedBanner.h"

namespace forms {

class frmMsg : public shell::TimedBanner {
  Q_OBJECT
 public:
  frmMsg();

 protected:
  QString bannerText() override;
};

}  // namespace forms

forms::frmMsg& frmMsg();

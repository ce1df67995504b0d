#pragma once
// The red banner of a refused product save: shows the products window's failure text for 100
// steps of 30 ms, then closes itself.
#include "shell/TimedBanner.h"

namespace forms {

class frmPartErr : public shell::TimedBanner {
  Q_OBJECT
 public:
  frmPartErr();

 protected:
  QString bannerText() override;
};

}  // namespace forms

forms::frmPartErr& frmPartErr();

#pragma once
// The red banner of the customers window's search: counts 100 short steps showing the search
// result text, then closes itself.
#include "shell/TimedBanner.h"

namespace forms {

class frmCusMsg : public shell::TimedBanner {
  Q_OBJECT
 public:
  frmCusMsg();

 protected:
  QString bannerText() override;
};

}  // namespace forms

forms::frmCusMsg& frmCusMsg();

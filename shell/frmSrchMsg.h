#pragma once
// The red banner of the customer search: counts 100 short steps showing the navigation form's
// search result text, then closes itself.
#include "shell/TimedBanner.h"

namespace forms {

class frmSrchMsg : public shell::TimedBanner {
  Q_OBJECT
 public:
  frmSrchMsg();

 protected:
  QString sourceText() override;
};

}  // namespace forms

forms::frmSrchMsg& frmSrchMsg();

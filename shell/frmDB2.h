#pragma once
// The backup box of the program's closing: counts, backs up, closes, and its unload shows the
// closing box. A failed backup leaves the program running.
#include "shell/DatabaseBox.h"

namespace forms {

class frmDB2 : public shell::DatabaseBox {
  Q_OBJECT
 public:
  frmDB2();

 protected:
  void followUp() override;
  void boxUnload(bool& cancel) override;
};

}  // namespace forms

forms::frmDB2& frmDB2();

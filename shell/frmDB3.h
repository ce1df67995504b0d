#pragma once
// The backup box before an update: counts, backs up, closes, and its unload hands over to the
// updater. A failed backup hands nothing over.
#include "shell/DatabaseBox.h"

#include <functional>

namespace forms {

class frmDB3 : public shell::DatabaseBox {
  Q_OBJECT
 public:
  frmDB3();

  // Starts the updater and ends the program; set by the update box (nothing until then).
  std::function<void()> HandOverToUpdater;

 protected:
  void followUp() override;
  void boxUnload(bool& cancel) override;
};

}  // namespace forms

forms::frmDB3& frmDB3();

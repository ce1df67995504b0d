#pragma once
// The backup box before an update: counts, backs up, closes, and its unload hands over to the
// updater. A failed backup hands nothing over.
#include "shell/DatabaseBox.h"

namespace forms {

class frmDB3 : public shell::DatabaseBox {
  Q_OBJECT
 public:
  frmDB3();

  // Starts the updater and ends the program (after a backup that succeeded).
  void HandOverToUpdater();

 protected:
  void followUp() override;
  void boxUnload(bool& cancel) override;
};

}  // namespace forms

forms::frmDB3& frmDB3();

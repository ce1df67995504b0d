#pragma once
// The maintenance window's box: counts, makes the checked backup or restore, then closes.
#include "shell/DatabaseBox.h"

namespace forms {

class frmDB : public shell::DatabaseBox {
  Q_OBJECT
 public:
  frmDB();
  // Closes the box when its type is "Backup" or "Restore".
  void EndProgress();

 protected:
  bool runCopy() override;
  QString failureText() const override;
  void closeAfterFailure() override { EndProgress(); }
  void afterFailure() override;
  void followUp() override;
};

}  // namespace forms

forms::frmDB& frmDB();

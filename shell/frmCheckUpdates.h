#pragma once
// The update box: offers a backup (through frmDB3), then starts the updater by its path in the
// program folder and ends the program. A start that fails says so and the program stays.
#include "platform/Form.h"

#include <QLabel>
#include <QPushButton>

namespace forms {

class frmCheckUpdates : public platform::Form {
  Q_OBJECT
 public:
  frmCheckUpdates();

  platform::Ctl<QLabel> Picture1{this};
  platform::Ctl<QLabel> Label1{this};  // heading
  platform::Ctl<QLabel> Label3{this};  // explanation
  platform::Ctl<QLabel> Label2{this};  // coloured strips
  platform::Ctl<QLabel> Label4{this};
  platform::Ctl<QPushButton> cmdCheck{this};
  platform::Ctl<QPushButton> cmdCancel{this};

  void cmdCheck_Click();
  void cmdCancel_Click();

  // The updater started minimised with the focus and no arguments, then the program ends at
  // once; when it cannot be started, "'<path>' could not be started" and the program goes on.
  static void startUpdater();

 protected:
  QWidget* createWindow() override;
};

}  // namespace forms

forms::frmCheckUpdates& frmCheckUpdates();

#pragma once
// The about box: the program's title and version, and the desktop's system-information tool.
#include "platform/Form.h"

#include <QLabel>
#include <QPushButton>

namespace forms {

class frmAbout : public platform::Form {
  Q_OBJECT
 public:
  frmAbout();

  platform::Ctl<QLabel> lblTitle{this};
  platform::Ctl<QLabel> lblVersion{this};
  platform::Ctl<QPushButton> cmdSysInfo{this};
  platform::Ctl<QPushButton> cmdOK{this};

  // The first system-information tool on the search path, else "System Information Is
  // Unavailable At This Time".
  void StartSysInfo();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
};

}  // namespace forms

forms::frmAbout& frmAbout();

#pragma once
// The paycheck: the employees window's current employee as payee, today's date, the net pay as
// the amount and its words, laid out like a bank check and printed as the window's image.
#include "platform/Form.h"
#include "platform/MultiLineBox.h"
#include "platform/Value.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

class frmCheck : public platform::Form {
  Q_OBJECT
 public:
  frmCheck();

  platform::Ctl<QLabel> Label1{this};  // the white face, behind the boxes
  platform::Ctl<QLineEdit> Text13{this};
  platform::Ctl<platform::MultiLineBox> Text18{this};
  platform::Ctl<QLineEdit> Text14{this};
  platform::Ctl<QLineEdit> Text11{this};
  platform::Ctl<QLineEdit> Text3{this};  // the date
  platform::Ctl<platform::MultiLineBox> Text7{this};
  platform::Ctl<QLineEdit> Text10{this};  // the payee
  platform::Ctl<QLineEdit> Text17{this};
  platform::Ctl<QLineEdit> Text5{this};  // the amount
  platform::Ctl<QLineEdit> Text1{this};  // the amount in words
  platform::Ctl<QLineEdit> Text12{this};
  platform::Ctl<QLineEdit> Text6{this};
  platform::Ctl<QLineEdit> Text16{this};
  platform::Ctl<QLineEdit> Text9{this};
  platform::Ctl<QLineEdit> Text8{this};
  platform::Ctl<QLineEdit> Text4{this};
  platform::Ctl<QLineEdit> Text2{this};
  platform::Ctl<QLineEdit> Text15{this};
  platform::Ctl<QPushButton> cmdProcCheck{this};
  platform::Ctl<QPushButton> cmdClose{this};

  // The key of the employee the check was filled for.
  vb::Value payee;

  // The payee, the date and the amount from the employees window.
  void fillCheck();
  void Text5_Change();
  void cmdProcCheck_Click();
  void cmdClose_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
};

}  // namespace forms

forms::frmCheck& frmCheck();

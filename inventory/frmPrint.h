#pragma once
// The print window of a product's label picture: a copy of the products window's picture, and
// a button that hides itself and sends the window's own image to the printer.
#include "platform/Form.h"
#include "platform/LabelBox.h"

#include <QPushButton>

namespace forms {

class frmPrint : public platform::Form {
  Q_OBJECT
 public:
  frmPrint();
  platform::Ctl<platform::LabelBox> imgPhoto{this};
  platform::Ctl<QPushButton> cmdPrint{this};

  void cmdPrint_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
};

}  // namespace forms

forms::frmPrint& frmPrint();

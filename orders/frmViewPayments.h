#pragma once
// The payments summary: every payment of every order, read once when the window loads, sorted by
// a header click; it changes nothing.
#include "platform/Form.h"
#include "platform/ListView.h"

#include <QPushButton>

namespace forms {

class frmViewPayments : public platform::Form {
  Q_OBJECT
 public:
  frmViewPayments();

  platform::Ctl<platform::ListView> LvwPaymentDtl{this};
  platform::Ctl<QPushButton> cmdClose{this};

  void setUpListView();
  void LoadPayList();

  void cmdClose_Click();

 protected:
  QWidget* createWindow() override;
  // A failure of the fill passes to the code that showed the window, the window unloaded again.
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
};

}  // namespace forms

forms::frmViewPayments& frmViewPayments();

#pragma once
// The payments summary: every payment of every order, as read when the window loads, sorted by
// a header click; it changes nothing. Closed unsorted, its list is kept for the next opening,
// which then reads only the payments this program wrote since (orders::PaymentList).
#include "orders/PaymentList.h"
#include "platform/Form.h"
#include "platform/ListView.h"

#include <QPushButton>
#include <memory>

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

 private:
  std::unique_ptr<orders::PaymentList> listed_;
  std::unique_ptr<platform::ListView> keptList_;  // the list of the last opening, while closed
  bool listReused_ = false;                      // the list came back with its columns
};

}  // namespace forms

forms::frmViewPayments& frmViewPayments();

#pragma once
// The payments window: the payments of one order (its order label), added, applied, edited,
// updated and deleted, each change stepping the order's progress number and refreshing the
// navigation form's panel. "&Add" follows the navigation form's current order. Its second tab
// lists every payment of every order (frmPaymentsList.cpp).
#include "orders/PaymentList.h"
#include "orders/PaymentStatus.h"
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "store/Payments.h"
#include "store/Recordset.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace forms {

class frmPayments : public platform::Form {
  Q_OBJECT
 public:
  frmPayments();

  platform::Ctl<QTabWidget> SSTab1{this};
  platform::Ctl<QLabel> Label7{this};   // " Total Amount > " and the order's total due
  platform::Ctl<QLabel> Label10{this};  // " Remaining > " and what remains
  platform::Ctl<QLabel> Label4{this};   // the order label
  platform::Ctl<platform::DataControl> Adodc1{this};  // the payment methods
  platform::Ctl<platform::DataCombo> dcbPaymentMeth{this};
  platform::Ctl<QLineEdit> Text13{this};  // customer name, always locked
  platform::Ctl<QLineEdit> Text5{this};   // date
  platform::Ctl<QLineEdit> Text8{this};   // time
  platform::Ctl<QLineEdit> Text6{this};   // check number
  platform::Ctl<QLineEdit> Text2{this};   // cardholder
  platform::Ctl<QLineEdit> Text1{this};   // card expiry
  platform::Ctl<QLineEdit> Text3{this};   // card number, masked while browsing
  platform::Ctl<QLineEdit> Text7{this};   // card authorisation
  platform::Ctl<QLineEdit> Text15{this};  // description
  platform::Ctl<QLineEdit> Text4{this};   // amount
  platform::Ctl<QLineEdit> Text9{this};   // hidden: the shown payment's key
  platform::Ctl<QPushButton> Command1{this};  // "&Add Payment Method"
  platform::Ctl<QPushButton> cmdPaySum{this};  // "View Payment Summary"
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::Ctl<QPushButton> cmdSave{this};  // "&Apply"
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdRequery{this};
  platform::Ctl<QPushButton> cmdEdit{this};
  platform::Ctl<QPushButton> cmdUpdate{this};
  platform::CtlArray<QPushButton, 4> cmdBrowse{this};
  platform::Ctl<QPushButton> cmdClose{this};

  // The "View Payments" tab.
  platform::Ctl<platform::ListView> LvwPaymentList{this};
  platform::Ctl<QLineEdit> Text11{this};  // the total of the listed amounts, locked
  platform::Ctl<QLabel> Label8{this};     // the search's caption, then its result
  platform::Ctl<QLineEdit> Text10{this};  // the search text
  platform::Ctl<QPushButton> cmdClear{this};

  // The order's payments in key order; its current row is the payment shown.
  store::Recordset rs;

  void ShowOrderID();
  void ShowTotals();  // the two total captions with the navigation form's figures
  // The two total captions with the figures given; empty figures leave the bare captions.
  void showTotals(const QString& totalDue, const QString& remaining);
  void FillPaymentFields();
  void ClearPaymentFields();
  void LockPaymentFields();
  void UnlockPaymentFields();
  void SetBrowseButtons();
  void SetEditButtons();
  // The method is listed and the amount, date and time read as such, the amount above 0; with a
  // method and an amount, a date, time or amount that does not read so has a message of its own.
  bool ValidatePayment();
  // The status steps of "&Apply", "&Update" and "&Delete": the progress number the change moves
  // the order to, which the change's own write stores; none when the step is refused or cannot
  // be worked out.
  std::optional<store::payments::StatusStep> SetStatusOnApply();
  std::optional<store::payments::StatusStep> SetStatusOnUpdate();
  std::optional<store::payments::StatusStep> SetStatusOnDelete();

  void setUpListView();
  // After a change of the payments: the list and the total of its amounts (Text11, no figure when
  // the sum cannot be held) are read again, with the database's reopen, when the list's tab is
  // shown next, at once when it is shown now.
  void LoadPaymentList();
  void FindCustomerPayment();

  void cmdAdd_Click();
  void cmdSave_Click();
  void cmdEdit_Click();
  void cmdUpdate_Click();
  void cmdCancel_Click();
  void cmdDelete_Click();
  void cmdRequery_Click();
  void cmdBrowse_Click(int index);
  void Command1_Click();
  void cmdPaySum_Click();
  // Removes the payments of the window's order (after a Yes); the list is read again either way.
  void cmdClear_Click();
  void cmdClose_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  void enableEditWhileShown();
  // The list and its total read now.
  void fillPaymentList();
  bool listShown() const;
  // The list's tab, when shown, holds what a fill would give now.
  void fillListIfStale();
  QWidget* makeFields(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  QWidget* makeList(QWidget* w);
  void connectControls();
  void lockFields(bool locked);
  // Reads the order's payments again and stands on the payment with that key, else the first;
  // the boxes keep what they show.
  void requeryAt(const vb::Value& key);
  // The current payment's key; Null with none.
  vb::Value currentKey();
  // The window's order becomes the navigation form's current one (set, label, totals).
  void followCurrentOrder();
  // The checks of Apply and Update, in order, each with its message; the payment typed when they
  // pass.
  std::optional<store::payments::Payment> checkedPayment();
  std::optional<store::payments::Payment> typed();
  // The amount box read as an amount above 0.
  std::optional<vb::Currency> amountTyped();
  // The status step of a change of the order's payments, read before the change is written.
  std::optional<store::payments::StatusStep> statusAfter(orders::PaymentChange change);
  void refreshPanel();
  // The "&Delete" sequence for these payments of the set: fields emptied, removal, the set read
  // again on its first payment, the list, one step down, the panel.
  void removePayments(const std::vector<vb::Value>& ids);
  void showStoreOutcome(store::payments::Outcome outcome);

  vb::Value order_;     // the window's order; Null for none
  QString cardNumber_;  // the shown payment's stored card number
  bool editing_ = false;     // adding or editing: the edit state's buttons
  bool listStale_ = true;    // a change since the list was read
  std::unique_ptr<orders::PaymentList> listed_;  // the list's rows, kept across the window's writes
};

}  // namespace forms

forms::frmPayments& frmPayments();

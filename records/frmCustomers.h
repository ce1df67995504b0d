#pragma once
// The customers window: every customer in lvwCustomer, the selected one in the record boxes
// below, and the commands that add, edit, save, delete and search customers. It keeps its own
// connection to the database file from load to unload; the key draw, the insert and the delete
// run on it, every other read and write on modMain::MainDB(). Closing it discards the instance.
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/Registry.h"
#include "store/ChangeMark.h"
#include "store/Database.h"
#include "store/Table.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

class frmCustomers : public platform::Form {
  Q_OBJECT
 public:
  frmCustomers();

  // Whether the window is loaded, without making an instance or loading it.
  static bool isOpen();

  platform::Ctl<platform::ListView> lvwCustomer{this};
  platform::Ctl<QGroupBox> Frame1{this};  // "Current Record"
  platform::Ctl<QLineEdit> txtCompanyName{this};
  platform::Ctl<QLineEdit> Text1{this};  // account number
  platform::Ctl<QLineEdit> txtAddr{this};
  platform::Ctl<QLineEdit> txtCity{this};
  platform::Ctl<QLineEdit> txtState{this};
  platform::Ctl<QLineEdit> txtZip{this};
  platform::Ctl<QLineEdit> txtPhone{this};
  platform::Ctl<QLineEdit> txtFirst{this};  // hidden
  platform::Ctl<QLineEdit> txtLast{this};   // hidden
  platform::Ctl<QLineEdit> txtFind{this};
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::Ctl<QPushButton> cmdUpdate{this};  // "&Edit"
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdSave{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdClose{this};
  platform::Ctl<QLabel> Label9{this};   // hidden: the save-failure text frmCusErr shows
  platform::Ctl<QLabel> Label10{this};  // hidden: the search result frmCusMsg shows

  // "ADD" or "EDIT"; empty until the first Add or Edit.
  QString mode;
  // Set by Add and Edit, cleared by a save that went through and by Cancel.
  bool unsaved = false;

  void LoadCustomerListView();
  // The progress box's step: the list read again only when the database or the list itself
  // changed since its last fill; else shown as a fill leaves it (row 1 of the current sort
  // selected, in view and in the record boxes).
  void refreshCustomerList();
  void SetBrowseMode(bool browse);
  // Off while the progress box counts: no command and no row click; on again: the browse state.
  void setCommandsEnabled(bool enabled);

  void cmdAdd_Click();
  void cmdUpdate_Click();
  void cmdSave_Click();
  void cmdCancel_Click();
  void cmdDelete_Click();
  void cmdClose_Click();
  void lvwCustomer_ItemClick(platform::ListItem* item);
  void FindCustomerAccount();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeRecordFrame(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  void connectControls();
  void OpenConnection();
  void CloseConnection();
  void SetUpCustomerColumns();
  void ClearCustomerFields();
  bool ValidateCustomer();
  void FillCustomerItem(platform::ListItem& item);
  store::FieldValues customerFields();
  QList<QLineEdit*> recordBoxes();
  void showFirstRow();

  store::Database connection_;
  bool activated_ = false;
  // Taken before the last complete fill; none once the list itself changed (a save's row, a
  // delete, a new sort).
  store::ChangeMark listMark_;
  QIcon custs_;
};

}  // namespace forms

forms::frmCustomers& frmCustomers();

#pragma once
// The vendors window: one vendor at a time, picked by name, added, edited and deleted. It keeps
// its own connection to the database file from load to unload; the insert and the delete run on
// it, the reads and the update on modMain::MainDB(). Its actions end silently at a failure,
// except a refused save or update, which says why.
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/DatePicker.h"
#include "platform/Form.h"
#include "platform/MultiLineBox.h"
#include "store/Database.h"
#include "store/Recordset.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

class frmVendors : public platform::Form {
  Q_OBJECT
 public:
  frmVendors();

  platform::Ctl<QGroupBox> Frame1{this};  // "Supplier Accounts"
  platform::Ctl<platform::DatePicker> dtpAddDate{this};
  platform::Ctl<QLineEdit> Text1{this};  // hidden: the key of the vendor on screen
  platform::Ctl<QLineEdit> Text2{this};  // account number
  platform::Ctl<QLineEdit> Text3{this};  // supplier name
  platform::Ctl<platform::MultiLineBox> Text4{this};  // address
  platform::Ctl<QLineEdit> Text5{this};  // phone
  platform::Ctl<QLineEdit> Text6{this};  // fax
  platform::Ctl<platform::MultiLineBox> Text7{this};  // notes
  platform::Ctl<platform::DataControl> vendorRows{this};  // the picker's rows
  platform::Ctl<platform::DataCombo> dcbVendor{this};
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::Ctl<QPushButton> cmdEdit{this};
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdSave{this};
  platform::Ctl<QPushButton> cmdUpdate{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdClose{this};

  // Every vendor; its current row is the vendor on screen. Read again after each change.
  store::Recordset rs;

  void SetEditButtons();
  void SetBrowseButtons();
  void LockVendorFields();
  void UnlockVendorFields();
  void FillVendorFields();
  void ClearVendorFields();
  bool ValidateVendor();
  void OpenConnection();
  void CloseConnection();

  void dcbVendor_Change();
  void cmdAdd_Click();
  void cmdSave_Click();
  void cmdEdit_Click();
  void cmdUpdate_Click();
  void cmdDelete_Click();
  void cmdCancel_Click();
  void cmdClose_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  QWidget* makeFields(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  void lockFields(bool locked);
  // Delete, Close and the picker: usable only while browsing.
  void enableBrowsing(bool on);
  void emptyBoxes();
  // Reads the vendors again and stands on the one with that key, shown in the boxes and the picker.
  void showVendor(const vb::Value& key);
  // After a stored write: browsing again, the boxes locked, on the vendor written.
  void browseStored(const vb::Value& key);
  // After an update of a vendor gone: browsing again, the vendors read again, none shown.
  void browseWithoutVendor();

  store::Database connection_;
};

}  // namespace forms

forms::frmVendors& frmVendors();

#pragma once
// The orders window: the navigation form's current order, shown field by field, and the
// commands that add, save, edit, update and delete orders and import their long texts. It keeps
// its own connection to the database file from load to unload; the key draw, the insert and the
// delete run on it, every other read and write on modMain::MainDB().
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/DatePicker.h"
#include "platform/Form.h"
#include "platform/MultiLineBox.h"
#include "store/ChangeMark.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/TableMark.h"
#include "store/Table.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace forms {

class frmWorkorders : public platform::Form {
  Q_OBJECT
 public:
  frmWorkorders();

  platform::Ctl<QGroupBox> Frame1{this};  // "Order Section"
  platform::Ctl<QGroupBox> Frame2{this};  // "Estimate Section"
  platform::Ctl<platform::DataControl> rsCustName{this};
  platform::Ctl<platform::DataControl> rsEmpName{this};
  platform::Ctl<platform::DataCombo> dcbCustName{this};
  platform::Ctl<platform::DataCombo> dcbEmpName{this};
  platform::Ctl<platform::DatePicker> DTPicker1{this};  // received
  platform::Ctl<platform::DatePicker> DTPicker2{this};  // required
  platform::Ctl<platform::DatePicker> DTPicker3{this};  // finished, never shown
  // 4 purchase-order number, 10 tracking number, 11 tax rate.
  platform::CtlArray<QLineEdit, 12> txtFields{this};
  // txtFields(8), the estimate header: a multi-line box, so it cannot share the array's type.
  platform::Ctl<platform::MultiLineBox> txtFields8{this};
  platform::Ctl<platform::DataCombo> cmbTerms{this};  // a fixed list that also takes typed text
  platform::Ctl<platform::MultiLineBox> Text1{this};  // invoice footer
  platform::Ctl<platform::MultiLineBox> Text4{this};  // estimate footer
  platform::Ctl<QLineEdit> Text2{this};  // hidden: " " + the loaded order's id, or empty
  platform::Ctl<QLineEdit> Text3{this};  // hidden: the shown order's amount remaining
  platform::Ctl<QLineEdit> Text5{this};  // hidden: the shown order's payments total
  platform::Ctl<QLabel> lblStat{this};
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::Ctl<QPushButton> cmdSave{this};
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdRefresh{this};
  platform::Ctl<QPushButton> cmdUpdate{this};
  platform::Ctl<QPushButton> cmdEdit{this};
  platform::Ctl<QPushButton> cmdAddPart{this};
  platform::Ctl<QPushButton> cmdAddLabor{this};
  platform::Ctl<QPushButton> cmdClose{this};
  platform::Ctl<QPushButton> Command1{this};  // import into Text1
  platform::Ctl<QPushButton> Command2{this};  // import into txtFields(8)
  platform::Ctl<QPushButton> Command3{this};  // import into Text4

  // The current order; released at unload (a requery then fails).
  store::Recordset rsOrder;
  // "ADD" or "EDIT"; empty until the first Add or Edit.
  QString mode;
  // The path of the last text file imported.
  QString lastImport;

  void ShowPartsLines();  // "&Add Part": the parts-line window
  void ShowLaborLines();  // "&Add Labor": the labour-line window
  // Delete: the payments window's total captions without figures.
  void SetPaymentsLabels();

  void LOrder();
  // The customers' progress box's step: the order set read again only when the database changed
  // since it was last read, and the customer picker filled again only when a customer was
  // written since. The picker's refresh loads the window hidden when it is not loaded.
  void requeryOrderIfChanged();
  void refreshCustomerPickerIfChanged();
  // The same for the navigation form's refresh, which leaves a window not loaded alone.
  void refreshLoadedCustomerPicker();
  void SetBrowseMode(bool browse);
  void LockOrderFields();
  void UnlockOrderFields();
  void ClearOrderFields();
  bool ValidateOrder();
  void OpenConnection();
  void CloseConnection();

  void cmdAdd_Click();
  void cmdSave_Click();
  void cmdUpdate_Click();
  void cmdDelete_Click();
  void cmdEdit_Click();
  void cmdCancel_Click();
  void cmdRefresh_Click();
  void cmdClose_Click();
  void cmdAddPart_Click();
  void cmdAddLabor_Click();

  void ImportText();
  void EstimateTop();
  void EstimateFoot();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  QWidget* makeOrderSection(QWidget* w);
  QWidget* makeEstimateSection(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  void connectButtons();
  void showStatus();
  void openCurrentOrder();  // rsOrder on the navigation form's current order
  void closeOrder();
  void fillCustomerPicker();
  // The customer picker's rows: those read at an earlier opening while no customer was written
  // and the database was not opened anew since, else read now.
  std::shared_ptr<const platform::DataControl::Rows> customerRows();
  void fillFromOrder();
  void readOrderStatus();
  // The fields a save or an update writes; false when a value cannot be stored.
  bool orderFields(bool withRate, store::FieldValues& fields);
  bool storeOrder(bool withRate, const std::function<void(const store::FieldValues&)>& write);
  void importInto(QPlainTextEdit* box);
  void startEditing(const QString& newMode, QPushButton* otherState);
  void showLines(const QString& refusal, void (frmWorkorders::*show)());

  store::Database connection_;
  bool browsing_ = true;  // false while adding or editing
  // Taken before the last read of rsOrder; none when not read.
  store::ChangeMark orderRead_;
  // The customer picker's rows and the mark taken before their read, both kept across an
  // unload: a customer written by any connection of the program, a reopen, a restore or a
  // repair makes the next opening read them again.
  std::shared_ptr<const platform::DataControl::Rows> customerRows_;
  store::TableMark customersRead_;
};

}  // namespace forms

forms::frmWorkorders& frmWorkorders();

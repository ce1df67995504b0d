#pragma once
// The employees window: one employee at a time from rsEmp, the commands that add, save, edit,
// update and delete employees, the list with its search, and the employee's photo and notes.
// Its own connection (open from load to unload) runs the insert and the delete and holds rsEmp;
// the update and the photo and note stores run on modMain::MainDB().
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/DatePicker.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace forms {

class frmEmployees : public platform::Form {
  Q_OBJECT
 public:
  frmEmployees();
  ~frmEmployees() override;

  platform::Ctl<QTabWidget> SSTab1{this};
  // "Employees"
  platform::Ctl<platform::DataControl> employeeRows{this};  // the drop-down's rows
  platform::Ctl<platform::DataCombo> dcbEmp{this};
  platform::Ctl<platform::DatePicker> dtpHireDate{this};
  platform::Ctl<QComboBox> cmbTitle{this};
  platform::Ctl<QLineEdit> Text2{this};       // full name
  platform::Ctl<QPlainTextEdit> Text3{this};  // address, several lines
  platform::Ctl<QLineEdit> Text4{this};       // phone
  platform::Ctl<QLineEdit> Text5{this};       // rate, shown "$#,##0.00;($#,##0.00)"
  platform::Ctl<QLineEdit> mskSSN{this};      // shown 3-2-4 when it holds nine digits
  platform::Ctl<QLineEdit> Text7{this};       // hidden: the shown employee's key
  platform::Ctl<QLabel> Label41{this};        // hidden: the red banner's text
  // "Employee TimeSheet"
  platform::Ctl<QLabel> Label25{this};  // the picked employee's name
  platform::Ctl<QLabel> Label29{this};  // the rate
  platform::Ctl<QGroupBox> Frame2{this};
  // "Employee Profile"
  platform::Ctl<QLabel> imgPhoto{this};
  platform::Ctl<QLabel> Label10{this};
  platform::Ctl<QPlainTextEdit> Text1{this};  // notes
  platform::Ctl<QLabel> lblStatus{this};
  platform::Ctl<QLineEdit> Text9{this};  // hidden: the picture path an insert stores
  platform::Ctl<QPushButton> cmdAddPhoto{this};
  platform::Ctl<QPushButton> cmdClearPic{this};
  platform::Ctl<QPushButton> cmdNotes{this};
  platform::Ctl<QPushButton> cmdUpdateNote{this};
  // "View Employees"
  platform::Ctl<QLabel> Label7{this};
  platform::Ctl<QLineEdit> Text8{this};
  platform::Ctl<platform::ListView> LvwAddEmployees{this};
  // Below the tabs.
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdEdit{this};
  platform::Ctl<QPushButton> cmdSave{this};
  platform::Ctl<QPushButton> cmdUpdate{this};
  platform::CtlArray<QPushButton, 4> cmdBrowse{this};
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdRefresh{this};
  platform::Ctl<QPushButton> cmdClose{this};

  // The window's record source; released at unload.
  store::Recordset rsEmp;

  // They live as long as the program.
  QString m_strMode;           // "ADD" once Add was pressed
  bool m_blnUnsaved = false;   // from Add to Save or Cancel: the window refuses to close
  bool m_blnActivated = false;
  QString m_strPhotoFile;      // the picture held for the next update; empty when none
  QString m_strIniFile;

  void OpenConnection();
  void CloseConnection();
  void SetAddButtons();
  void SetBrowseButtons();
  void LockEmployeeFields();
  void UnlockEmployeeFields();
  void ClearEmployeeFields();
  void FillEmployeeFields();
  void setUpListView();
  void LoadEmpList();
  void FindEmployee();

  void cmdAdd_Click();
  void cmdSave_Click();
  void cmdEdit_Click();
  void cmdUpdate_Click();
  void cmdDelete_Click();
  void cmdCancel_Click();
  void cmdRefresh_Click();
  void cmdClose_Click();
  void cmdBrowse_Click(int index);
  void dcbEmp_Change();

  // The photo and the notes.
  void cmdAddPhoto_Click();
  void cmdClearPic_Click();
  void cmdNotes_Click();
  void cmdUpdateNote_Click();
  void SavePhotoToDB();
  void SaveEmployeeNote();
  void LoadEmployeeNote();

  // The pay side: no effect until the time sheet, deductions and paycheck are built.
  void LoadTimeSheet() {}
  void LoadRegularPay() {}
  void LoadOvertimePay() {}
  void ClearTimeFields() {}
  void LoadDeductions() {}
  void ClearDeductionFields() {}
  void enablePayButtons() {}

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  QWidget* makeEmployeeTab();
  QWidget* makeTimeSheetTab();
  QWidget* makeProfileTab();
  QWidget* makeListTab();
  QWidget* makeButtons(QWidget* w);
  void connectButtons();
  void setEditButtons();
  void lockFields(bool locked);
  // The record side's buttons: browse, add or edit.
  enum class State { Browse, Add, Edit };
  void setState(State state);
  void showRate(const QString& text);
  void showSsn(const QString& text);
  void showPicture(const QString& path);
  // The name and rate labels of the time sheet and profile, from the fields.
  void showNameLabels();
  void loadEmployeeSide();
  // Makes the record whose key Text7 holds current again (after a requery).
  void findShown();
  store::FieldValues recordFields() const;
  void showBanner(const QString& text);
  void countAfterChange(bool unload);

  store::Database connection_;
};

}  // namespace forms

forms::frmEmployees& frmEmployees();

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
#include "platform/MultiLineBox.h"
#include "store/Database.h"
#include "store/Payroll.h"
#include "store/Recordset.h"
#include "store/Table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>
#include <optional>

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
  platform::Ctl<platform::MultiLineBox> Text3{this};  // address, several lines
  platform::Ctl<QLineEdit> Text4{this};       // phone
  platform::Ctl<QLineEdit> Text5{this};       // rate, shown "$#,##0.00;($#,##0.00)"
  platform::Ctl<QLineEdit> mskSSN{this};      // shown 3-2-4 when it holds nine digits
  platform::Ctl<QLineEdit> Text7{this};       // hidden: the shown employee's key
  platform::Ctl<QLabel> Label41{this};        // hidden: the red banner's text
  // "Employee TimeSheet"
  platform::Ctl<QLabel> Label25{this};  // the picked employee's name
  platform::Ctl<QLabel> Label29{this};  // the rate
  platform::Ctl<QGroupBox> Frame2{this};
  // The week's hours, Monday to Sunday, and their total.
  platform::Ctl<QLineEdit> Text6{this}, Text10{this}, Text11{this}, Text12{this}, Text13{this}, Text14{this},
      Text15{this};
  platform::Ctl<QLineEdit> Text16{this};
  platform::Ctl<QLineEdit> Text21{this};  // regular hours
  platform::Ctl<QLineEdit> Text18{this};  // overtime hours
  platform::Ctl<QLineEdit> Text22{this};  // regular pay
  platform::Ctl<QLineEdit> Text19{this};  // overtime pay
  platform::Ctl<QLineEdit> Text20{this};  // gross pay without overtime
  platform::Ctl<QLineEdit> Text17{this};  // gross pay with overtime, in Text20's place
  platform::Ctl<QLabel> Label30{this};
  platform::Ctl<QPushButton> cmdEnterHours{this}, cmdAddNewTime{this};  // place 1
  platform::Ctl<QPushButton> cmdEditHours{this}, cmdUpdateHours{this};  // place 2
  platform::Ctl<QPushButton> cmdAddOT{this}, cmdAdjustOT{this};         // place 3
  platform::Ctl<QPushButton> cmdCancelHours{this};
  // "Payroll Deductions": state and federal tax, SSI, FICA, advance, the two named ones.
  platform::Ctl<QGroupBox> Frame3{this};
  platform::Ctl<QLineEdit> Text23{this}, Text24{this}, Text25{this}, Text26{this}, Text29{this}, Text30{this},
      Text31{this};
  platform::Ctl<QLineEdit> Text32{this};  // exemptions
  platform::Ctl<QLineEdit> Text27{this};  // total deductions
  platform::Ctl<QLineEdit> Text33{this};  // caption of Text31, settings key CustomDED
  platform::Ctl<QLineEdit> Text34{this};  // caption of Text30, settings key CustomDED1
  platform::Ctl<QPushButton> cmdAddDed{this}, cmdSaveDed{this};
  platform::Ctl<QLineEdit> Text28{this};  // net pay
  platform::Ctl<QPushButton> cmdPrintCheck{this};
  // "Employee Profile"
  platform::Ctl<QLabel> imgPhoto{this};
  platform::Ctl<QLabel> Label10{this};
  platform::Ctl<platform::MultiLineBox> Text1{this};  // notes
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

  // The pay side: the time sheet, the deductions and net pay, the paycheck.
  void LoadTimeSheet();
  // The regular week: the check reports a week above it, and the regular pay's caption names it.
  static constexpr int kRegularWeekHours = 40;
  void CheckOverFortyHours();
  void LoadRegularPay();
  void LoadOvertimePay();
  void SaveOvertimeHours();
  void ClearTimeFields();
  void UnlockTimeFields();
  void LockTimeFields();
  void LoadDeductions();
  void ClearDeductionFields();
  void UnlockDeductionFields();
  void LockDeductionFields();
  void enablePayButtons();
  void cmdEnterHours_Click();
  void cmdAddNewTime_Click();
  void cmdEditHours_Click();
  void cmdUpdateHours_Click();
  void cmdAddOT_Click();
  void cmdAdjustOT_Click();
  void cmdCancelHours_Click();
  void cmdAddDed_Click();
  void cmdSaveDed_Click();
  void cmdPrintCheck_Click();
  // Why no check is made for an employee whose pay the views cannot work out.
  static const QString kPayUnknown;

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
  // The pay side's pieces, inside Frame2.
  void makeTimeSheet();
  QLayout* makeDays();
  QLayout* makeTimeButtons();
  QGroupBox* makeDeductions();
  QLayout* makePay();
  void connectPayControls();
  std::array<QLineEdit*, 7> dayBoxes() const;
  std::array<QLineEdit*, 7> amountBoxes() const;
  // The two custom captions from the settings file, as the last step of a fill.
  void readDeductionCaptions();
  // The gross pay with overtime in the gross-pay place, or the one without.
  void chooseGrossBox(bool overtime);
  // Net pay: the chosen gross pay less the stored total deductions.
  void showNetPay();
  // The pay figures the views give (regular, overtime, gross, net), after a write they are worked
  // from; the hours boxes keep what they hold.
  void showStoredPay();
  // The pay boxes of Emp_Hours and of OTime, from the views; the row read, if any.
  std::optional<store::payroll::RegularPay> showRegularPay();
  std::optional<store::payroll::OvertimePay> showOvertimePay();
  // What the boxes hold, each checked as a number first; nothing when one is not.
  std::optional<store::payroll::Week> typedWeek();
  std::optional<store::payroll::Deductions> typedDeductions();
  // Runs a pay write and says what kept it from being stored; true when it was stored.
  bool stored(const std::function<store::payroll::Outcome()>& write);
  bool AddTimeSheet();
  bool UpdateTimeSheet();
  bool SaveAdjustedHours();
  bool UpdateDeductions();
  void connectButtons();
  void chainTabs();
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

// The employees window's record commands: pick and browse, add and save, edit and update,
// delete, cancel, requery and close.
#include "payroll/frmEmpErr.h"
#include "payroll/frmEmpProg.h"
#include "payroll/frmEmployees.h"
#include "platform/Focus.h"
#include "platform/Refusal.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Paths.h"
#include "platform/RecordMoves.h"
#include "shell/modMain.h"
#include "store/Employees.h"
#include "store/Keys.h"
#include "store/Payroll.h"

namespace forms {

// ---- pick and browse ----

void frmEmployees::loadEmployeeSide() {
  vb::ResumeNext([&] { showNameLabels(); });
  vb::ResumeNext([&] { LoadTimeSheet(); });
  vb::ResumeNext([&] { LoadRegularPay(); });
  vb::ResumeNext([&] { LoadOvertimePay(); });
  vb::ResumeNext([&] { LoadEmployeeNote(); });
  vb::ResumeNext([&] { LoadDeductions(); });
}

namespace {
// A rate below zero, or one the pay views cannot work out, is refused at its box; a text that is
// no number is left to the write's own conversion.
bool rateTaken(QLineEdit* rateBox) {
  const QString typed = rateBox->text();
  const std::optional<vb::Currency> rate = vb::parseCurrency(typed);
  const std::optional<double> number = vb::parseNumber(typed);
  if (!rate && !number) return true;
  const bool negative = rate ? *rate < vb::Currency() : *number < 0;
  if (!negative && rate && store::payroll::rateWorkedOut(*rate)) return true;
  platform::refuse(rateBox, QStringLiteral("SalaryRate"),
                   negative ? QStringLiteral("must not be negative.") : QStringLiteral("is too large."));
  return false;
}

// A pick that finds no employee shows none, so nothing acts on the record current before.
void emptyEmployeeFields(frmEmployees& f) {
  for (QLineEdit* box : {f.Text2.get(), f.Text4.get(), f.Text5.get(), f.mskSSN.get(), f.Text7.get()}) box->clear();
  for (QPlainTextEdit* box : {f.Text1.get(), f.Text3.get()}) box->clear();
  f.cmbTitle->setCurrentText(QString());
  f.dtpHireDate->setValue(vb::Value::Null());
  f.imgPhoto->clear();
  f.Label10->clear();
}
}  // namespace

void frmEmployees::dcbEmp_Change() {
  vb::ResumeNext([&] {
    if (rsEmp.RecordCount() > 0) rsEmp.MoveFirst();
  });
  bool found = false;
  vb::ResumeNext([&] {
    rsEmp.FindFirst(QStringLiteral("EmployeeID"), store::keyParam(dcbEmp->BoundText()));
    found = !rsEmp.NoMatch();
  });
  m_strPhotoFile.clear();
  if (found) vb::ResumeNext([&] { FillEmployeeFields(); });
  else emptyEmployeeFields(*this);
  loadEmployeeSide();
  vb::ResumeNext([&] { enablePayButtons(); });
}

// "| <<" and ">> |" beep every time; "<" and ">" stop silently at the ends.
void frmEmployees::cmdBrowse_Click(int index) {
  vb::ResumeNext([&] { platform::moveClamped(rsEmp, index); });
  if (index == 0 || index == 3) platform::Beep();
  m_strPhotoFile.clear();
  vb::ResumeNext([&] { FillEmployeeFields(); });
  loadEmployeeSide();
}

void frmEmployees::findShown() {
  if (!Text7->text().isEmpty()) rsEmp.FindFirst(QStringLiteral("EmployeeID"), store::keyParam(Text7->text()));
}

// ---- add and save ----

void frmEmployees::cmdAdd_Click() {
  try {
    m_strMode = QStringLiteral("ADD");
    m_blnUnsaved = true;
    SetAddButtons();
    UnlockEmployeeFields();
    ClearEmployeeFields();
    // The picture buttons are off while adding: a new employee starts with the default picture.
    Text9->setText(paths::inProgram(paths::DefaultPicture));
    Frame2->setEnabled(false);
    ClearTimeFields();
    ClearDeductionFields();
    vb::ResumeNext([&] { platform::SetFocus(dtpHireDate.get()); });
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmEmployees::showBanner(const QString& text) {
  vb::ResumeNext([&] { Label41->setText(text); });
  vb::ResumeNext([] { ::frmEmpErr().Show(); });
}

// A refused insert keeps the add state and the typed values; once the row is stored the
// window leaves the add state whatever follows.
void frmEmployees::cmdSave_Click() {
  if (m_strMode == QStringLiteral("ADD")) {
    if (!rateTaken(Text5.get())) return;
    try {
      store::FieldValues fields = recordFields();
      fields.emplace_back(QStringLiteral("Notes"), Text1->toPlainText());
      fields.emplace_back(QStringLiteral("FileName"), Text9->text());
      store::employees::insert(connection_, fields);
    } catch (const vb::Error& e) {
      showBanner(e.Description());
      return;
    }
  }
  m_blnUnsaved = false;
  vb::ResumeNext([&] { Frame2->setEnabled(true); });
  countAfterChange(true);
}

// After a stored change: the browse state, then the progress box, which shows the window again
// (loading it anew when `unload` has unloaded it).
void frmEmployees::countAfterChange(bool unload) {
  try {
    SetBrowseButtons();
    LockEmployeeFields();
    if (unload) Unload();
    ::frmEmpProg().Show();
  } catch (const vb::Error& e) {
    showBanner(e.Description());
  }
}

// ---- edit and update ----

void frmEmployees::cmdEdit_Click() {
  if (dcbEmp->Text().isEmpty()) {
    platform::MsgBox(QStringLiteral("Select an employee from the dropdown box to edit"), platform::vbOKOnly);
    return;
  }
  setEditButtons();
  UnlockEmployeeFields();
  vb::ResumeNext([&] { platform::SetFocus(dtpHireDate.get()); });
}

// The record is written with its hire date; then rsEmp, the list, the drop-down and the pay show
// the new values and the window stays on that employee. A refused change keeps the edit state.
void frmEmployees::cmdUpdate_Click() {
  if (dcbEmp->Text().isEmpty()) {
    platform::MsgBox(QStringLiteral("You must select the employee to edit from the dropdown list first"),
                     platform::vbOKOnly);
    return;
  }
  if (!rateTaken(Text5.get())) return;
  const QString key = Text7->text();
  try {
    // An employee removed since it was shown is not written back.
    if (store::employees::update(modMain::MainDB(), store::keyParam(key), recordFields()) != store::Write::Done)
      vb::raiseNoCurrentRecord();
  } catch (const vb::Error& e) {
    vb::ResumeNext([&] { FillEmployeeFields(); });
    showBanner(e.Description());
    return;
  }
  try {
    SavePhotoToDB();
  } catch (const vb::Error& e) {
    showBanner(e.Description());
  }
  m_strPhotoFile.clear();
  vb::ResumeNext([&] {
    rsEmp.Requery();
    findShown();
  });
  vb::ResumeNext([&] { LoadEmpList(); });
  vb::ResumeNext([&] {
    dcbEmp->Refresh();
    dcbEmp->setBoundText(key);
  });
  vb::ResumeNext([&] { FillEmployeeFields(); });
  vb::ResumeNext([&] { showNameLabels(); });
  // The pay is worked from the rate: the time sheet and the check show it at the rate stored.
  vb::ResumeNext([&] { showStoredPay(); });
  countAfterChange(false);
}

// ---- delete, cancel, requery, close ----

void frmEmployees::cmdDelete_Click() {
  if (Text7->text().isEmpty()) {
    platform::MsgBox(QStringLiteral("No employee selected to delete"), platform::vbOKOnly);
    return;
  }
  const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to Remove ? ") + Text2->text(),
                                      platform::vbYesNo, QStringLiteral("Confirm"));
  if (answer != platform::vbYes) return;
  try {
    if (store::employees::remove(connection_, store::keyParam(Text7->text())) ==
        store::employees::Removal::HasLabor) {
      platform::MsgBox(QStringLiteral("This employee is used by labor lines and cannot be deleted"),
                       platform::vbExclamation);
      return;
    }
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return;
  }
  countAfterChange(true);
}

// The fields come back from the record that is current, and it stays current; the picker names
// the employee shown. With no employee stored, what was typed is dropped all the same.
void frmEmployees::cmdCancel_Click() {
  vb::ResumeNext([&] {
    if (!rsEmp.isOpen() || rsEmp.isBOF() || rsEmp.isEOF()) emptyEmployeeFields(*this);
  });
  vb::ResumeNext([&] { FillEmployeeFields(); });
  vb::ResumeNext([&] {
    dcbEmp->Refresh();
    dcbEmp->setBoundText(Text7->text());
  });
  vb::ResumeNext([&] { showNameLabels(); });
  vb::ResumeNext([&] {
    SetBrowseButtons();
    LockEmployeeFields();
    Frame2->setEnabled(true);
  });
  vb::ResumeNext([&] { LoadTimeSheet(); });
  m_strPhotoFile.clear();
  m_blnUnsaved = false;
}

void frmEmployees::cmdRefresh_Click() {
  vb::ResumeNext([] { ::frmEmpProg().Show(); });
  vb::ResumeNext([&] {
    rsEmp.Requery();
    findShown();
  });
  vb::ResumeNext([&] { LoadEmpList(); });
  vb::ResumeNext([&] { dcbEmp->Refresh(); });  // the shown employee stays picked
}

// The unload refreshes the orders window's employee list and releases rsEmp.
void frmEmployees::cmdClose_Click() {
  modMain::PlayClickSound();
  Unload();
}

}  // namespace forms

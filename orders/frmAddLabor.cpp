/*
 * The employee picker. It sets up its columns at load and refills the list from the labour picks
 * at every activation. Enter in the search box runs a find. A double click or Add Labor copies the
 * selected employee's id, name and listed rate into the labour window, then unloads the picker.
 */
#include "orders/frmAddLabor.h"

#include "orders/LineWindows.h"
#include "orders/frmWorkorderLabor.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "shell/modMain.h"
#include "store/Employees.h"
#include "store/OrderLines.h"


forms::frmAddLabor& frmAddLabor() { return platform::registry().form<forms::frmAddLabor>(); }

namespace forms {

namespace {
// EmpID has width 0 but becomes each row's text, which AddLabor_Click copies as the employee id.
// The SSN cell goes through shownSsn before it is shown.
constexpr platform::ListColumn kColumns[] = {
    {"EmpID", 0, "EmployeeID"},
    {"Employee Name", 2000, "FullName"},
    {"Contact Phone", 1800, "ContactPhone"},
    {"Salary Rate", 1500, "BillingRate", vb::MoneyFormat},
    {"SSN Number", 1500, "SSNNumber", &frmAddLabor::shownSsn},
};
// These indexes are sub-item positions, looked up by source name.
constexpr int kName = platform::columnOf(kColumns, "FullName");
constexpr int kRate = platform::columnOf(kColumns, "BillingRate");
}  // namespace

frmAddLabor::frmAddLabor() : Form(QStringLiteral("frmAddLabor")) {}

QWidget* frmAddLabor::createWindow() {
  QWidget* w = orders::makePickerWindow(QStringLiteral("    Viewing Employees"), QStringLiteral("&Add Labor"),
                                        QSize(7200, 3600), {Label1, Text1, Label3, LvwAddEmployees, AddLabor, cmdClose});
  connect(Text1.get(), &QLineEdit::returnPressed, this, [this] { FindEmployee(); });
  connect(LvwAddEmployees.get(), &platform::ListView::DblClick, this, [this] { AddLabor_Click(); });
  connect(AddLabor.get(), &QPushButton::clicked, this, [this] { AddLabor_Click(); });
  connect(cmdClose.get(), &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  return w;
}

void frmAddLabor::Form_Load() { setUpListView(); }

void frmAddLabor::Form_Activate() { LoadEmpList(); }

void frmAddLabor::setUpListView() { platform::setUpColumns(*LvwAddEmployees, kColumns); }

QString frmAddLabor::shownSsn(const QString& stored) {
  const QString digits = store::employees::ssnDigits(stored);
  // If ssnDigits gives "123456789", the cell reads "***-**-6789". Three digits or fewer show the
  // stored text.
  if (digits.size() < 4) return stored;
  return QStringLiteral("***-**-") + digits.right(4);
}

void frmAddLabor::LoadEmpList() {
  const platform::ListUpdate updating(*LvwAddEmployees);
  LvwAddEmployees->Clear();
  store::Result rows;
  // A failed read leaves rows empty, so addRows returns at once and the list stays cleared.
  vb::ResumeNext([&] { rows = store::orderlines::labor::picks(modMain::MainDB()); });
  orders::addRows(*LvwAddEmployees, kColumns, rows);
}

// With no employee selected the labour window keeps its employee; its hours box is emptied.
void frmAddLabor::AddLabor_Click() {
  auto& labor = ::frmWorkorderLabor();
  if (platform::ListItem* row = LvwAddEmployees->SelectedItem()) {
    vb::ResumeNext([&] {
      labor.EmployeeID->setText(row->Text());
      labor.Text2->setText(row->SubItems(kName));
      labor.BillingRate->setText(row->SubItems(kRate));  // the listed money text
      // employeePicked runs only after the id, name and rate boxes have been set.
      labor.employeePicked();
    });
  }
  vb::ResumeNext([&] {
    labor.BillableHours->clear();
    platform::SetFocus(labor.BillableHours.get());
  });
  // The picker unloads whether or not a row was picked.
  Unload();
}

void frmAddLabor::cmdClose_Click() {
  modMain::PlayClickSound();
  Unload();
}

void frmAddLabor::FindEmployee() { orders::findInPicker(*LvwAddEmployees, *Label3, Text1->text()); }

}  // namespace forms

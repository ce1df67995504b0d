// The employees window's profile: the photo, stored through the picture store, and the notes.
#include "payroll/frmEmployees.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/PictureFile.h"
#include "shell/modMain.h"
#include "store/Employees.h"
#include "store/Keys.h"
#include "store/PictureStore.h"
#include "store/Workorders.h"

namespace forms {

namespace {
// The employee Text7 names, or Null when it names none that exists: the stores never add a row.
vb::Value existingEmployee(const QString& key) {
  if (key.isEmpty()) return vb::Value::Null();
  const vb::Value id = store::keyParam(key);
  return store::workorders::employeeExists(modMain::MainDB(), id) ? id : vb::Value::Null();
}
}  // namespace

// ---- the photo ----

// A picture that cannot be shown is held all the same.
void frmEmployees::cmdAddPhoto_Click() {
  const QString path = platform::choosePictureFile(QStringLiteral("Add Photo"));
  if (path.isEmpty()) return;
  m_strPhotoFile = path;
  vb::ResumeNext([&] { showPicture(path); });
  vb::ResumeNext([&] { Text9->setText(path); });
}

// The default picture is held for the next update.
void frmEmployees::cmdClearPic_Click() {
  m_strPhotoFile = paths::inProgram(paths::DefaultPicture);
  try {
    showPicture(m_strPhotoFile);
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

// An employee removed since it was shown is refused (raised to the update), not added again.
void frmEmployees::SavePhotoToDB() {
  modMain::OpenDB();
  if (m_strPhotoFile.isEmpty()) return;
  store::savePicture(modMain::MainDB(), {QStringLiteral("Employees"), QStringLiteral("EmployeeID"), QStringLiteral("Photo")},
                     store::keyParam(Text7->text()), m_strPhotoFile, platform::statusLabelAndBox(lblStatus.get()));
}

// ---- the notes ----

// "&Save Employee Note" only for an employee with a key: an employee being added has none yet.
void frmEmployees::cmdNotes_Click() {
  Text1->setReadOnly(false);
  cmdNotes->setVisible(false);
  cmdUpdateNote->setVisible(true);
  cmdUpdateNote->setEnabled(!Text7->text().isEmpty());
}

void frmEmployees::cmdUpdateNote_Click() {
  try {
    SaveEmployeeNote();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
  cmdNotes->setVisible(true);
  cmdUpdateNote->setVisible(false);
}

void frmEmployees::SaveEmployeeNote() {
  modMain::OpenDB();
  const vb::Value id = existingEmployee(Text7->text());
  if (!id.isNull()) store::employees::update(modMain::MainDB(), id, {{QStringLiteral("Notes"), Text1->toPlainText()}});
}

void frmEmployees::LoadEmployeeNote() {
  Text1->setPlainText(store::employees::note(modMain::MainDB(), store::keyParam(Text7->text())).toDisplayText());
}

}  // namespace forms

#include "shell/modDatabase.h"

#include "platform/Form.h"
#include "platform/MousePointer.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "shell/frmDB.h"
#include "shell/modMain.h"
#include "store/Backup.h"

#include <QLabel>

namespace modDatabase {
namespace {

State& state() { return platform::registry().module<State>(); }

// The copy runs between the pointer and status changes, which go on past their own failures.
template <class Copy>
bool copyWithStatus(const QString& status, Copy&& copy) {
  vb::ResumeNext([] { platform::Screen::setMousePointer(platform::vbHourglass); });
  vb::ResumeNext([&] { ShowStatus(status, true); });
  bool ok = false;
  try {
    copy();
    ok = true;
  } catch (const vb::Error&) {
    ok = false;
  }
  vb::ResumeNext([] { platform::Screen::setMousePointer(platform::vbDefault); });
  vb::ResumeNext([] { ShowStatus(QString(), false); });
  return ok;
}

}  // namespace

bool BackupDatabase() {
  return copyWithStatus(QStringLiteral("Backing Up Data Files"), [] {
    store::backupDatabase(paths::inProgram(paths::Database), paths::inProgram(paths::Backup));
  });
}

bool RestoreDatabase() {
  return copyWithStatus(QStringLiteral("Restoring Data Files"), [] {
    store::restoreDatabase(paths::inProgram(paths::Backup), paths::inProgram(paths::Database));
  });
}

void showMaintenanceAfterRestore() {
  if (state().showMaintenance) state().showMaintenance();
}

void RestoreFromBackup() {
  try {
    if (!modMain::FileExists(paths::inProgram(paths::Backup))) {
      platform::MsgBox(QStringLiteral("There is no Backup Data to Restore from"), platform::vbOKOnly);
      return;
    }
    const int answer = platform::MsgBox(
        QStringLiteral("Restoring the Database from backup files will replace the existing database.") +
            QStringLiteral("\nAre you sure you want to Continue?"),
        platform::vbYesNo, QStringLiteral("Restore From Backup Data"));
    if (answer != platform::vbYes) {
      platform::MsgBox(QStringLiteral("Database Restore Canceled"), platform::vbOKOnly);
      return;
    }
    if (!modMain::UnloadAllForms()) {  // a window kept its unsaved work
      platform::MsgBox(QStringLiteral("Database Restore Canceled"), platform::vbOKOnly);
      showMaintenanceAfterRestore();  // the windows already closed come back
      return;
    }
    modMain::closeMainDB();
    ::frmDB().m_strType = QStringLiteral("Restore");
    ::frmDB().Show(true);
  } catch (const vb::Error&) {
    platform::MsgBox(RestoreErrorText, platform::vbOKOnly);
  }
}

void RepairDatabase() {
  const QString file = paths::inProgram(paths::Database);
  try {
    platform::Screen::setMousePointer(platform::vbHourglass);
    ShowStatus(QStringLiteral("Repairing ") + file, true);
    // A window that kept its unsaved work keeps its connection too; the check reads the file
    // through a connection of its own either way.
    if (modMain::UnloadAllForms()) modMain::closeMainDB();
    const int problems = store::checkIntegrity(file).problems;
    platform::Screen::setMousePointer(platform::vbDefault);
    ShowStatus(QString(), false);
    store::forgetFileCheck(file);  // the file the repair looked at is checked whole when it opens
    modMain::OpenDB();  // shows its own failure; the repair goes on
    if (state().refreshAfterRepair) state().refreshAfterRepair();
    platform::MsgBox(store::repairReport(problems), platform::vbOKOnly);
  } catch (const vb::Error&) {
    platform::MsgBox(RepairErrorText, platform::vbOKOnly);
    vb::ResumeNext([] { platform::Screen::setMousePointer(platform::vbDefault); });
    vb::ResumeNext([] { ShowStatus(QString(), false); });
  }
}

void ShowStatus(const QString& text, bool busy) {
  if (text.isEmpty()) {
    platform::Screen::setMousePointer(platform::vbDefault);
    return;
  }
  frmDB().lblStatus->setText(busy ? text + QStringLiteral(", please wait...") : text);
}

}  // namespace modDatabase

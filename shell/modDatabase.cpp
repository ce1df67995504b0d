#include "shell/modDatabase.h"

#include "platform/MousePointer.h"
#include "platform/Paths.h"
#include "shell/frmDB.h"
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

void ShowMaintenanceAfterRestore() {
  if (state().showMaintenance) state().showMaintenance();
}

void ShowStatus(const QString& text, bool busy) {
  if (text.isEmpty()) {
    platform::Screen::setMousePointer(platform::vbDefault);
    return;
  }
  frmDB().lblStatus->setText(busy ? text + QStringLiteral(", please wait...") : text);
}

}  // namespace modDatabase

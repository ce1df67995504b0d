#pragma once
// The database tools' copies of the file: the backup, the restore and the status text of the
// database box.
#include "platform/Registry.h"

#include <QString>
#include <functional>

namespace modDatabase {

inline const QString BackupErrorText =
    QStringLiteral("An un-known error occurred while Backing Up the Database!\nSorry for the inconvenience");
inline const QString RestoreErrorText =
    QStringLiteral("An un-known error occurred while Restoring the Database!\nSorry for the inconvenience");

inline const QString RepairErrorText =
    QStringLiteral("An un-known error occurred while Repairing the Database!\nSorry for the inconvenience");

struct State : platform::ModuleState {
  // Shows the maintenance window again after a restore; set by that window (nothing until then).
  std::function<void()> showMaintenance;
  // Brings the main window's tree back after a repair; set by the main window.
  std::function<void()> refreshAfterRepair;
};

// Writes a checked copy of the database to "ZeltoDat/db2BACKUP.mdb" (hourglass and status text
// meanwhile). True when the new backup stands; on false the earlier backup is as it was.
bool BackupDatabase();
// Checks the backup and copies it into the database. False, with the database unchanged, when
// there is no sound backup or the copy failed.
bool RestoreDatabase();
// What follows a restore that succeeded: the maintenance window comes back.
void showMaintenanceAfterRestore();

// The maintenance window's restore command: asks, unloads every window but the first, closes the
// database and runs the restore box. Stops with "Database Restore Canceled" when the user says No
// or a window refuses to close, so nothing is copied under an open window.
void RestoreFromBackup();
// The maintenance window's repair command: unloads the windows, closes the database, checks the
// file (nothing is repaired or compacted), opens it again and reports what the check found.
void RepairDatabase();

// An empty text resets the mouse pointer; otherwise frmDB.lblStatus shows the text (followed by
// ", please wait..." when busy), loading frmDB hidden when it is not loaded.
void ShowStatus(const QString& text, bool busy);

}  // namespace modDatabase

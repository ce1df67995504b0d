/*
 * Sets the maintenance box's five caption ranges over the 100 steps. A 'Restore' type copies
 * through modDatabase's restore and any other type through DatabaseBox. After the count a Backup
 * or Restore box unloads, and a restore shows maintenance again.
 */
#include "shell/frmDB.h"

#include "platform/Registry.h"

#include "shell/modDatabase.h"

namespace forms {

frmDB::frmDB()
    : DatabaseBox(QStringLiteral("frmDB"),
                  {{1, 5, QStringLiteral("Please Wait...."), QStringLiteral("Status in progress..")},
                   {6, 35, QStringLiteral("Verifying Database....")},
                   {36, 65, QStringLiteral("Validating Integrity....")},
                   {66, 90, QStringLiteral("Checking Database...")},
                   {91, 100, std::nullopt, QStringLiteral("Completed Successfully..")}},
                  91) {}

void frmDB::EndProgress() {
  // Any other type leaves the box loaded.
  if (m_strType == QLatin1String("Backup") || m_strType == QLatin1String("Restore")) Unload();
}

bool frmDB::runCopy() {
  if (m_strType == QLatin1String("Restore")) return modDatabase::RestoreDatabase();
  return DatabaseBox::runCopy();
}

QString frmDB::failureText() const {
  return m_strType == QLatin1String("Restore") ? modDatabase::RestoreErrorText : modDatabase::BackupErrorText;
}

// A failed restore has left the file as it was: the program goes on as after a restore.
void frmDB::afterFailure() {
  // Only a restore has a follow-on; a failed backup does nothing more here.
  if (m_strType == QLatin1String("Restore")) modDatabase::showMaintenanceAfterRestore();
}

void frmDB::followUp() {
  vb::ResumeNext([&] { EndProgress(); });
  // Guarded apart from EndProgress, so a failing unload does not keep maintenance from showing.
  if (m_strType == QLatin1String("Restore")) vb::ResumeNext([] { modDatabase::showMaintenanceAfterRestore(); });
}

}  // namespace forms

forms::frmDB& frmDB() { return platform::registry().form<forms::frmDB>(); }

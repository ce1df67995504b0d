/*
 * Gives the pre-update backup box its five caption ranges over the count and 66 as its backup
 * step. When the count ends, the box closes itself, and its unload starts the updater only if the
 * copy did not fail.
 */
#include "shell/frmDB3.h"

#include "platform/Registry.h"
#include "shell/frmCheckUpdates.h"

namespace forms {

// This box says "Completed Successfully.." from step 66 on, so its backup is made before then.
frmDB3::frmDB3()
    : DatabaseBox(QStringLiteral("frmDB3"),
                  {{1, 5, QStringLiteral("Please Wait...."), QStringLiteral("Status in progress..")},
                   {6, 35, QStringLiteral("Verifying Database....")},
                   {36, 65, QStringLiteral("Validating Integrity...."), QStringLiteral("Update In Progress ...")},
                   {66, 90, QStringLiteral("Checking Database.."), QStringLiteral("Completed Successfully..")},
                   {91, 100, QStringLiteral("Exiting...Starting Live Update")}},
                  66) {}

// The follow-up only closes the box, so the hand-over happens in boxUnload, which every unload
// runs through.
void frmDB3::followUp() { Unload(); }

void frmDB3::boxUnload(bool& cancel) {
  (void)cancel;
  // The cancel flag is never set, so the unload always goes on; a failed copy only skips the
  // updater.
  if (!copyFailed()) HandOverToUpdater();
}

void frmDB3::HandOverToUpdater() { frmCheckUpdates::startUpdater(); }

}  // namespace forms

forms::frmDB3& frmDB3() { return platform::registry().form<forms::frmDB3>(); }

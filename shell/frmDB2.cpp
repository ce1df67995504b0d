/*
 * Sets the second database box's five caption ranges, worded slightly unlike frmDB's. After the
 * count it unloads, and its unload shows the closing box unless the copy failed.
 */
#include "shell/frmDB2.h"

#include "platform/Registry.h"

#include "shell/frmClose.h"

namespace forms {

frmDB2::frmDB2()
    : DatabaseBox(QStringLiteral("frmDB2"),
                  {{1, 5, QStringLiteral("Please Wait...."), QStringLiteral("Status in progress...")},
                   {6, 35, QStringLiteral("Verifying Database...")},
                   {36, 65, QStringLiteral("Validating Integrity...")},
                   {66, 90, QStringLiteral("Checking Database..")},
                   {91, 100, std::nullopt, QStringLiteral("Completed Successfully..")}},
                  91) {}

void frmDB2::followUp() { Unload(); }

void frmDB2::boxUnload(bool& cancel) {
  (void)cancel;
  // A failed copy leaves the program running.
  if (!copyFailed()) vb::ResumeNext([] { ::frmClose().Show(); });
}

}  // namespace forms

forms::frmDB2& frmDB2() { return platform::registry().form<forms::frmDB2>(); }

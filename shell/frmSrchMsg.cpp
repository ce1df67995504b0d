/*
 * Ties the timed banner to the navigation form: the text it shows comes from that form's hidden
 * Label25.
 */
#include "shell/frmSrchMsg.h"

#include "platform/Registry.h"
#include "shell/frmTree.h"

namespace forms {

frmSrchMsg::frmSrchMsg() : TimedBanner(QStringLiteral("frmSrchMsg"), 5) {}

// The label is read again on every call, never kept.
QString frmSrchMsg::sourceText() { return ::frmTree().Label25->text(); }

}  // namespace forms

forms::frmSrchMsg& frmSrchMsg() { return platform::registry().form<forms::frmSrchMsg>(); }

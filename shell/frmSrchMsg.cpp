#include "shell/frmSrchMsg.h"

#include "platform/Registry.h"
#include "shell/frmTree.h"

namespace forms {

frmSrchMsg::frmSrchMsg() : TimedBanner(QStringLiteral("frmSrchMsg"), 5) {}

QWidget* frmSrchMsg::createWindow() { return makeBanner(4800, 600, 0, 150, 4800, 300); }

void frmSrchMsg::showCaptions() {
  if (readBar() <= 100) Label1->setText(::frmTree().Label25->text());
}

}  // namespace forms

forms::frmSrchMsg& frmSrchMsg() { return platform::registry().form<forms::frmSrchMsg>(); }

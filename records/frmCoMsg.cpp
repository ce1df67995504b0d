#include "records/frmCoMsg.h"

#include "platform/Colors.h"
#include "platform/Registry.h"
#include "shell/modMain.h"
#include "store/CompanySetup.h"

#include <utility>

forms::frmCoMsg& frmCoMsg() { return platform::registry().form<forms::frmCoMsg>(); }

namespace forms {

frmCoMsg::frmCoMsg()
    : CompanyBox(QStringLiteral("frmCoMsg"),
                 {15,
                  {{1, 5, QStringLiteral("Please Wait....")}, {6, 65, QStringLiteral("Updating Company Records..")}},
                  platform::barSteelBlue,
                  1,
                  platform::boxGrey}) {}

// A failing delete is passed over.
void frmCoMsg::followUp() {
  const vb::Value id = std::exchange(setupId, vb::Value::Null());
  vb::ResumeNext([&] {
    if (!id.isNull()) store::company::remove(modMain::MainDB(), id);
  });
  CompanyBox::followUp();
}

}  // namespace forms

#include "records/frmCoMsg.h"

#include "platform/Colors.h"
#include "platform/Registry.h"
#include "records/frmCompanySetup.h"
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

// A failing delete is passed over. The company window comes back loaded anew, on the first
// record still stored, also when it was shown or loaded hidden while the box counted.
void frmCoMsg::followUp() {
  const vb::Value id = std::exchange(setupId, vb::Value::Null());
  vb::ResumeNext([&] {
    if (!id.isNull()) store::company::remove(modMain::MainDB(), id);
  });
  if (::frmCompanySetup().isLoaded()) ::frmCompanySetup().Unload();
  CompanyBox::followUp();
}

}  // namespace forms

#include "records/frmCusMsg.h"

#include "platform/Registry.h"
#include "records/frmCustomers.h"

forms::frmCusMsg& frmCusMsg() { return platform::registry().form<forms::frmCusMsg>(); }

namespace forms {

frmCusMsg::frmCusMsg() : TimedBanner(QStringLiteral("frmCusMsg"), 5) {}

QString frmCusMsg::bannerText() {
  if (!frmCustomers::isOpen()) return Label1->text();
  return ::frmCustomers().Label10->text();
}

}  // namespace forms

#include "records/frmCusErr.h"

#include "platform/Focus.h"
#include "platform/Registry.h"
#include "records/frmCustomers.h"

forms::frmCusErr& frmCusErr() { return platform::registry().form<forms::frmCusErr>(); }

namespace forms {

frmCusErr::frmCusErr() : TimedBanner(QStringLiteral("frmCusErr"), 30) {}

// A customers window closed between the steps is not loaded again for the banner.
QString frmCusErr::bannerText() {
  if (!frmCustomers::isOpen()) return Label1->text();
  return ::frmCustomers().Label9->text();
}

void frmCusErr::followUp() {
  Unload();
  if (frmCustomers::isOpen()) vb::ResumeNext([] { platform::SetFocus(::frmCustomers().Text1.get()); });
}

}  // namespace forms

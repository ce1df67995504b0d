#include "records/frmCustProg.h"

#include "orders/frmWorkorders.h"
#include "platform/Colors.h"
#include "platform/Registry.h"
#include "platform/Twips.h"
#include "records/frmCustomers.h"
#include "shell/frmTree.h"

#include <QColor>
#include <QDialog>

forms::frmCustProg& frmCustProg() { return platform::registry().form<forms::frmCustProg>(); }

namespace forms {

namespace {
const std::vector<shell::CaptionRow>& rows() {
  static const std::vector<shell::CaptionRow> r{{1, 5, QStringLiteral("Please Wait....")},
                                                {6, 70, QStringLiteral("Please Wait..Updating Records....")},
                                                {71, 100, QStringLiteral("ReLoading Customers Records...")}};
  return r;
}
}  // namespace

frmCustProg::frmCustProg() : TimedProgressBox(QStringLiteral("frmCustProg"), 30) { setHourglassWhileLoaded(true); }

QWidget* frmCustProg::createWindow() {
  QDialog* w = makeBoxWindow(4680, 1320);
  platform::setBackColor(w, platform::boxGrey);
  Label1 = makeLabel(w, 120, 180, 4440, 300, true);
  PB = makeBar(w, platform::barGreen, 5, platform::twips(240), platform::twips(600), platform::twips(4200), platform::twips(330));
  return w;
}

void frmCustProg::startCount() {
  if (frmCustomers::isOpen()) ::frmCustomers().setCommandsEnabled(false);
}

void frmCustProg::showCaptions() {
  const shell::CaptionRow* row = rowOfBar(rows());
  if (row && row->text1) vb::ResumeNext([&] { Label1->setText(*row->text1); });
}

// After the step's yield, so what the user did between steps is seen. A customers window that
// was closed meanwhile is not loaded again; the orders window's picker loads that window hidden,
// so its order requery works from the next step on. What nothing changed since its last read is
// kept, shown as a fresh read shows it.
void frmCustProg::afterYield(int step) {
  (void)step;
  vb::ResumeNext([] { ::frmTree().FillListView(); });
  vb::ResumeNext([] { ::frmTree().UpdateTree(); });
  vb::ResumeNext([] {
    if (frmCustomers::isOpen()) ::frmCustomers().refreshCustomerList();
  });
  vb::ResumeNext([] {
    if (::frmWorkorders().isLoaded()) ::frmWorkorders().requeryOrderIfChanged();
  });
  vb::ResumeNext([] { ::frmWorkorders().refreshCustomerPickerIfChanged(); });
}

void frmCustProg::followUp() {
  if (frmCustomers::isOpen()) vb::ResumeNext([] { ::frmCustomers().setCommandsEnabled(true); });
  Unload();
}

}  // namespace forms

#include "orders/frmProgress.h"

#include "orders/frmWorkorders.h"
#include "platform/Colors.h"
#include "platform/Registry.h"
#include "platform/Twips.h"
#include "shell/frmTree.h"

#include <QDialog>
#include <QGroupBox>

forms::frmProgress& frmProgress() { return platform::registry().form<forms::frmProgress>(); }

namespace forms {

namespace {
const std::vector<shell::CaptionRow>& rows() {
  static const std::vector<shell::CaptionRow> r{{1, 5, QStringLiteral("Please Wait....")},
                                                {6, 65, QStringLiteral("Updating Order Records...")}};
  return r;
}
}  // namespace

// A wait of more than 9 ms: each step lasts until the clock has moved on by 10 or more.
frmProgress::frmProgress() : TimedProgressBox(QStringLiteral("frmProgress"), 9) { setHourglassWhileLoaded(true); }

QWidget* frmProgress::createWindow() {
  QDialog* w = makeBoxWindow(4200, 1260);
  platform::setBackColor(w, platform::boxGrey);
  auto* frame = new QGroupBox(w);
  frame->setGeometry(platform::twips(120), platform::twips(60), platform::twips(3960), platform::twips(1080));
  platform::setBackColor(frame, platform::boxGrey);
  Label1 = makeLabel(frame, 120, 180, 3720, 300, true);
  PB = makeBar(frame, platform::barGreen, 5, platform::twips(240), platform::twips(540), platform::twips(3480),
               platform::twips(330));
  return w;
}

void frmProgress::showCaptions() {
  const shell::CaptionRow* row = rowOfBar(rows());
  if (row && row->text1) vb::ResumeNext([&] { Label1->setText(*row->text1); });
}

// The step's refresh comes after its yield, so what the user did between steps is seen.
void frmProgress::afterYield(int step) {
  (void)step;
  vb::ResumeNext([] { ::frmWorkorders().requeryOrderIfChanged(); });
  vb::ResumeNext([] { ::frmTree().UpdateTree(); });
  vb::ResumeNext([] { ::frmTree().FillListView(); });
  vb::ResumeNext([] {
    if (!::frmTree().remainingShown().isEmpty()) ::frmTree().GetTax();
  });
}

void frmProgress::followUp() { Unload(); }

}  // namespace forms

/*
 * Builds the frameless grey progress box and runs the products window's follow-up once its timed
 * bar finishes. Each follow-up step is guarded on its own, so a failure to show the products
 * window or to read its total still lets the box unload.
 */
#include "inventory/frmPartProg.h"

#include "inventory/frmParts.h"
#include "platform/Colors.h"
#include "platform/Registry.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QDialog>

namespace forms {

frmPartProg::frmPartProg() : TimedProgressBox(QStringLiteral("frmPartProg"), 2) {
  // The hourglass cursor stays on while the box is loaded.
  setHourglassWhileLoaded(true);
}

QWidget* frmPartProg::createWindow() {
  // Window, label and bar sizes are given in twips.
  QDialog* w = makeBoxWindow(4680, 1080);
  w->setWindowFlag(Qt::FramelessWindowHint);  // no title bar
  platform::setBackColor(w, platform::boxGrey);
  QLabel* label = makeLabel(w, 120, 120, 4440, 300, true, QStringLiteral(" Updating Products Database Records..."));
  label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  Label1 = label;
  PB = makeBar(w, platform::barGreen, 5, platform::twips(240), platform::twips(540), platform::twips(4200), platform::twips(330));
  return w;
}

void frmPartProg::followUp() {
  vb::ResumeNext([] { ::frmParts().Show(); });
  vb::ResumeNext([] { ::frmParts().GetTotal(); });
  vb::ResumeNext([this] { Unload(); });
}

}  // namespace forms

forms::frmPartProg& frmPartProg() { return platform::registry().form<forms::frmPartProg>(); }

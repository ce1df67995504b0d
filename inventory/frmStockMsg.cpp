/*
 * A borderless grey box with a caption and a green progress bar, built on TimedProgressBox with 5
 * passed to its constructor. When the timed box finishes, followUp shows the receiving window
 * again and unloads this box. It asks for an hourglass while loaded, and it recentres itself on
 * the screen whenever the program shows it.
 */
#include "inventory/frmStockMsg.h"

#include "inventory/frmRecieveStock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "platform/Registry.h"
#include "platform/Twips.h"

#include <QDialog>
#include <QEvent>

forms::frmStockMsg& frmStockMsg() { return platform::registry().form<forms::frmStockMsg>(); }

namespace forms {

namespace {
constexpr int kWidth = 4800;
constexpr int kHeight = 1200;
}  // namespace

frmStockMsg::frmStockMsg() : TimedProgressBox(QStringLiteral("frmStockMsg"), 5) { setHourglassWhileLoaded(true); }

QWidget* frmStockMsg::createWindow() {
  QDialog* w = makeBoxWindow(kWidth, kHeight, {}, Border::None);
  platform::setBackColor(w, platform::boxGrey);
  QLabel* caption = makeLabel(w, 120, 180, kWidth - 240, 300, true, QStringLiteral(" Updating Stock Database Records..."));
  caption->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  Label1 = caption;
  const int margin = platform::twips(240);
  PB = makeBar(w, platform::barBrightGreen, 0, margin, platform::twips(600), w->width() - 2 * margin, platform::twips(330));
  return w;
}

void frmStockMsg::followUp() {
  // The show is wrapped so that a failure there still lets this box unload.
  vb::ResumeNext([] { ::frmRecieveStock().Show(); });
  Unload();
}

// Centred on the screen, whichever window was active when it was shown.
bool frmStockMsg::eventFilter(QObject* watched, QEvent* event) {
  // Only Show events that the program requests on this box's own window recentre it; every event
  // still reaches the base filter.
  if (watched == windowIfLoaded() && event->type() == QEvent::Show && !event->spontaneous())
    platform::centreOn(windowIfLoaded(), nullptr);
  return TimedProgressBox::eventFilter(watched, event);
}

}  // namespace forms

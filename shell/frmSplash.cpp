#include "shell/frmSplash.h"

#include "platform/Registry.h"

#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/Twips.h"

#include <QDialog>

namespace forms {

frmSplash::frmSplash() : TimedProgressBox(QStringLiteral("frmSplash"), 20) {
  // The animation has no handler of its own.
  setStopOnError(true);
}

QWidget* frmSplash::createWindow() {
  QDialog* w = makeBoxWindow(6000, 3600);
  QLabel* label = makeLabel(w, 240, 2400, 5520, 300, false);
  label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8.25));
  Label3 = label;
  PB = makeBar(w, 32768, 5, platform::twips(240), platform::twips(2760), w->width() - 2 * platform::twips(240),
               platform::twips(330));
  return w;
}

// The hourglass stays after the animation, until the start-up window closes.
void frmSplash::startCount() { platform::Screen::setMousePointer(platform::vbHourglass); }

void frmSplash::showCaptions() {
  const int v = readBar();
  if (v >= 1 && v <= 5) {
    Label3->setText(QStringLiteral("Initializing....."));
    platform::Screen::setMousePointer(platform::vbDefault);
  } else if (v >= 6 && v <= 100) {
    Label3->setText(QStringLiteral("Loading Data...."));
    platform::Screen::setMousePointer(platform::vbHourglass);
  }
}

}  // namespace forms

forms::frmSplash& frmSplash() { return platform::registry().form<forms::frmSplash>(); }

/*
 * Builds the closing box: a bold caption, a red bar centred across the width and a status label.
 * Steps 1 to 4 set the status to 'Ending Program ..'. After the count the program ends with code
 * 0, and an unload restores the normal pointer.
 */
#include "shell/frmClose.h"

#include "platform/Colors.h"
#include "platform/Registry.h"

#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/Twips.h"

#include <QDialog>

namespace forms {
namespace {
const std::vector<shell::CaptionRow>& rows() {
  // No text1, so lblProgress keeps its first caption.
  static const std::vector<shell::CaptionRow> r{{1, 4, std::nullopt, QStringLiteral("Ending Program ..")}};
  return r;
}
}  // namespace

frmClose::frmClose() : TimedProgressBox(QStringLiteral("frmClose"), 20) {}

QWidget* frmClose::createWindow() {
  QDialog* w = makeBoxWindow(3480, 1560);
  QLabel* progress = makeLabel(w, 120, 120, 3240, 300, true, QStringLiteral("Closing Database Connections"));
  progress->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  lblProgress = progress;
  // Placed in pixels: a 232-pixel-wide window puts the 193-pixel bar at (232 - 193) / 2 = 19.
  PB = makeBar(w, platform::barRed, 2, (w->width() - 193) / 2, platform::twips(540), 193, platform::twips(330));
  QLabel* status = makeLabel(w, 120, 1020, 3240, 300, true);
  status->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8.25));
  lblStatus = status;
  return w;
}

void frmClose::showCaptions() {
  const shell::CaptionRow* row = rowOfBar(rows());
  if (row && row->text2) vb::ResumeNext([&] { lblStatus->setText(*row->text2); });
}

void frmClose::followUp() { platform::seams().endProgram(0); }

void frmClose::boxUnload(bool& cancel) {
  (void)cancel;
  platform::Screen::setMousePointer(platform::vbDefault);
}

}  // namespace forms

forms::frmClose& frmClose() { return platform::registry().form<forms::frmClose>(); }

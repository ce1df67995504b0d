/*
 * Sets up the employee progress box as a grey dialog holding a framed caption label and a green
 * bar. The timed base moves the bar. showCaptions picks the caption for the bar's step from a
 * fixed table of step ranges, and followUp unloads the box and then shows the employees window.
 */
#include "payroll/frmEmpProg.h"

#include "payroll/frmEmployees.h"
#include "platform/Colors.h"
#include "platform/Registry.h"
#include "platform/Twips.h"

#include <QDialog>
#include <QGroupBox>

forms::frmEmpProg& frmEmpProg() { return platform::registry().form<forms::frmEmpProg>(); }

namespace forms {

namespace {
// The caption for each range of bar steps; rowOfBar picks the row that holds the bar's current
// step.
const std::vector<shell::CaptionRow>& rows() {
  static const std::vector<shell::CaptionRow> r{
      {1, 5, QStringLiteral("Please Wait....")},
      {6, 30, QStringLiteral("Please Wait..Verifying Database....")},
      {31, 70, QStringLiteral("Please Wait..Updating Records....")},
      {71, 100, QStringLiteral("ReLoading Employees Records...")}};
  return r;
}
}  // namespace

// Each step lasts until the clock has moved on by 16 or more.
frmEmpProg::frmEmpProg() : TimedProgressBox(QStringLiteral("frmEmpProg"), 15) { setHourglassWhileLoaded(true); }

QWidget* frmEmpProg::createWindow() {
  QDialog* w = makeBoxWindow(3600, 825);
  platform::setBackColor(w, platform::boxGrey);
  auto* frame = new QGroupBox(w);
  frame->setGeometry(platform::twips(60), platform::twips(0), platform::twips(3480), platform::twips(765));
  platform::setBackColor(frame, platform::boxGrey);
  Label1 = makeLabel(frame, 60, 120, 3360, 255, true);
  PB = makeBar(frame, platform::barGreen, 5, platform::twips(120), platform::twips(420), platform::twips(3240),
               platform::twips(255));
  return w;
}

void frmEmpProg::showCaptions() {
  const shell::CaptionRow* row = rowOfBar(rows());
  // When no row is found or the row has no caption, the label keeps the text it had.
  if (row && row->text1) Label1->setText(*row->text1);
}

void frmEmpProg::followUp() {
  // The box unloads itself first, then the employees window is shown.
  Unload();
  ::frmEmployees().Show();
}

}  // namespace forms

/*
 * Builds the company window's timed progress boxes from a CompanyBoxLook. The base class times the
 * steps, createWindow lays Label1 over the bar on the given ground, showCaptions puts the current
 * row's caption in the label, and followUp closes the box and shows the company window.
 */
#include "records/CompanyBox.h"

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "records/frmCompanySetup.h"

#include <QDialog>

namespace records {

CompanyBox::CompanyBox(const QString& name, CompanyBoxLook look)
    : TimedProgressBox(name, look.waitMs), look_(std::move(look)) {
  setHourglassWhileLoaded(true);
}

QWidget* CompanyBox::createWindow() {
  QDialog* w = makeBoxWindow(4200, 1260);
  platform::setBackColor(w, look_.background);
  Label1 = makeLabel(w, 120, 180, 3960, 300, true);
  PB = makeBar(w, look_.barColor, look_.barLook, platform::twips(240), platform::twips(600), platform::twips(3720),
               platform::twips(330));
  return w;
}

void CompanyBox::showCaptions() {
  const shell::CaptionRow* row = rowOfBar(look_.captions);
  // With no row for the bar, or a row without text, the label keeps its caption; a failing setText
  // is passed over.
  if (row && row->text1) vb::ResumeNext([&] { Label1->setText(*row->text1); });
}

void CompanyBox::followUp() {
  Unload();
  ::frmCompanySetup().Show();
}

}  // namespace records

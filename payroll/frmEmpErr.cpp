#include "payroll/frmEmpErr.h"

#include "payroll/frmEmployees.h"
#include "platform/Fonts.h"
#include "platform/Registry.h"
#include "platform/Twips.h"

#include <QDialog>
#include <QGroupBox>

forms::frmEmpErr& frmEmpErr() { return platform::registry().form<forms::frmEmpErr>(); }

namespace forms {

namespace {
void paintRed(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, QColor(255, 0, 0));
  w->setPalette(p);
}
}  // namespace

// Each step lasts until the clock has moved on by 31 or more.
frmEmpErr::frmEmpErr() : TimedBox(QStringLiteral("frmEmpErr"), 30) {}

QWidget* frmEmpErr::createWindow() {
  QDialog* w = makeBoxWindow(8160, 945);
  paintRed(w);
  auto* frame = new QGroupBox(w);
  frame->setGeometry(platform::twips(120), platform::twips(0), platform::twips(7920), platform::twips(885));
  paintRed(frame);
  QLabel* label = makeLabel(frame, 112, 300, 7695, 375, true);
  label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
  paintRed(label);
  QPalette lp = label->palette();
  lp.setColor(QPalette::WindowText, lp.color(QPalette::HighlightedText));
  label->setPalette(lp);
  Label1 = label;
  auto* bar = new QProgressBar(w);
  bar->setRange(0, 100);
  bar->setVisible(false);
  PB = bar;
  return w;
}

void frmEmpErr::setBar(int step) { PB->setValue(step); }
int frmEmpErr::readBar() { return PB->value(); }

void frmEmpErr::showCaptions() { Label1->setText(::frmEmployees().Label41->text()); }

void frmEmpErr::followUp() { Unload(); }

}  // namespace forms

#include "shell/frmSrchMsg.h"

#include "platform/Fonts.h"
#include "platform/Registry.h"
#include "platform/Twips.h"
#include "shell/frmTree.h"

#include <QDialog>

namespace forms {
namespace {

// Borderless; no key closes it, only the end of its count.
class BannerWindow : public QDialog {
 public:
  BannerWindow() : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint) {}
  void reject() override {}
};

}  // namespace

frmSrchMsg::frmSrchMsg() : TimedBox(QStringLiteral("frmSrchMsg"), 5) {}

QWidget* frmSrchMsg::createWindow() {
  auto* w = new BannerWindow;
  w->setFixedSize(platform::twips(4800), platform::twips(600));
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(255, 0, 0));
  w->setPalette(pal);
  QLabel* label = makeLabel(w, 0, 150, 4800, 300, true);
  label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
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

void frmSrchMsg::setBar(int step) { PB->setValue(step); }
int frmSrchMsg::readBar() { return PB->value(); }

void frmSrchMsg::showCaptions() {
  if (readBar() <= 100) Label1->setText(::frmTree().Label25->text());
}

void frmSrchMsg::followUp() { Unload(); }

}  // namespace forms

forms::frmSrchMsg& frmSrchMsg() { return platform::registry().form<forms::frmSrchMsg>(); }

#include "shell/TimedBanner.h"

#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QColor>
#include <QDialog>

namespace shell {
namespace {

// Borderless; no key closes it, only the end of its count.
class BannerWindow : public QDialog {
 public:
  BannerWindow() : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint) {}
  void reject() override {}
};

}  // namespace

QWidget* TimedBanner::createWindow() {
  auto* w = new BannerWindow;
  w->setFixedSize(platform::twips(4800), platform::twips(600));
  paintBackground(w, QColor(255, 0, 0));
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

void TimedBanner::setBar(int step) { PB->setValue(step); }
int TimedBanner::readBar() { return PB->value(); }

void TimedBanner::showCaptions() {
  if (readBar() <= 100) Label1->setText(sourceText());
}

void TimedBanner::followUp() { Unload(); }

}  // namespace shell

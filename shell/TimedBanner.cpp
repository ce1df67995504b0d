#include "shell/TimedBanner.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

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

QWidget* TimedBanner::createWindow() { return makeBanner(4800, 600, 0, 150, 4800, 300); }

QWidget* TimedBanner::makeBanner(int widthTwips, int heightTwips, int labelLeft, int labelTop, int labelWidth,
                                 int labelHeight) {
  auto* w = new BannerWindow;
  w->setFixedSize(platform::twips(widthTwips), platform::twips(heightTwips));
  platform::setBackColor(w, QColor(255, 0, 0));
  QLabel* label = makeLabel(w, labelLeft, labelTop, labelWidth, labelHeight, true);
  label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
  platform::setTextColor(label, label->palette().color(QPalette::HighlightedText));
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
  if (readBar() <= 100) Label1->setText(bannerText());
}

void TimedBanner::followUp() { Unload(); }

}  // namespace shell

#include "shell/TimedBanner.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/VbError.h"

#include <QDialog>

namespace shell {
namespace {

// Room left of and right of the text, in twips.
constexpr int kTextMargin = 120;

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
  platform::setBackColor(w, platform::bannerRed);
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

// Sized for the text before the banner is placed, and again whenever the text grows.
void TimedBanner::boxLoad() { vb::ResumeNext([&] { fitTo(bannerText()); }); }

void TimedBanner::showCaptions() {
  if (readBar() > 100) return;
  Label1->setText(bannerText());
  fitTo(Label1->text());
}

// A text wider than the label widens the label and the banner by the difference, about the
// banner's centre; a banner never gets narrower than it was made.
void TimedBanner::fitTo(const QString& text) {
  QLabel* label = Label1.get();
  QWidget* w = window();
  const int needed = label->fontMetrics().horizontalAdvance(text) + 2 * platform::twips(kTextMargin);
  const int extra = needed - label->width();
  if (extra <= 0) return;
  label->resize(needed, label->height());
  w->setFixedWidth(w->width() + extra);
  if (w->isVisible()) w->move(w->x() - extra / 2, w->y());
}

void TimedBanner::followUp() { Unload(); }

}  // namespace shell

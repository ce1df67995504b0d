#include "shell/TimedBox.h"

#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/Placement.h"
#include "platform/Registry.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <qdrawutil.h>

namespace shell {
namespace {

// No title bar and no control box: neither Escape nor the window manager ends a box; only its
// own follow-up does. The window system draws no border without a title bar, so a box with a
// fixed border draws its own.
class BoxDialog : public QDialog {
 public:
  explicit BoxDialog(TimedBox::Border border)
      : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint), border_(border) {}
  void reject() override {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QDialog::paintEvent(event);
    if (border_ == TimedBox::Border::None) return;
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false);
  }

 private:
  TimedBox::Border border_;
};

// Clears the counting flag however the count ends.
struct CountingFlag {
  bool& flag;
  explicit CountingFlag(bool& f) : flag(f) { flag = true; }
  ~CountingFlag() { flag = false; }
};

}  // namespace

TimedBox::TimedBox(const QString& name, std::uint32_t waitMs) : Form(name), waitMs_(waitMs) {}

void TimedBox::Show(bool modal) {
  if (counting_) return;
  if (platform::Form* before = platform::registry().lastActive(); before != this) returnTo_ = before;
  Load();
  if (QWidget* w = windowIfLoaded(); w && !w->isVisible()) platform::centreOn(w, QApplication::activeWindow());
  Form::Show(modal);
}

template <class F>
void TimedBox::guarded(F&& f) {
  if (stopOnError_) std::forward<F>(f)();
  else vb::ResumeNext(std::forward<F>(f));
}

void TimedBox::Form_Activate() {
  if (counting_) return;
  count();
}

void TimedBox::count() {
  CountingFlag flag(counting_);
  guarded([&] { startCount(); });
  for (int step = 1; step <= Steps; ++step) {
    if (!beforeStep(step)) return;
    guarded([&] { setBar(step); });
    platform::Wait(waitMs_);
    guarded([&] { showCaptions(); });
    guarded([&] { stepWork(step); });
    platform::DoEvents();
    guarded([&] { afterYield(step); });
  }
  guarded([&] { followUp(); });
}

const CaptionRow* TimedBox::rowOfBar(const std::vector<CaptionRow>& rows) {
  for (const CaptionRow& row : rows) {
    const auto inRange = [&] {
      const int v = readBar();
      return v >= row.first && v <= row.last;
    };
    const bool holds = stopOnError_ ? inRange() : vb::ResumeNextCondition(inRange);
    if (holds) return &row;
  }
  return nullptr;
}

void TimedBox::Form_Load() {
  if (hourglassWhileLoaded_) platform::Screen::setMousePointer(platform::vbHourglass);
  boxLoad();
}

// A box that hands over to another (backup, then the closing box) is off the screen before the
// next one counts; a box whose unload is cancelled comes back.
void TimedBox::Form_Unload(bool& cancel) {
  const bool active = platform::registry().lastActive() == this;
  QWidget* w = windowIfLoaded();
  const bool wasVisible = w && w->isVisible();
  if (wasVisible) w->hide();
  boxUnload(cancel);
  if (cancel && wasVisible && windowIfLoaded() == w) w->show();
  if (!cancel && hourglassWhileLoaded_) platform::Screen::setMousePointer(platform::vbDefault);
  if (!cancel && active) giveBack();
}

// The window the box was shown over is active again, its activation included, unless the user
// went elsewhere while the box counted, or the box handed over to another that counts now. A
// window held inside the frame is left to the frame: the focus coming back to it activates it.
void TimedBox::giveBack() {
  platform::Form* back = returnTo_;
  returnTo_ = nullptr;
  QWidget* w = back ? back->windowIfLoaded() : nullptr;
  if (back == this || !w || !w->isWindow()) return;
  platform::Registry& registry = platform::registry();
  if (auto* next = qobject_cast<TimedBox*>(registry.lastActive()); next && next != this && next->isLoaded()) return;
  registry.activate(back);
  if (w->isVisible()) w->activateWindow();
}

bool TimedBox::eventFilter(QObject* watched, QEvent* event) {
  // The window manager's close button or Alt+F4: a box without a control box ignores it.
  if (watched == windowIfLoaded() && event->type() == QEvent::Close && event->spontaneous()) {
    event->ignore();
    return true;
  }
  return Form::eventFilter(watched, event);
}

QDialog* TimedBox::makeBoxWindow(int widthTwips, int heightTwips, const QString& caption, Border border) {
  auto* w = new BoxDialog(border);
  w->setWindowTitle(caption);
  w->setFixedSize(platform::twips(widthTwips), platform::twips(heightTwips));
  return w;
}

XP_ProgressBar* TimedBox::makeBar(QWidget* parent, quint32 color, int look, int left, int top, int width,
                                  int height) {
  auto* bar = new XP_ProgressBar(parent);
  bar->setMin(0);
  bar->setMax(100);
  bar->setShowText(false);
  bar->setOrientation(0);
  bar->setBrushStyle(0);
  bar->setColor(color);
  bar->setScrolling(look);
  bar->setGeometry(left, top, width, height);
  return bar;
}

QLabel* TimedBox::makeLabel(QWidget* parent, int left, int top, int width, int height, bool centred,
                            const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(platform::twips(left), platform::twips(top), platform::twips(width),
                     platform::twips(height));
  if (centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

void TimedProgressBox::setBar(int step) { PB->setValue(step); }

int TimedProgressBox::readBar() { return PB->Value(); }


}  // namespace shell

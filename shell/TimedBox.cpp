#include "shell/TimedBox.h"

#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Clock.h"
#include "platform/MousePointer.h"
#include "platform/Placement.h"
#include "platform/Registry.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>

namespace shell {
namespace {

// No control box: neither Escape nor the window manager's close ends a box; only its own
// follow-up does.
class BoxDialog : public QDialog {
 public:
  BoxDialog()
      : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool |
                             Qt::MSWindowsFixedSizeDialogHint) {}
  void reject() override {}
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
  QWidget* w = windowIfLoaded();
  const bool wasVisible = w && w->isVisible();
  if (wasVisible) w->hide();
  boxUnload(cancel);
  if (cancel && wasVisible && windowIfLoaded() == w) w->show();
  if (!cancel && hourglassWhileLoaded_) platform::Screen::setMousePointer(platform::vbDefault);
}

bool TimedBox::eventFilter(QObject* watched, QEvent* event) {
  // The window manager's close button or Alt+F4: a box without a control box ignores it.
  if (watched == windowIfLoaded() && event->type() == QEvent::Close && event->spontaneous()) {
    event->ignore();
    return true;
  }
  return Form::eventFilter(watched, event);
}

QDialog* TimedBox::makeBoxWindow(int widthTwips, int heightTwips, const QString& caption) {
  auto* w = new BoxDialog;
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

void TimedBox::paintBackground(QWidget* w, const QColor& color) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  w->setPalette(p);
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

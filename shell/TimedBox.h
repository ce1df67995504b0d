#pragma once
// The 100-step count of the timed progress boxes and banners. A box counts when it is activated
// after being shown: every step sets the bar to the step number, waits on the multimedia clock,
// sets the captions of the step's range, does the step's own work and lets the message loop run
// once, so other windows' handlers run between steps. The whole count, and the follow-up after
// it, runs inside the activation, so Show returns only when the box is done.
#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Form.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QColor;
class QDialog;

namespace shell {

// One range of steps and the captions it sets; a label without a text keeps its last one.
struct CaptionRow {
  int first;
  int last;
  std::optional<QString> text1;
  std::optional<QString> text2 = std::nullopt;
};

class TimedBox : public platform::Form {
  Q_OBJECT
 public:
  static constexpr int Steps = 100;
  // A box's own border: the fixed one of a dialog, or none.
  enum class Border { Fixed, None };

  // wait: each step lasts until the clock has advanced by more than this many milliseconds.
  TimedBox(const QString& name, std::uint32_t waitMs);

  std::uint32_t waitMs() const { return waitMs_; }
  // True from the first step to the end of the follow-up.
  bool isCounting() const { return counting_; }

  // Shows the box (centred on the active window or the screen); the count runs in the
  // activation. Nothing happens while the box counts: a handler running between the steps
  // cannot start a second count inside the first. Once the box has unloaded, the window that was
  // active when it was shown is active again.
  void Show(bool modal = false);

 protected:
  // The stages of the count, in the order a step runs them. Except in boxes made with
  // setStopOnError(true), a failing stage is skipped and the count goes on.
  virtual void startCount() {}
  // Runs before the step's bar is set; false ends the count there, without the follow-up
  // (the box has done whatever a stop means for it).
  virtual bool beforeStep(int step) { (void)step; return true; }
  virtual void setBar(int step) = 0;
  virtual int readBar() = 0;
  virtual void showCaptions() {}
  virtual void stepWork(int step) { (void)step; }
  // Work that comes after the step's yield to the message loop.
  virtual void afterYield(int step) { (void)step; }
  virtual void followUp() {}

  // The first row whose range holds the bar's value, ranges tested in ascending order. When the
  // bar cannot be read the row being tested counts as holding it.
  const CaptionRow* rowOfBar(const std::vector<CaptionRow>& rows);

  // The start-up animation has no handler: its failures reach the caller.
  void setStopOnError(bool stop) { stopOnError_ = stop; }
  // Hourglass from the load to the unload (most boxes of the record windows).
  void setHourglassWhileLoaded(bool on) { hourglassWhileLoaded_ = on; }

  void Form_Activate() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  // The box's own load and unload, after the pointer handling above. The unload runs with the
  // box already hidden, so a box it shows counts alone on the screen.
  virtual void boxLoad() {}
  virtual void boxUnload(bool& cancel) { (void)cancel; }
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A fixed window without title bar, not in the task bar, which no key closes.
  static QDialog* makeBoxWindow(int widthTwips, int heightTwips, const QString& caption = {},
                                Border border = Border::Fixed);
  // The box's XP_ProgressBar, placed in pixels (its drawing is measured in pixels): Min 0,
  // Max 100, no text, horizontal, hatch style 0.
  static XP_ProgressBar* makeBar(QWidget* parent, quint32 color, int look, int left, int top,
                                 int width, int height);
  // A label in twips; centred when asked.
  static QLabel* makeLabel(QWidget* parent, int left, int top, int width, int height, bool centred,
                           const QString& text = {});

 private:
  template <class F>
  void guarded(F&& f);
  void count();
  void giveBack();

  std::uint32_t waitMs_;
  bool counting_ = false;
  bool stopOnError_ = false;
  bool hourglassWhileLoaded_ = false;
  // The window active when the box was shown.
  QPointer<platform::Form> returnTo_;
};

// A timed progress box: an XP_ProgressBar named PB that counts the steps.
class TimedProgressBox : public TimedBox {
  Q_OBJECT
 public:
  using TimedBox::TimedBox;
  platform::Ctl<XP_ProgressBar> PB{this};

 protected:
  void setBar(int step) override;
  int readBar() override;
};

}  // namespace shell

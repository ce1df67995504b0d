#pragma once
// The seams of the desktop area: every message box is the program's real one (DesktopSeams), a
// window on the test's X server that the test answers by a key press, as a user does; DoEvents
// runs the message loop and the tray is the desktop's; sounds, programs, the clock and the rest
// stay the scripted fakes.
#include "platform/DesktopSeams.h"
#include "support/FakeSeams.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

namespace zbtest::desktop {

struct ShownBox {
  QString prompt;
  QString title;
  int answer = 0;       // 0 until the box has closed
  bool active = false;  // the window manager made the box the active window
};

class ScreenSeams : public FakeSeams {
 public:
  // The key that answers the next box once it is the active window ("Return", "n").
  void answerWithKey(const QString& key) { keys_.push_back(key); }
  // Keys of boxes that never came answer no later box.
  void forgetKeys() { keys_.clear(); }
  const QList<ShownBox>& shown() const { return shown_; }
  // Boxes that had no key, or that the key did not close (they were closed to go on).
  const QStringList& unanswered() const { return unanswered_; }

  int msgBox(const QString& prompt, int buttons, const QString& title) override;
  // The message loop runs as in the program: what a user does meanwhile is handled there.
  void doEvents() override {
    FakeSeams::doEvents();
    desktop_.doEvents();
  }
  // The tray is the desktop's own, when a tray panel runs on it.
  bool trayAvailable() override { return desktop_.trayAvailable(); }
  bool showTrayIcon(const QIcon& icon, const QString& tip, std::function<void(platform::TrayClick)> onClick) override {
    return desktop_.showTrayIcon(icon, tip, std::move(onClick));
  }
  void removeTrayIcon() override { desktop_.removeTrayIcon(); }

 private:
  void answer(qsizetype index, const QString& key);

  platform::DesktopSeams desktop_;
  std::deque<QString> keys_;
  QList<ShownBox> shown_;
  QStringList unanswered_;
};

}  // namespace zbtest::desktop

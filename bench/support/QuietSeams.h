#pragma once
// Seams for the benchmarks: every box is answered with OK (a question, when asked, with the
// answer given), nothing is played or started, and
// the clock moves on by 100 ms at each read (or, when asked, is the real one); a yield does
// nothing, or, when asked, runs the posted events to idle as the running program does.
#include "platform/Seams.h"

#include "support/Run.h"

#include <QElapsedTimer>

namespace bench {

class QuietSeams : public platform::Seams {
 public:
  explicit QuietSeams(bool realClock = false, bool runEvents = false)
      : realClock_(realClock), runEvents_(runEvents) {
    real_.start();
  }
  int msgBox(const QString&, int buttons, const QString&) override {
    return question_ && (buttons & 7) == platform::vbYesNo ? question_ : platform::vbOK;
  }
  // From now on a box with Yes and No buttons gets this answer.
  void answerQuestions(int answer) { question_ = answer; }
  QString fileDialog(platform::FileDialogRequest&) override { return QString(); }
  bool playSound(const QString&) override { return true; }
  void beep() override {}
  std::uint32_t timeGetTime() override {
    return realClock_ ? static_cast<std::uint32_t>(real_.elapsed()) : clock_ += 100;
  }
  QDateTime now() override { return QDateTime::currentDateTime(); }
  void doEvents() override {
    if (runEvents_) toIdle();
  }
  void setMousePointer(int pointer) override { pointer_ = pointer; }
  int mousePointer() const override { return pointer_; }
  void randomize() override {}
  double rnd() override { return 0.5; }
  bool startProgram(const QString&, const QStringList&, int) override { return true; }
  bool openDocument(const QString&) override { return true; }
  void endProgram(int) override {}
  bool printImage(const QImage&, const QString&) override { return true; }
  bool hasPrinter() override { return true; }
  void setClipboardImage(const QImage&) override {}

 private:
  bool realClock_;
  bool runEvents_;
  QElapsedTimer real_;
  std::uint32_t clock_ = 0;
  int pointer_ = platform::vbDefault;
  int question_ = 0;  // none: OK, as every box
};

}  // namespace bench

#pragma once
// The seams under test: scripted answers and a record of what the program did. A seam that needs
// an answer and has none scripted fails the running test at once (it never blocks) and records
// the call, so that a fixture can see it.
#include "platform/Seams.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <initializer_list>

namespace zbtest {

struct MsgBoxCall {
  QString prompt;
  int buttons = 0;
  QString title;
  int answer = 0;
};

struct ProgramStart {
  QString path;
  QStringList args;
  int windowStyle = 0;
};

struct PrintJob {
  QImage image;
  QString jobName;
};

class FakeSeams : public platform::Seams {
 public:
  FakeSeams();

  // ---- scripting ----
  void answerMsgBox(int answer) { msgBoxAnswers_.push_back(answer); }
  void answerMsgBoxes(std::initializer_list<int> answers);
  // An empty path answers as a cancelled dialog.
  // filterIndex 0 leaves the request's filter as the chosen one.
  void answerFileDialog(const QString& path, int filterIndex = 0) {
    fileAnswers_.push_back({path, filterIndex});
  }
  void scriptRnd(double value) { rndValues_.push_back(value); }
  void scriptRnd(std::initializer_list<double> values);
  void setPlaySoundResult(bool ok) { soundResult_ = ok; soundResultSet_ = true; }
  void setStartProgramResult(bool ok) { startResult_ = ok; }
  void setOpenDocumentResult(bool ok) { openResult_ = ok; }
  void setPrintResult(bool ok) { printResult_ = ok; }
  void setHasPrinter(bool has) { hasPrinter_ = has; }
  void setOpenAddressResult(bool ok) { addressResult_ = ok; }
  // A desktop with a notification area (there is none unless a test says so).
  void setTrayAvailable(bool available) { trayAvailable_ = available; }
  // The user clicks the tray icon; nothing when no icon is shown.
  void clickTray(platform::TrayClick click);

  // The fake multimedia clock advances by `step` on every read, so a waiting loop ends at once.
  void setTime(std::uint32_t ms) { clock_ = ms; }
  void setClockStep(std::uint32_t step) { clockStep_ = step; }
  std::uint32_t peekTime() const { return clock_; }
  int clockReads() const { return clockReads_; }
  void setNow(const QDateTime& now) { now_ = now; }

  // Runs at every program start, before it is recorded.
  void onStartProgram(std::function<void()> hook) { startHook_ = std::move(hook); }

  // Runs in every DoEvents: lets a test act between the steps of a loop.
  void onDoEvents(std::function<void()> hook) { doEventsHook_ = std::move(hook); }

  // ---- record ----
  const QList<MsgBoxCall>& msgBoxes() const { return msgBoxes_; }
  QStringList prompts() const;
  const QList<platform::FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
  const QStringList& sounds() const { return sounds_; }
  int beeps() const { return beeps_; }
  int doEventsCount() const { return doEvents_; }
  int randomizeCount() const { return randomizes_; }
  const QList<ProgramStart>& startedPrograms() const { return started_; }
  const QStringList& openedDocuments() const { return opened_; }
  const QList<QUrl>& openedAddresses() const { return addresses_; }
  bool trayIconShown() const { return static_cast<bool>(trayClick_); }
  const QString& trayTip() const { return trayTip_; }
  int trayIconsRemoved() const { return trayRemovals_; }
  const QList<int>& endCodes() const { return endCodes_; }
  bool ended() const { return !endCodes_.isEmpty(); }
  const QList<int>& mousePointerHistory() const { return pointers_; }
  const QList<QImage>& clipboardImages() const { return clipboard_; }
  const QList<PrintJob>& printJobs() const { return printed_; }
  // Calls that needed an answer and had none ("MsgBox: <prompt>", "FileDialog: <title>", "Rnd").
  const QStringList& unscripted() const { return unscripted_; }
  // Scripted answers nobody asked for.
  int pendingMsgBoxAnswers() const { return static_cast<int>(msgBoxAnswers_.size()); }
  int pendingFileAnswers() const { return static_cast<int>(fileAnswers_.size()); }
  int pendingRnd() const { return static_cast<int>(rndValues_.size()); }

  // Writes a printed image to a PDF file, for tests that want to look at a file.
  static bool writePdf(const QImage& image, const QString& path);

  // ---- the seams ----
  int msgBox(const QString& prompt, int buttons, const QString& title) override;
  QString fileDialog(platform::FileDialogRequest& request) override;
  bool playSound(const QString& path) override;
  void beep() override { ++beeps_; }
  std::uint32_t timeGetTime() override;
  QDateTime now() override { return now_; }
  void doEvents() override;
  void setMousePointer(int pointer) override { pointers_.append(pointer); pointer_ = pointer; }
  int mousePointer() const override { return pointer_; }
  void randomize() override { ++randomizes_; }
  double rnd() override;
  bool startProgram(const QString& path, const QStringList& args, int windowStyle) override;
  bool openDocument(const QString& path) override;
  void endProgram(int exitCode) override { endCodes_.append(exitCode); }
  bool openAddress(const QUrl& address) override {
    addresses_.append(address);
    return addressResult_;
  }
  bool trayAvailable() override { return trayAvailable_; }
  bool showTrayIcon(const QIcon& icon, const QString& tip, std::function<void(platform::TrayClick)> onClick) override;
  void removeTrayIcon() override;
  bool printImage(const QImage& image, const QString& jobName) override;
  bool hasPrinter() override { return hasPrinter_; }
  void setClipboardImage(const QImage& image) override { clipboard_.append(image); }

 private:
  void unscriptedCall(const QString& what);

  std::deque<int> msgBoxAnswers_;
  std::deque<std::pair<QString, int>> fileAnswers_;
  std::deque<double> rndValues_;
  bool soundResult_ = true;
  bool soundResultSet_ = false;
  bool startResult_ = true;
  bool openResult_ = true;
  bool printResult_ = true;
  bool hasPrinter_ = true;
  bool addressResult_ = true;
  bool trayAvailable_ = false;

  std::uint32_t clock_ = 0;
  std::uint32_t clockStep_ = 1;
  int clockReads_ = 0;
  QDateTime now_;
  std::function<void()> doEventsHook_;
  std::function<void()> startHook_;

  QList<MsgBoxCall> msgBoxes_;
  QList<platform::FileDialogRequest> fileDialogs_;
  QStringList sounds_;
  int beeps_ = 0;
  int doEvents_ = 0;
  int randomizes_ = 0;
  QList<ProgramStart> started_;
  QStringList opened_;
  QList<QUrl> addresses_;
  std::function<void(platform::TrayClick)> trayClick_;
  QString trayTip_;
  int trayRemovals_ = 0;
  QList<int> endCodes_;
  QList<int> pointers_;
  int pointer_ = platform::vbDefault;
  QList<QImage> clipboard_;
  QList<PrintJob> printed_;
  QStringList unscripted_;
};

}  // namespace zbtest

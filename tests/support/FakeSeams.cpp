/*
 * Stands in for the program's platform seams under test. Scripting methods fill answer queues for
 * MsgBox, file dialogs and Rnd, and each call takes the front answer. Calls are appended to record
 * lists the header exposes. A call that finds its queue empty goes through unscriptedCall, which
 * records it and marks the running test failed; the seam then returns a default instead of
 * waiting. The clock moves on each read, and the tray icon exists only as a stored click callback.
 */
#include "support/FakeSeams.h"

#include "platform/MsgBox.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

namespace zbtest {

FakeSeams::FakeSeams() : now_(QDate(2024, 3, 15), QTime(10, 30, 0)) {}

void FakeSeams::answerMsgBoxes(std::initializer_list<int> answers) {
  for (int a : answers) msgBoxAnswers_.push_back(a);
}

void FakeSeams::scriptRnd(std::initializer_list<double> values) {
  for (double v : values) rndValues_.push_back(v);
}

QStringList FakeSeams::prompts() const {
  QStringList out;
  for (const MsgBoxCall& c : msgBoxes_) out << c.prompt;
  return out;
}

// QTest::qFail marks the test failed and returns here, so the calling seam still returns its own
// default.
void FakeSeams::unscriptedCall(const QString& what) {
  unscripted_ << what;
  const QByteArray message = ("unscripted " + what).toUtf8();
  QTest::qFail(message.constData(), __FILE__, __LINE__);
}

int FakeSeams::msgBox(const QString& prompt, int buttons, const QString& title) {
  // The answer starts as vbCancel, so an unscripted call is recorded as cancelled.
  MsgBoxCall call{prompt, buttons, title, platform::vbCancel};
  if (msgBoxAnswers_.empty()) {
    msgBoxes_.append(call);
    unscriptedCall(QStringLiteral("MsgBox: ") + prompt);
    return platform::vbCancel;
  }
  call.answer = msgBoxAnswers_.front();
  msgBoxAnswers_.pop_front();
  msgBoxes_.append(call);
  // An answer that answersOf does not list for these buttons fails the test, but it is still
  // recorded and returned.
  if (!platform::answersOf(buttons).contains(call.answer)) {
    const QByteArray message =
        QStringLiteral("scripted answer %1 is not a button of the MsgBox: %2").arg(call.answer).arg(prompt).toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
  }
  return call.answer;
}

QString FakeSeams::fileDialog(platform::FileDialogRequest& request) {
  // The request is recorded before its filterIndex may change, so the record holds what the
  // program asked.
  fileDialogs_.append(request);
  if (fileAnswers_.empty()) {
    unscriptedCall(QStringLiteral("FileDialog: ") + request.title);
    return {};
  }
  const auto [path, filterIndex] = fileAnswers_.front();
  fileAnswers_.pop_front();
  if (filterIndex > 0) request.filterIndex = filterIndex;
  return path;
}

bool FakeSeams::playSound(const QString& path) {
  sounds_ << path;
  // Like the real one: a missing file plays nothing and says so.
  return soundResultSet_ ? soundResult_ : QFileInfo(path).isFile();
}

// The clock moves before the read, so after setTime(100) with step 1 the first read gives 101.
std::uint32_t FakeSeams::timeGetTime() {
  ++clockReads_;
  clock_ += clockStep_;  // wraps modulo 2^32 like the real clock
  return clock_;
}

void FakeSeams::doEvents() {
  ++doEvents_;
  if (doEventsHook_) doEventsHook_();
}

double FakeSeams::rnd() {
  if (rndValues_.empty()) {
    unscriptedCall(QStringLiteral("Rnd"));
    return 0.0;
  }
  const double v = rndValues_.front();
  rndValues_.pop_front();
  return v;
}

bool FakeSeams::startProgram(const QString& path, const QStringList& args, int windowStyle) {
  // The hook runs before the start is recorded, so startedPrograms() seen from inside it lacks
  // this start.
  if (startHook_) startHook_();
  started_.append({path, args, windowStyle});
  return startResult_;
}

bool FakeSeams::openDocument(const QString& path) {
  opened_ << path;
  return openResult_;
}

// With no printer nothing is printed.
bool FakeSeams::printImage(const QImage& image, const QString& jobName) {
  // No printer: the job is not recorded and setPrintResult has no effect.
  if (!hasPrinter_) return false;
  printed_.append({image, jobName});
  return printResult_;
}

bool FakeSeams::writePdf(const QImage& image, const QString& path) {
  if (image.isNull()) return false;
  QPdfWriter writer(path);
  writer.setResolution(96);
  // The image at 96 dots per inch, on a page of its own size.
  writer.setPageSize(QPageSize(QSizeF(image.width() * 72.0 / 96, image.height() * 72.0 / 96), QPageSize::Point));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
  return painter.end();
}

}  // namespace zbtest

namespace zbtest {

bool FakeSeams::showTrayIcon(const QIcon& icon, const QString& tip, std::function<void(platform::TrayClick)> onClick) {
  (void)icon;
  // Without a tray, any earlier callback and tip stay as they were.
  if (!trayAvailable_) return false;
  trayTip_ = tip;
  trayClick_ = std::move(onClick);
  return true;
}

// The removal is counted even when no icon was shown.
void FakeSeams::removeTrayIcon() {
  ++trayRemovals_;
  trayClick_ = nullptr;
  trayTip_.clear();
}

void FakeSeams::clickTray(platform::TrayClick click) {
  // A copy: the click may remove the icon.
  if (auto f = trayClick_) f(click);
}

}  // namespace zbtest

/*
 * Records each message box the program asks for and answers it on screen. msgBox stores the
 * prompt, takes the next queued key and schedules answer before handing the box to the real
 * desktop seam, whose modal loop then runs that timer. answer waits until the box is exposed,
 * notes whether the window manager made it active and presses the key through XTest. When no key
 * is queued, or the key fails or does not close the box, answer records why and rejects the box so
 * the program goes on.
 */
#include "desktop/ScreenSeams.h"

#include "desktop/Input.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace zbtest::desktop {

int ScreenSeams::msgBox(const QString& prompt, int buttons, const QString& title) {
  // An index is kept rather than a reference, because appends by boxes shown later may move the
  // list's items.
  const qsizetype index = shown_.size();
  shown_.append({prompt, title});
  QString key;
  if (!keys_.empty()) {
    key = keys_.front();
    keys_.pop_front();
  }
  // Runs inside the box's own event loop, once it has started.
  QTimer::singleShot(0, qApp, [this, index, key] { answer(index, key); });
  const int answer = desktop_.msgBox(prompt, buttons, title);
  shown_[index].answer = answer;
  return answer;
}

void ScreenSeams::answer(qsizetype index, const QString& key) {
  QPointer<QMessageBox> box;
  const bool shownOnScreen = waitFor([&] {
    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed();
  });
  const QString prompt = shown_[index].prompt;
  if (!shownOnScreen || !box) {
    unanswered_ << QStringLiteral("\"%1\": the box never showed").arg(prompt);
    if (box) box->reject();
    return;
  }
  XSession* x = XSession::current();
  const XWindow id = xWindow(box);
  shown_[index].active = x && waitFor([&] { return x->activeWindow() == id; });
  QString why;
  if (key.isEmpty()) {
    unanswered_ << QStringLiteral("\"%1\": no key to answer it").arg(prompt);
  } else if (!desktop::key(key, why)) {
    unanswered_ << QStringLiteral("\"%1\": %2").arg(prompt, why);
  } else if (waitFor([&] { return !box || !box->isVisible(); })) {
    return;
  } else {
    unanswered_ << QStringLiteral("\"%1\": the key %2 did not answer it (active: %3)")
                       .arg(prompt, key, x ? x->windowName(x->activeWindow()) : QString());
  }
  if (box) box->reject();
}

}  // namespace zbtest::desktop

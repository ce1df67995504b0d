/*
 * Sends every message box through the current registry's seams and lists the answers each set of
 * buttons can give.
 */
#include "platform/MsgBox.h"

#include "platform/Registry.h"

namespace platform {

int MsgBox(const QString& prompt, int buttons, const QString& title) {
  Registry& r = Registry::current();
  return r.seams().msgBox(prompt, buttons, title.isEmpty() ? r.title() : title);
}

QList<int> answersOf(int buttons) {
  // Only the low three bits pick the buttons, and any other value there gives OK alone.
  switch (buttons & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

}  // namespace platform

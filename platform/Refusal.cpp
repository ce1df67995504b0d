/*
 * Shows an exclamation box with the trimmed caption, a space and the reason, then puts the focus
 * back in the box.
 */
#include "platform/Refusal.h"

#include "platform/Focus.h"
#include "platform/MsgBox.h"
#include "platform/VbError.h"

namespace platform {

void refuse(QLineEdit* box, const QString& caption, const QString& what) {
  platform::MsgBox(caption.trimmed() + QLatin1Char(' ') + what, platform::vbExclamation | platform::vbOKOnly);
  vb::ResumeNext([&] { platform::SetFocus(box); });
}

}  // namespace platform

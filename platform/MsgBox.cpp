#include "platform/MsgBox.h"

#include "platform/Registry.h"

namespace platform {

int MsgBox(const QString& prompt, int buttons, const QString& title) {
  Registry& r = Registry::current();
  return r.seams().msgBox(prompt, buttons, title.isEmpty() ? r.title() : title);
}

}  // namespace platform

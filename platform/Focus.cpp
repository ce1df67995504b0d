#include "platform/Focus.h"

#include <QApplication>

#include "platform/VbError.h"

#include <QWidget>

namespace platform {

bool canTakeFocus(const QWidget* control) {
  // isVisible() and isEnabled() take the parents, and so the window, into account.
  return control && control->isVisible() && control->isEnabled() &&
         control->focusPolicy() != Qt::NoFocus;
}

void SetFocus(QWidget* control) {
  if (!control) vb::raiseObjectRequired();
  if (!canTakeFocus(control))
    vb::raiseInvalidProcedureCall();  // a control that cannot take the focus
  // Not isActiveWindow(): a dialog of the active frame's counts as active by that, unfocused.
  QWidget* window = control->window();
  if (QApplication::activeWindow() != window) window->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform

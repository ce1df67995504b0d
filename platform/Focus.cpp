#include "platform/Focus.h"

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
  QWidget* window = control->window();
  if (!window->isActiveWindow()) window->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform

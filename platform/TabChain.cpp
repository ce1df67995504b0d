/*
 * Links each control to the next one with QWidget::setTabOrder; a chain of one control, or none,
 * sets nothing.
 */
#include "platform/TabChain.h"

#include <QWidget>

namespace platform {

void setTabChain(std::initializer_list<QWidget*> chain) {
  QWidget* previous = nullptr;
  for (QWidget* control : chain) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace platform

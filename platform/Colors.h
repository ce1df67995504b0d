#pragma once
// A control's fore and back colours, as the windows set them.
#include <QColor>
#include <QWidget>

namespace platform {

inline void setTextColor(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, color);
  w->setPalette(p);
}

// Filled with the colour behind the control's text.
inline void setBackColor(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace platform

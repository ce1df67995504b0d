#pragma once
// A control's fore and back colours, as the windows set them.
#include <QColor>
#include <QWidget>

namespace platform {

// The grey of the timed progress boxes (&H00C0C0C0).
inline const QColor boxGrey{192, 192, 192};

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

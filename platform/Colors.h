#pragma once
// A control's fore and back colours, as the windows set them, and the named colours of the timed
// boxes and banners.
#include <QColor>
#include <QWidget>

namespace platform {

// The grounds of the boxes and banners.
inline const QColor boxGrey{192, 192, 192};       // &H00C0C0C0, the progress boxes
inline const QColor boxLightCyan{192, 255, 255};  // &H00FFFFC0, the new company's box
inline const QColor bannerRed{255, 0, 0};         // &H000000FF, the timed banners

// The bars' colours as the progress bar takes them (&H00BBGGRR).
inline constexpr quint32 barGreen = 0x008000;
inline constexpr quint32 barBrightGreen = 0x00C000;
inline constexpr quint32 barRed = 0x0000FF;
inline constexpr quint32 barBlue = 0xFF0000;
inline constexpr quint32 barSteelBlue = 0xC56A31;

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

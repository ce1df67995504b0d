#pragma once
// The kinds of top-level window the program shows, as window-system flags. The frame owns every
// one of them (Form::Load), so the window manager stacks them above it and lists none in the task bar.
#include <QWidget>

namespace platform {

// A fixed window with a title bar and a close box only. A dialog rather than a tool window: the
// window manager hands the keyboard back to a dialog when a box over it closes, never to a tool
// window. It keeps the size it first shows with (Form), so it offers no maximise either.
inline constexpr Qt::WindowFlags kFixedWindow =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A window without a title bar that the user types into (the paycheck).
inline constexpr Qt::WindowFlags kBareWindow = Qt::Dialog | Qt::FramelessWindowHint;

// The title of a window "without title text": the window system shows the program's name in
// place of an empty one.
inline const QString kNoTitleText = QStringLiteral(" ");

// Whether the window keeps the size it first shows with: a window with a title bar but no maximise
// box, and every box without a title bar.
inline bool keepsItsSize(const QWidget* w) {
  const Qt::WindowFlags flags = w->windowFlags();
  return flags.testFlag(Qt::FramelessWindowHint) ||
         (flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint));
}

}  // namespace platform

#pragma once
// The user's hands on the test's X server: pointer and keys go through XTest (xdotool), so the
// window manager sees them as it sees a user's; no event is sent to a widget. Waits run the
// event loop until their condition holds, for a bounded time.
#include "desktop/XSession.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QAbstractItemView;

namespace zbtest::desktop {

constexpr int kWaitMs = 5000;

// Runs the event loop until `condition` holds; false when it did not within `ms`.
bool waitFor(const std::function<bool()>& condition, int ms = kWaitMs);

// The X window of a widget's top-level window (0 when it has none yet).
XWindow xWindow(const QWidget* widget);

// A left click at a point of a widget (its centre by default); false when the click could not
// be made (`why` says so).
bool click(QWidget* widget, QString& why, QPoint at = QPoint(-1, -1));
// A left click on the close box of a window's title bar, drawn by the window manager: the click
// reaches the window manager, not the program, which hears of it as a close request.
bool clickCloseBox(QWidget* window, QString& why);
// A left click on the first row of a list, in its first visible column.
bool clickFirstRow(QAbstractItemView* list, QString& why);
// Presses and releases keys in turn, as xdotool names them ("alt+d", "Return", "7").
bool key(const QString& keys, QString& why);
bool type(const QString& text, QString& why);
// Gives the server the keyboard layout (setxkbmap's name: "de", "us") and waits until the
// program has it.
bool keyboardLayout(const QString& layout, QString& why);

}  // namespace zbtest::desktop

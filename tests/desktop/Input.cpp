#include "desktop/Input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <xcb/xcb.h>

namespace zbtest::desktop {
namespace {

// Runs one of the desktop's tools to its end; false when it could not or failed.
bool runTool(const QString& name, const QStringList& args, QString& why) {
  const QString program = QStandardPaths::findExecutable(name);
  if (program.isEmpty()) {
    why = QStringLiteral("no %1 on the search path").arg(name);
    return false;
  }
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(kWaitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    why = QStringLiteral("%1 %2 failed: %3").arg(name, args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
    if (p.state() != QProcess::NotRunning) p.kill();
    return false;
  }
  return true;
}

bool xdotool(const QStringList& args, QString& why) { return runTool(QStringLiteral("xdotool"), args, why); }

// What the program has received of the test's input: mouse releases and the latest mark.
class Received : public QObject, public QAbstractNativeEventFilter {
 public:
  Received() {
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
  }
  int releases = 0;
  std::uint32_t marks = 0;  // each mark set gives one notice

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    (void)watched;
    if (event->type() == QEvent::MouseButtonRelease) ++releases;
    return false;
  }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
    (void)result;
    if (type != "xcb_generic_event_t" || !XSession::current()) return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
      const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
      if (p->atom == XSession::current()->markAtom()) ++marks;
    }
    return false;
  }
};

Received& received() {
  static Received* r = new Received;  // lives as long as the application
  return *r;
}

// The program has handled every key sent before: a mark set after them has come through.
bool settle(QString& why) {
  XSession* x = XSession::current();
  XWindow w = 0;
  for (const QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && (w = xWindow(top)) != 0) break;
  if (!x || !w) return true;
  static std::uint32_t sent = 0;
  x->mark(w, ++sent);
  const std::uint32_t want = sent;
  if (!waitFor([&] { return received().marks >= want; })) {
    why = QStringLiteral("the program never received the keys");
    return false;
  }
  // A button pressed by its Alt letter is clicked a moment later (Qt's animated click): what the
  // click does, such as placing the focus, comes before the next step.
  waitFor([] {
    const QList<QWidget*> all = QApplication::allWidgets();
    return std::none_of(all.begin(), all.end(), [](QWidget* w) {
      const auto* b = qobject_cast<QAbstractButton*>(w);
      return b && b->isDown() && b->isVisible();
    });
  });
  QCoreApplication::processEvents();
  return true;
}

}  // namespace

bool waitFor(const std::function<bool()>& condition, int ms) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(10);
  }
  return true;
}

XWindow xWindow(const QWidget* widget) {
  const QWidget* top = widget ? widget->window() : nullptr;
  const QWindow* handle = top ? top->windowHandle() : nullptr;
  return handle ? static_cast<XWindow>(handle->winId()) : 0;
}

bool click(QWidget* widget, QString& why, QPoint at) {
  XSession* x = XSession::current();
  if (!widget || !x) {
    why = QStringLiteral("nothing to click");
    return false;
  }
  if (!widget->isVisible()) {
    why = QStringLiteral("%1 is not shown").arg(widget->objectName());
    return false;
  }
  if (at.x() < 0) at = widget->rect().center();
  const QPoint inTop = widget->mapTo(widget->window(), at);
  int sx = 0, sy = 0;
  if (!x->toScreen(xWindow(widget), inTop.x(), inTop.y(), sx, sy)) {
    why = QStringLiteral("the window has no place on the screen");
    return false;
  }
  const int releases = received().releases;
  if (!xdotool({QStringLiteral("mousemove"), QString::number(sx), QString::number(sy), QStringLiteral("click"),
                QStringLiteral("1")},
               why))
    return false;
  if (!waitFor([&] { return received().releases > releases; })) {
    why = QStringLiteral("the click on %1 never reached the program").arg(widget->objectName());
    return false;
  }
  return true;
}

// openbox puts the close box last in the title bar, a few pixels inside the frame's right edge.
bool clickCloseBox(QWidget* window, QString& why) {
  XSession* x = XSession::current();
  int sx = 0, sy = 0;
  if (!window || !x || !window->isVisible() || !x->toScreen(xWindow(window), 0, 0, sx, sy)) {
    why = QStringLiteral("the window has no title bar on the screen");
    return false;
  }
  const QRect frame = window->frameGeometry(), client = window->geometry();
  const int titleBar = client.top() - frame.top();
  if (titleBar <= 0) {
    why = QStringLiteral("the window manager gave the window no title bar");
    return false;
  }
  const int closeX = sx + client.width() + (frame.right() - client.right()) - 10;
  const int closeY = sy - titleBar / 2;
  return xdotool({QStringLiteral("mousemove"), QString::number(closeX), QString::number(closeY), QStringLiteral("click"),
                  QStringLiteral("1")},
                 why);
}

bool clickFirstRow(QAbstractItemView* list, QString& why) {
  if (!list || !list->model() || list->model()->rowCount() == 0) {
    why = QStringLiteral("the list has no row");
    return false;
  }
  // The first column shown: a hidden key column has no place to click.
  const auto cellAt = [list](int column) { return list->visualRect(list->model()->index(0, column)); };
  int column = 0;
  while (column + 1 < list->model()->columnCount() && cellAt(column).width() <= 0) ++column;
  const QRect cell = cellAt(column);
  return click(list->viewport(), why, cell.center());
}

bool key(const QString& keys, QString& why) {
  received();
  return xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), keys}, why) && settle(why);
}

bool type(const QString& text, QString& why) {
  received();
  return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}, why) && settle(why);
}

bool keyboardLayout(const QString& layout, QString& why) {
  received();
  return runTool(QStringLiteral("setxkbmap"), {layout}, why) && settle(why);
}

}  // namespace zbtest::desktop

#include "desktop/Input.h"

#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <QWidget>
#include <QWindow>

namespace zbtest::desktop {
namespace {

bool xdotool(const QStringList& args, QString& why) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (program.isEmpty()) {
    why = QStringLiteral("no xdotool on the search path");
    return false;
  }
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(kWaitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    why = QStringLiteral("xdotool %1 failed: %2").arg(args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
    if (p.state() != QProcess::NotRunning) p.kill();
    return false;
  }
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
  return xdotool({QStringLiteral("mousemove"), QString::number(sx), QString::number(sy), QStringLiteral("click"),
                  QStringLiteral("1")},
                 why);
}

bool clickFirstRow(QAbstractItemView* list, QString& why) {
  if (!list || !list->model() || list->model()->rowCount() == 0) {
    why = QStringLiteral("the list has no row");
    return false;
  }
  int column = 0;
  if (auto* tree = qobject_cast<QTreeView*>(list))
    while (column + 1 < list->model()->columnCount() &&
           (tree->isColumnHidden(column) || tree->columnWidth(column) == 0))
      ++column;
  const QRect cell = list->visualRect(list->model()->index(0, column));
  return click(list->viewport(), why, cell.center());
}

bool key(const QString& keys, QString& why) {
  return xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), keys}, why);
}

bool type(const QString& text, QString& why) {
  return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}, why);
}

}  // namespace zbtest::desktop

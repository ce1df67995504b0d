#pragma once
// Pictures of windows for a person to look at: with ZB_GRAB_DIR set, a test keeps what a window
// shows as <ZB_GRAB_DIR>/<name>.png; without it nothing is written.
#include <QDir>
#include <QString>
#include <QWidget>

namespace zbtest {

inline void keepGrab(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("ZB_GRAB_DIR");
  if (dir.isEmpty() || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace zbtest

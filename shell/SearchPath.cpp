/*
 * Finds and starts the first of several known programs on PATH: firstProgramOnPath tries the names
 * in order, and startFirstOnPath starts what was found, with no arguments.
 */
#include "shell/SearchPath.h"

#include "platform/Registry.h"
#include "platform/Seams.h"

#include <QStandardPaths>

namespace shell {

QString firstProgramOnPath(const QStringList& names) {
  for (const QString& name : names) {
    const QString path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool startFirstOnPath(const QStringList& names, int windowStyle) {
  const QString path = firstProgramOnPath(names);
  return !path.isEmpty() && platform::seams().startProgram(path, {}, windowStyle);
}

}  // namespace shell

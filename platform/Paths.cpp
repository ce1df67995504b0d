/*
 * Joins a relative path onto the program folder the registry reports.
 */
#include "platform/Paths.h"

#include "platform/Registry.h"

#include <QDir>

namespace paths {

QString inProgram(const QString& relative) {
  return QDir(platform::registry().programDir()).filePath(relative);
}

}  // namespace paths

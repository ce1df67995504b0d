#pragma once
// Temporary files written beside a file before they take its name. Their names carry a marker
// no user's file has, so that what a killed run left behind can be found and removed.
#include <QString>

namespace platform {

// The mkstemp-style template for a temporary of `target`: "<target>.zbtmp-XXXXXX".
QString temporaryTemplate(const QString& target);

// Whether `name` (a file name without folder) is a temporary of the file named `targetName`,
// or a journal, -wal or -shm file SQLite made beside one.
bool isTemporaryOf(const QString& name, const QString& targetName);

// Removes every temporary of `target` left in its folder; the target itself and every other
// file stay. Gives the number of files removed.
int removeTemporaries(const QString& target);

}  // namespace platform

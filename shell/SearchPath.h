#pragma once
// Desktop tools the program starts when the user asks for them (the calculator, the
// system-information tool): the first of several known programs found on the search path.
#include <QString>
#include <QStringList>

namespace shell {

// The full path of the first name found on PATH, or an empty text.
QString firstProgramOnPath(const QStringList& names);

// Starts the first of the names found on PATH in the given window style; false when none is
// there or it could not be started.
bool startFirstOnPath(const QStringList& names, int windowStyle);

}  // namespace shell

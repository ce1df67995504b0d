#pragma once
// The main program's title and version. The version numbers come from the project's one
// version in CMakeLists.txt, which also writes Update/ver.dat.
#include <QString>

namespace appinfo {

inline const QString Title = QStringLiteral("ZeltoBilling");
constexpr int Major = ZB_VERSION_MAJOR;
constexpr int Minor = ZB_VERSION_MINOR;
constexpr int Revision = ZB_VERSION_PATCH;

}  // namespace appinfo

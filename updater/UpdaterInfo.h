#pragma once
// The updater's own title and version, and the one file it keeps for itself.
#include <QString>

namespace updaterinfo {

inline const QString Title = QStringLiteral("Veltrup");
constexpr int Major = 1;
constexpr int Minor = 0;
constexpr int Revision = 0;

// "1.0.0": each number in plain decimal.
inline QString versionText() {
  return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

// The update server's address and the transfer's time-out, under the program folder.
inline const QString ServerSettings = QStringLiteral("Update/server.ini");
inline const QString ServerSection = QStringLiteral("Server");
inline const QString AddressKey = QStringLiteral("Address");
inline const QString TimeoutKey = QStringLiteral("TransferTimeout");  // seconds of silence
inline const QString DefaultAddress = QStringLiteral("https://updates.zeltobilling.example");
constexpr int DefaultTimeoutMs = 30000;

// What a server may send. The version page is a line of text: it ends within a few silences
// whatever the server does. The program file may take long on a slow line, but not forever.
constexpr qint64 VersionPageMaxBytes = 64 * 1024;
constexpr int VersionPageSilences = 3;  // its whole transfer: at most 3 x TransferTimeout
constexpr qint64 ProgramMaxBytes = 256 * 1024 * 1024;
constexpr int ProgramDeadlineMs = 30 * 60 * 1000;

// The two resources on the server; their paths are fixed.
inline const QString VersionPagePath = QStringLiteral("/veltrup/update.html");
inline const QString ProgramPath = QStringLiteral("/veltrup/ZeltoBilling2.exe");

}  // namespace updaterinfo

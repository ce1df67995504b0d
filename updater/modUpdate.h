#pragma once
// The updater's module: its three program-wide variables, the reading of the version files, the
// server setting, the version comparison and the download procedure.
#include "platform/Registry.h"
#include "updater/Inet.h"
#include "updater/UpdaterInfo.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>
#include <optional>

namespace modUpdate {

struct State : platform::ModuleState {
  QString CurrentVersion;
  QString UpdateStatus;
  qint16 ConnectSeconds = 0;
};

State& state();
inline QString& CurrentVersion() { return state().CurrentVersion; }
inline QString& UpdateStatus() { return state().UpdateStatus; }
inline qint16& ConnectSeconds() { return state().ConnectSeconds; }

// The first field of a text: leading blanks skipped; a field opened by a double quote runs to the
// next one and comes without the quotes; any other runs to the first comma or line end. No field
// (nothing but blanks) gives nullopt. `end` receives the position just after the field.
std::optional<QString> firstField(const QByteArray& text, qsizetype* end = nullptr);
// The first field of a file; nullopt when the file is missing, unreadable or has no field.
std::optional<QString> readFirstField(const QString& path);

// A version is dot-separated decimal numbers: 1.0.7.
bool isVersion(const QString& text);
// Compares two versions number by number; a missing number counts as 0. <0, 0 or >0.
int compareVersions(const QString& a, const QString& b);
bool isNewer(const QString& candidate, const QString& installed);

// The SHA-256 the version page gives for the program file: the 64 hex digits after the comma that
// ends the first field, on the first line; empty when there are none.
QString pageDigest(const QByteArray& page);
// Why a version page cannot be used, or empty when it can.
QString versionPageProblem(const QByteArray& page);
QString sha256Hex(const QByteArray& bytes);

// The update server's address (scheme, host and optionally a port) from the updater's own setting
// file, the maker's server when none is set. Raises vb::Error when the setting is no address the
// updater may use.
QString ServerAddress();
// The transfer's time-out from the same file, in milliseconds.
int TransferTimeoutMs();

// Removes what killed downloads left beside the version page and the program file; those two
// files and every other stay.
void RemoveDownloadTemporaries();

struct SaveRule {
  QString fileName;  // empty: the address's last path segment
  updater::Inet::Limits limits{updaterinfo::ProgramMaxBytes, updaterinfo::ProgramDeadlineMs};
  // Run on the written temporary file's content before it gets its name; a non-empty answer is
  // the failure's description, and the temporary file is deleted.
  std::function<QString(const QByteArray&)> check;
  QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
};

// Fetches the address and saves the body as Folder/<name>: written to a temporary file in the
// folder, checked, then renamed over the name, so the name never holds a partial or unchecked
// file. False (after a message box with the failure's description) when anything fails, and at
// once without a message when a transfer is still running.
bool DownloadFile(updater::Inet& Inet, const QString& URL, const QString& Folder, const SaveRule& rule = {});

}  // namespace modUpdate

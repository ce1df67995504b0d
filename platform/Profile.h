#pragma once
// The settings-file (INI) functions with the Windows profile semantics, by hand: the program
// reads and writes "Settings.ini" through these two only.
#include <QString>

namespace platform {

// The value of `key` in `[section]` of the file at `path`. Section and key names are compared
// without case and without surrounding blanks; the value comes back trimmed, one pair of
// surrounding double or single quotes stripped, and at most bufferSize - 1 characters long.
// A missing file, section or key gives `def` (without trailing blanks, cut the same way).
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& path, int bufferSize = 255);

// Sets `key` in `[section]`: the first matching key line gets the new value in place, a missing
// key goes after the last key of its section, a missing section (or file) at the end. Every other
// byte of the file stays as it was. The file is replaced through a temporary file in the same
// folder, owner-only (0600), and only when its bytes change. Returns false, and leaves the file as it was, when the file cannot be
// read or written, or when a name or the value would break the file's lines.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path);

}  // namespace platform

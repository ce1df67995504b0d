#pragma once
// Writing a file anew so that its name never holds a half-written or unchecked file.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

namespace platform {

// Run on the bytes read back from the written temporary file, before it gets the file's name.
// It refuses them by raising.
using ReplaceCheck = std::function<void(const QByteArray&)>;

// Writes `path` anew with `bytes`: into a temporary file beside it, given `permissions` and
// synced, checked, renamed over the name, and the folder synced. On any failure the temporary
// file is removed and the old file stays as it was. A failed write raises
// vb::Error(vb::err::FileNotFound, "Could not save <path>: <reason>"); what the check raises
// passes on as it is.
void replaceFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions,
                 const ReplaceCheck& check = {});

// Forces a file, or a folder's list of names, to disk; false when it cannot be opened or synced.
bool syncToDisk(const QString& path);

}  // namespace platform

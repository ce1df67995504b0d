/*
 * Writes a file anew by way of a temporary beside it. The bytes go into a mkostemp file, which
 * gets the requested mode, is synced, is optionally read back for the check, then is closed and
 * renamed over the target, after which the folder is synced. Until the rename, the Temporary guard
 * removes the temporary on every way out, so a failure raised by saveFailed or by the check leaves
 * the old file as it was.
 */
#include "platform/ReplaceFile.h"

#include "platform/Temporaries.h"
#include "platform/VbError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

[[noreturn]] void saveFailed(const QString& path, int error) {
  vb::raise(vb::err::FileNotFound,
            QStringLiteral("Could not save %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// Owner and user are the same on this system.
mode_t modeOf(QFileDevice::Permissions p) {
  // Example: ReadOwner | WriteOwner | ReadGroup gives S_IRUSR | S_IWUSR | S_IRGRP, that is 0640.
  mode_t mode = 0;
  if (p & (QFileDevice::ReadOwner | QFileDevice::ReadUser)) mode |= S_IRUSR;
  if (p & (QFileDevice::WriteOwner | QFileDevice::WriteUser)) mode |= S_IWUSR;
  if (p & (QFileDevice::ExeOwner | QFileDevice::ExeUser)) mode |= S_IXUSR;
  if (p & QFileDevice::ReadGroup) mode |= S_IRGRP;
  if (p & QFileDevice::WriteGroup) mode |= S_IWGRP;
  if (p & QFileDevice::ExeGroup) mode |= S_IXGRP;
  if (p & QFileDevice::ReadOther) mode |= S_IROTH;
  if (p & QFileDevice::WriteOther) mode |= S_IWOTH;
  if (p & QFileDevice::ExeOther) mode |= S_IXOTH;
  return mode;
}

// The temporary file until it has taken the name: closed and removed on every other way out,
// a raising check included.
class Temporary {
 public:
  explicit Temporary(QByteArray name) : name_(std::move(name)) {
    // mkostemp replaces the trailing X's of the template inside name_ itself, so name() afterwards
    // holds the real path.
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);  // created 0600
    made_ = fd_ >= 0;
  }
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    // Unlinking only a file that was made and not yet named keeps the destructor from removing the
    // target once the rename has given it the name.
    if (made_ && !named_) ::unlink(name_.constData());
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int fd() const { return fd_; }
  const QByteArray& name() const { return name_; }
  bool close() {
    const int fd = fd_;
    // fd_ becomes -1 before the close, so the destructor never closes the descriptor a second
    // time, even when this close fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void named() { named_ = true; }

 private:
  QByteArray name_;
  int fd_ = -1;
  bool made_ = false;
  bool named_ = false;
};

bool writeAll(int fd, const QByteArray& data) {
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A write of zero bytes would loop forever; EIO gives saveFailed a reason to report.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += n;
  }
  return true;
}

bool readBack(int fd, QByteArray* out) {
  out->clear();
  char chunk[65536];
  for (;;) {
    // Reading with pread at the length read so far starts from byte 0, wherever the writes left
    // the file offset.
    const ssize_t n = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(out->size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out->append(chunk, n);
  }
}

}  // namespace

bool syncToDisk(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void replaceFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions,
                 const ReplaceCheck& check) {
  const QFileInfo info(path);
  Temporary temp(QFile::encodeName(temporaryTemplate(info.absoluteFilePath())));
  if (temp.fd() < 0) saveFailed(path, errno);
  if (!writeAll(temp.fd(), bytes) || ::fchmod(temp.fd(), modeOf(permissions)) != 0 || ::fsync(temp.fd()) != 0)
    saveFailed(path, errno);
  if (check) {
    // What is checked is what lies in the file, not what was meant to be written.
    QByteArray written;
    if (!readBack(temp.fd(), &written)) saveFailed(path, errno);
    check(written);
  }
  // Closing before the rename lets a failing close stop the replacement while the old file still
  // holds the name.
  if (!temp.close()) saveFailed(path, errno);
  if (std::rename(temp.name().constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
    saveFailed(path, errno);
  temp.named();
  // The result is ignored: the file already holds the new bytes under its name.
  syncToDisk(info.absolutePath());  // the rename itself
}

}  // namespace platform

#pragma once
// A file or folder this process cannot write while the guard lives, whoever runs the tests.
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zbtest {

inline bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// Takes the write permission away from a file or folder for this process while it lives: the
// permission bits, and for root, whom they do not stop, the immutable attribute where the file
// system has one.
class Unwritable {
 public:
  explicit Unwritable(const QString& path) : path_(path) {
    const bool folder = QFileInfo(path).isDir();
    QFile::setPermissions(path, QFileDevice::ReadOwner | (folder ? QFileDevice::ExeOwner : QFileDevice::Permissions()));
    if (!writable(path)) return;
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | (folder ? O_DIRECTORY : 0));
    int flags = 0;
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
  }
  ~Unwritable() {
    int flags = 0;
    if (immutable_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    if (fd_ >= 0) ::close(fd_);
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  // False when neither the bits nor the attribute keep this process from writing there.
  bool ok() const { return !writable(path_); }

 private:
  QString path_;
  int fd_ = -1;
  bool immutable_ = false;
};

}  // namespace zbtest

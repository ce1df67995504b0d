#include "platform/RunLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

int openLockFile(const QByteArray& name) {
  const auto open = [&] { return ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); };
  int fd = open();
  if (fd >= 0 || errno != EACCES) return fd;
  // A lock file left without read or write permission is still ours to take over; one we may only
  // read (another user's) still carries the lock, since flock needs no write access.
  if (::chmod(name.constData(), 0600) == 0 && (fd = open()) >= 0) return fd;
  fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) errno = EACCES;
  return fd;
}

}  // namespace

RunLock::Outcome RunLock::take(const QString& path) {
  release();
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) return Outcome::NotAFile;
  const int fd = openLockFile(name);
  if (fd < 0) return errno == EISDIR || errno == ELOOP ? Outcome::NotAFile : Outcome::Unavailable;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Outcome::NotAFile;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Outcome::HeldElsewhere : Outcome::Unavailable;
  }
  fd_ = fd;
  // The holder's process id, for a person who looks; nothing reads it.
  const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
  const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.constData(), pid.size(), 0) == pid.size();
  (void)noted;
  return Outcome::Taken;
}

void RunLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the file ends its lock
  fd_ = -1;
}

}  // namespace platform

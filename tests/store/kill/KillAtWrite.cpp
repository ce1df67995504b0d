// Preloaded into a process that opens a database: ends it, as a power cut or a kill would, just
// before its ZB_KILL_AT-th write, sync, truncate or unlink of a file whose path starts with
// ZB_KILL_FILE (the file, its -journal, -wal and -shm). The process then exits with
// KilledExitCode; one that reaches its end first was not cut off.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int KilledExitCode = 86;

std::atomic<long> calls{0};

bool onTheFile(const char* path) {
  static const char* const file = std::getenv("ZB_KILL_FILE");
  return file && path && std::strncmp(path, file, std::strlen(file)) == 0;
}

bool descriptorOnTheFile(int fd) {
  char link[64];
  char target[PATH_MAX + 1];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const int saved = errno;
  const ssize_t n = ::readlink(link, target, PATH_MAX);
  errno = saved;
  if (n <= 0) return false;
  target[n] = '\0';
  return onTheFile(target);
}

// Counts one call on the file; the one asked for ends the process before it runs.
void count() {
  static const long at = std::getenv("ZB_KILL_AT") ? std::atol(std::getenv("ZB_KILL_AT")) : 0;
  if (++calls == at) ::_exit(KilledExitCode);
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t n) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  if (descriptorOnTheFile(fd)) count();
  return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (descriptorOnTheFile(fd)) count();
  return real(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  if (descriptorOnTheFile(fd)) count();
  return real(fd, buf, n, at);
}

int fsync(int fd) {
  static const auto real = next<int (*)(int)>("fsync");
  if (descriptorOnTheFile(fd)) count();
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = next<int (*)(int)>("fdatasync");
  if (descriptorOnTheFile(fd)) count();
  return real(fd);
}

int ftruncate(int fd, off_t size) {
  static const auto real = next<int (*)(int, off_t)>("ftruncate");
  if (descriptorOnTheFile(fd)) count();
  return real(fd, size);
}

int ftruncate64(int fd, off64_t size) {
  static const auto real = next<int (*)(int, off64_t)>("ftruncate64");
  if (descriptorOnTheFile(fd)) count();
  return real(fd, size);
}

int unlink(const char* path) {
  static const auto real = next<int (*)(const char*)>("unlink");
  if (onTheFile(path)) count();
  return real(path);
}

}  // extern "C"

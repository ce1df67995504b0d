#pragma once
// The lock that tells a second start of a program that the first one still runs: a lock file
// whose system lock (flock) this process holds for as long as the RunLock lives. What the file
// holds decides nothing, so a file left by a killed run (empty, garbled, unreadable, naming a
// process that is gone) is taken over, and the file is never replaced: two starts at once lock
// the same file, and only one of them gets it.
#include <QString>

namespace platform {

class RunLock {
 public:
  enum class Outcome {
    Taken,          // this process holds it now
    HeldElsewhere,  // another process (or another RunLock here) holds it
    NotAFile,       // a folder or something else that is no plain file stands at its name
    Unavailable,    // no lock can be made there (for instance a folder without write access)
  };

  RunLock() = default;
  ~RunLock() { release(); }
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

  // Takes the lock of `path`, making the file when it is missing; never waits.
  Outcome take(const QString& path);
  bool held() const { return fd_ >= 0; }
  void release();

 private:
  int fd_ = -1;
};

}  // namespace platform

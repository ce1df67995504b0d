#pragma once
// Small file and byte helpers shared by the test areas.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace zbtest {

// The whole file, or empty when it cannot be read.
inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file's contents; false unless every byte was written. Callers wrap it in QVERIFY.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A small program that does nothing, as a stand-in for a desktop tool on a test's search path.
inline bool writeExecutable(const QString& path) {
  return writeFile(path, "#!/bin/sh\nexit 0\n") &&
         QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Stand-in programs alone on the search path while this lives (made in `dir`); PATH comes back
// after. ok() is false when one could not be written.
class ProgramsOnPath {
 public:
  ProgramsOnPath(const QString& dir, const QStringList& names) : old_(qgetenv("PATH")) {
    ok_ = QDir().mkpath(dir);
    for (const QString& name : names) ok_ = writeExecutable(dir + QLatin1Char('/') + name) && ok_;
    qputenv("PATH", QFile::encodeName(dir));
  }
  ~ProgramsOnPath() { qputenv("PATH", old_); }
  ProgramsOnPath(const ProgramsOnPath&) = delete;
  ProgramsOnPath& operator=(const ProgramsOnPath&) = delete;
  bool ok() const { return ok_; }

 private:
  QByteArray old_;
  bool ok_ = false;
};

// The same bytes for the same seed on every run.
inline QByteArray randomBytes(int size, quint32 seed) {
  QByteArray b(size, '\0');
  QRandomGenerator rng(seed);
  for (char& c : b) c = static_cast<char>(rng.bounded(256));
  return b;
}

// Different bytes on every call, for contents that must differ from anything written before.
inline QByteArray randomBytes(int size) {
  QByteArray b(size, Qt::Uninitialized);
  for (char& c : b) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
  return b;
}

}  // namespace zbtest

#pragma once
// Small file and byte helpers shared by the test areas.
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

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

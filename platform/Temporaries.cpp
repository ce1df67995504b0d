/*
 * Names a temporary by appending a fixed marker and six X's to the target. It recognises a
 * temporary by that prefix and a six-character alphanumeric tail, and removes the matches from the
 * target's folder.
 */
#include "platform/Temporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {
namespace {

const QString kMarker = QStringLiteral(".zbtmp-");
constexpr int kRandomLength = 6;  // the X's of the template

}  // namespace

QString temporaryTemplate(const QString& target) {
  return target + kMarker + QString(kRandomLength, QLatin1Char('X'));
}

bool isTemporaryOf(const QString& name, const QString& targetName) {
  // The tail after the marker is six letters or digits, optionally followed by -journal, -wal or
  // -shm; so "Settings.ini.zbtmp-a1B2c3-wal" matches.
  static const QRegularExpression tail(QStringLiteral("^[A-Za-z0-9]{%1}(-journal|-wal|-shm)?$").arg(kRandomLength));
  const QString prefix = targetName + kMarker;
  if (!name.startsWith(prefix)) return false;
  return tail.match(QStringView(name).mid(prefix.size())).hasMatch();
}

int removeTemporaries(const QString& target) {
  const QFileInfo info(target);
  const QDir folder = info.absoluteDir();
  // The wildcard only narrows the listing; isTemporaryOf then checks each name exactly, and only
  // files actually removed are counted.
  const QStringList candidates = folder.entryList({info.fileName() + kMarker + QLatin1Char('*')},
                                                  QDir::Files | QDir::Hidden | QDir::System);
  int removed = 0;
  for (const QString& name : candidates)
    if (isTemporaryOf(name, info.fileName()) && QFile::remove(folder.filePath(name))) ++removed;
  return removed;
}

}  // namespace platform

/*
 * Builds a temporary program folder by copying, from the build folder named by ZB_PROGRAM_DIR, the
 * database, start sound, version file, every help page and every default picture. Each copy that
 * fails is collected, and the test fails once with the whole list. The constructor then installs
 * the fonts and key rules the program installs at start and makes the registry, which takes
 * ownership of the seams. The destructor drops the registry before flushing deferred deletions.
 */
#include "support/Fixture.h"

#include "platform/AltLetters.h"
#include "platform/EnterOnButton.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"


#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace zbtest {
namespace {

// QFile::copy will not overwrite an existing file, so the target is removed first.
bool copyInto(const QString& from, const QString& to, QFileDevice::Permissions perms) {
  QDir().mkpath(QFileInfo(to).absolutePath());
  QFile::remove(to);
  if (!QFile::copy(from, to)) return false;
  // Owner read and write let a test change or delete a copy of a read-only build file.
  return QFile::setPermissions(to, perms);
}

}  // namespace

ProgramFixture::ProgramFixture(std::unique_ptr<FakeSeams> seams) {
  const QString built = QStringLiteral(ZB_PROGRAM_DIR);
  const auto ownerRW = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QStringList missing;
  if (!dir_.isValid()) {
    QTest::qFail("could not make a temporary program folder", __FILE__, __LINE__);
  } else {
    QDir root(dir_.path());
    const QString pictureDir = QFileInfo(paths::DefaultPicture).path();
    const QStringList files = {paths::Database, paths::StartSound, paths::VersionFile};
    root.mkpath(pictureDir);
    for (const QString& f : files) root.mkpath(QFileInfo(f).path());
    // Owner execute on a folder lets files inside it be opened.
    QFile::setPermissions(path(paths::DataDir),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& f : files)
      if (!copyInto(built + QLatin1Char('/') + f, path(f), ownerRW)) missing << f;
    // The help pages, so that the help window has its contents.
    const QDir help(built + QLatin1Char('/') + paths::HelpDir);
    root.mkpath(paths::HelpDir);
    for (const QString& p : help.entryList(QDir::Files)) {
      const QString f = paths::HelpDir + QLatin1Char('/') + p;
      if (!copyInto(help.filePath(p), path(f), ownerRW)) missing << f;
    }
    // paths::Help must be one of the help pages copied just above.
    if (!QFileInfo::exists(path(paths::Help))) missing << paths::Help;
    const QDir bitmaps(built + QLatin1Char('/') + pictureDir);
    const QStringList pictures = bitmaps.entryList(QDir::Files);
    if (pictures.isEmpty()) missing << pictureDir + QStringLiteral("/*");
    for (const QString& p : pictures) {
      const QString f = pictureDir + QLatin1Char('/') + p;
      if (!copyInto(bitmaps.filePath(p), path(f), ownerRW)) missing << f;
    }
    if (!missing.isEmpty()) {
      const QByteArray m = ("program folder incomplete, missing: " + missing.join(", ")).toUtf8();
      QTest::qFail(m.constData(), __FILE__, __LINE__);
    }
  }
  ok_ = dir_.isValid() && missing.isEmpty();
  platform::installFonts();  // as the program's start does
  platform::installAltLetterRule();
  platform::installEnterOnButtonRule();
  // The pointer is taken before the move empties seams; the registry owns the object.
  fake_ = seams.get();
  registry_ = std::make_unique<platform::Registry>(std::move(seams), QDir(dir_.path()).absolutePath());
  registry_->setTitle(QStringLiteral("ZeltoBilling"));
}

ProgramFixture::~ProgramFixture() {
  // Windows deleted through deleteLater are freed only once the registry is gone.
  registry_.reset();
  // Windows unloaded during the test were deleted later; go before the next test's registry.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString ProgramFixture::path(const QString& rel) const {
  // A relative path resolves under the folder; an absolute one is returned unchanged.
  return QDir(dir_.path()).absoluteFilePath(rel);
}

}  // namespace zbtest

#include "support/Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace zbtest {
namespace {

bool copyInto(const QString& from, const QString& to, QFileDevice::Permissions perms) {
  QDir().mkpath(QFileInfo(to).absolutePath());
  QFile::remove(to);
  if (!QFile::copy(from, to)) return false;
  return QFile::setPermissions(to, perms);
}

}  // namespace

ProgramFixture::ProgramFixture() {
  const QString built = QStringLiteral(ZB_PROGRAM_DIR);
  const auto ownerRW = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QStringList missing;
  if (!dir_.isValid()) {
    QTest::qFail("could not make a temporary program folder", __FILE__, __LINE__);
  } else {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("ZeltoDat/BitMaps"));
    root.mkpath(QStringLiteral("Sounds"));
    root.mkpath(QStringLiteral("Update"));
    QFile::setPermissions(path(QStringLiteral("ZeltoDat")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QStringList files = {QStringLiteral("ZeltoDat/db2.mdb"), QStringLiteral("Sounds/Start.wav"),
                               QStringLiteral("Update/ver.dat")};
    for (const QString& f : files)
      if (!copyInto(built + QLatin1Char('/') + f, path(f), ownerRW)) missing << f;
    const QDir bitmaps(built + QStringLiteral("/ZeltoDat/BitMaps"));
    const QStringList pictures = bitmaps.entryList(QDir::Files);
    if (pictures.isEmpty()) missing << QStringLiteral("ZeltoDat/BitMaps/*");
    for (const QString& p : pictures)
      if (!copyInto(bitmaps.filePath(p), path(QStringLiteral("ZeltoDat/BitMaps/") + p), ownerRW))
        missing << QStringLiteral("ZeltoDat/BitMaps/") + p;
    if (!missing.isEmpty()) {
      const QByteArray m = ("program folder incomplete, missing: " + missing.join(", ")).toUtf8();
      QTest::qFail(m.constData(), __FILE__, __LINE__);
    }
  }
  ok_ = dir_.isValid() && missing.isEmpty();
  auto seams = std::make_unique<FakeSeams>();
  fake_ = seams.get();
  registry_ = std::make_unique<platform::Registry>(std::move(seams), QDir(dir_.path()).absolutePath());
  registry_->setTitle(QStringLiteral("ZeltoBilling"));
}

ProgramFixture::~ProgramFixture() {
  registry_.reset();
  // Windows unloaded during the test were deleted later; go before the next test's registry.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString ProgramFixture::path(const QString& rel) const {
  return QDir(dir_.path()).absoluteFilePath(rel);
}

}  // namespace zbtest

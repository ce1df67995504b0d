#pragma once
// A fresh program folder and a fresh registry for one test: a copy of the built program folder's
// database, default pictures, start sound and version file in a temporary directory, and a
// registry with FakeSeams and the title "ZeltoBilling". Make one per test function (for example
// as a std::optional member set in init() and reset in cleanup()).
#include "platform/Registry.h"
#include "support/FakeSeams.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace zbtest {

class ProgramFixture {
 public:
  ProgramFixture() : ProgramFixture(std::make_unique<FakeSeams>()) {}
  // With seams of the test's own kind (a FakeSeams that shows some seams for real).
  explicit ProgramFixture(std::unique_ptr<FakeSeams> seams);
  ~ProgramFixture();
  ProgramFixture(const ProgramFixture&) = delete;
  ProgramFixture& operator=(const ProgramFixture&) = delete;

  FakeSeams& fake() { return *fake_; }
  platform::Registry& registry() { return *registry_; }
  // The program folder (absolute, no trailing slash).
  QString dir() const { return dir_.path(); }
  // A path under the program folder: path("ZeltoDat/db2.mdb").
  QString path(const QString& rel) const;
  // False when the folder could not be made (the constructor has failed the test then).
  bool ok() const { return ok_; }

 private:
  QTemporaryDir dir_;
  FakeSeams* fake_ = nullptr;  // owned by the registry
  std::unique_ptr<platform::Registry> registry_;
  bool ok_ = false;
};

}  // namespace zbtest

#pragma once
// The one error type: a number and a description, as the windows show them.
#include <QString>
#include <exception>
#include <utility>

namespace vb {

class Error : public std::exception {
 public:
  Error(long number, QString description)
      : number_(number), description_(std::move(description)), what_(description_.toUtf8()) {}
  long Number() const { return number_; }
  const QString& Description() const { return description_; }
  const char* what() const noexcept override { return what_.constData(); }

 private:
  long number_;
  QString description_;
  QByteArray what_;
};

// Numbers of the errors the program raises itself: the one list, for the platform, the data
// layer (store::err names the same constants) and the updater.
namespace err {
constexpr long InvalidProcedureCall = 5;
constexpr long Overflow = 6;
constexpr long TypeMismatch = 13;
constexpr long InternalError = 51;
constexpr long BadFileName = 52;
constexpr long FileNotFound = 53;
constexpr long NoBackup = 53;  // there is no backup file to restore from
constexpr long DiskFull = 61;
constexpr long PermissionDenied = 70;
constexpr long PathFileAccess = 75;
constexpr long BackupFailed = 75;  // the backup could not be written
constexpr long PathNotFound = 76;
constexpr long ObjectNotSet = 91;  // also a database or record set never opened
constexpr long InvalidUseOfNull = 94;
constexpr long InvalidPropertyValue = 380;
constexpr long ObjectRequired = 424;
constexpr long InvalidPicture = 481;
constexpr long Sql = 3001;
constexpr long NoCurrentIndex = 3019;
constexpr long UpdateWithoutEdit = 3020;
constexpr long NoCurrentRecord = 3021;
constexpr long DuplicateValue = 3022;  // a value another row already holds where it must be unique
constexpr long DatabaseOpen = 3024;
constexpr long ReadOnly = 3027;
constexpr long RestoreFailed = 3043;  // the copy into the live file failed
constexpr long NotADatabase = 3049;   // missing piece, foreign, empty or damaged file
constexpr long SyntaxMissingOperator = 3075;
constexpr long NotValidBookmark = 3159;
constexpr long RecordDeleted = 3167;
constexpr long NotSupported = 3251;
constexpr long ItemNotFound = 3265;
constexpr long ObjectInvalid = 3420;  // a closed database, or a set on one
constexpr long DataTypeMismatch = 3464;
constexpr long ObjectClosed = 3704;
constexpr long NotAnIndex = 3800;
constexpr long IndexOutOfBounds = 35600;
constexpr long ElementNotFound = 35601;
constexpr long KeyNotUnique = 35602;
constexpr long TransferError = 35764;  // every failed transfer of the updater
}  // namespace err

[[noreturn]] inline void raise(long number, const QString& description) {
  throw Error(number, description);
}

// Errors raised from several places always carry the same text.
[[noreturn]] inline void raiseIndexOutOfBounds() {
  raise(err::IndexOutOfBounds, QStringLiteral("Index out of bounds"));
}
[[noreturn]] inline void raiseInvalidPropertyValue() {
  raise(err::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}
[[noreturn]] inline void raiseInvalidUseOfNull() {
  raise(err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
}
[[noreturn]] inline void raiseObjectNotSet() {
  raise(err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
}
[[noreturn]] inline void raiseOverflow() { raise(err::Overflow, QStringLiteral("Overflow")); }
[[noreturn]] inline void raiseObjectRequired() {
  raise(err::ObjectRequired, QStringLiteral("Object required"));
}
[[noreturn]] inline void raiseInvalidProcedureCall() {
  raise(err::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
}
[[noreturn]] inline void raisePathFileAccess() {
  raise(err::PathFileAccess, QStringLiteral("Path/File access error"));
}
[[noreturn]] inline void raiseItemNotFound() {
  raise(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
}
// The same, naming the field a name did not find.
[[noreturn]] inline void raiseFieldNotFound(const QString& field) {
  raise(err::ItemNotFound, QStringLiteral("Item not found in this collection. (field '%1')").arg(field));
}
[[noreturn]] inline void raiseNoCurrentRecord() {
  raise(err::NoCurrentRecord, QStringLiteral("No current record."));
}
// What a window says of the record it shows when another window or program removed it: "This
// vendor no longer exists".
inline QString noLongerExists(const QString& what) { return QStringLiteral("This %1 no longer exists").arg(what); }
[[noreturn]] inline void raiseNoLongerExists(const QString& what) { raise(err::RecordDeleted, noLongerExists(what)); }
[[noreturn]] inline void raiseUpdateWithoutEdit() {
  raise(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
}
[[noreturn]] inline void raiseObjectInvalid() {
  raise(err::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
}

// Runs one step of a handler that goes on past a failing statement.
// Returns false when the step raised; the caller goes on either way.
template <typename F>
bool ResumeNext(F&& step) {
  try {
    std::forward<F>(step)();
    return true;
  } catch (const Error&) {
    return false;
  }
}

// A condition that cannot be evaluated counts as true in a handler that goes on past failures.
template <typename F>
bool ResumeNextCondition(F&& cond) {
  try {
    return static_cast<bool>(std::forward<F>(cond)());
  } catch (const Error&) {
    return true;
  }
}

}  // namespace vb

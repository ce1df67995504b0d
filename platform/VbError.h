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

// Numbers of the errors the program raises itself.
namespace err {
constexpr long TypeMismatch = 13;
constexpr long InvalidUseOfNull = 94;
constexpr long InvalidProcedureCall = 5;
constexpr long Overflow = 6;
constexpr long InternalError = 51;
constexpr long NoCurrentRecord = 3021;
constexpr long BadFileName = 52;
constexpr long FileNotFound = 53;
constexpr long DiskFull = 61;
constexpr long PermissionDenied = 70;
constexpr long PathFileAccess = 75;
constexpr long PathNotFound = 76;
constexpr long ObjectRequired = 424;
constexpr long CannotFocus = 5;
constexpr long DataTypeMismatch = 3464;
constexpr long ItemNotFound = 3265;
constexpr long DatabaseOpen = 3024;
constexpr long Sql = 3001;
constexpr long ObjectNotSet = 91;
constexpr long InvalidPropertyValue = 380;
constexpr long InvalidPicture = 481;
constexpr long ObjectClosed = 3704;
constexpr long IndexOutOfBounds = 35600;
constexpr long ElementNotFound = 35601;
constexpr long KeyNotUnique = 35602;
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
[[noreturn]] inline void raiseObjectNotSet() {
  raise(err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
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

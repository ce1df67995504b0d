#pragma once
// Null-aware field and expression values, as the windows read them from records and boxes.
#include "platform/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <utility>
#include <variant>

namespace vb {

enum class VType { Empty, Null, Long, Double, Currency, Bool, Text, Date, Bytes };

class Value {
 public:
  Value() = default;  // Empty: a variable never assigned
  Value(int v) : v_(static_cast<qint64>(v)) {}
  Value(qint64 v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(Currency v) : v_(v) {}
  Value(bool v) : v_(v) {}
  Value(const QString& v) : v_(v) {}
  Value(QString&& v) : v_(std::move(v)) {}
  Value(const char* v) : v_(QString::fromUtf8(v)) {}
  Value(const QDateTime& v) : v_(v) {}
  Value(const QDate& v) : v_(QDateTime(v, QTime(0, 0), Qt::UTC)) {}
  Value(const QByteArray& v) : v_(v) {}
  static Value Null() { Value v; v.v_ = NullTag{}; return v; }

  VType type() const { return static_cast<VType>(v_.index()); }
  bool isNull() const { return type() == VType::Null; }
  bool isEmpty() const { return type() == VType::Empty; }
  bool isNumeric() const;

  // Conversions as the original's CStr, CDbl, CLng, CCur, CBool, CDate: Null raises
  // "Invalid use of Null"; a text converts when it reads as a number or date.
  QString toText() const;
  double toDouble() const;
  qint64 toLong() const;  // rounds half to even, as CLng
  Currency toCurrency() const;
  bool toBool() const;
  QDateTime toDate() const;
  QByteArray toBytes() const;

  // The plain text of a value for display; Null gives "" (for labels that accept Null).
  QString toDisplayText() const { return isNull() ? QString() : toText(); }

  bool operator==(const Value& o) const { return v_ == o.v_; }

 private:
  struct NullTag {
    bool operator==(const NullTag&) const { return true; }
  };
  struct EmptyTag {
    bool operator==(const EmptyTag&) const { return true; }
  };
  std::variant<EmptyTag, NullTag, qint64, double, Currency, bool, QString, QDateTime, QByteArray> v_;
};

// The plain number-to-text conversion ("37.5", not "37.50"; up to 15 significant digits).
QString numberToText(double v);
QString currencyToText(Currency c);

}  // namespace vb

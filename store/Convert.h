#pragma once
// The kinds of columns and the conversion of an assigned value (mostly the text a box shows)
// into what a column of that kind stores.
#include "platform/Value.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace store {

// What a column holds, after its declared type. Auto: no declared type the program uses;
// values are taken by their storage class.
enum class Kind { Auto, Long, Double, Currency, Bool, Date, Text, Bytes };

// LONG (and INTEGER, the keys), DOUBLE, CURRENCY, YESNO, DATETIME, TEXT, BLOB; a length in
// parentheses is ignored. Anything else gives Auto.
Kind kindOfDeclType(const QString& declType);

// The value to store when `v` is assigned to a column of that kind:
//  - a text is read the way the boxes write it ("$1,234.50", "(12.50)", " 12", "7/4/2024 3:05 PM");
//  - an empty text (or Empty) on any column but a text column gives std::nullopt: nothing is
//    written, so the column keeps its default, or its value on an edit;
//  - Null stays Null;
//  - anything the column cannot hold raises vb::err::DataTypeMismatch, "Data type mismatch: ...".
// Long columns take whole numbers only ("7.0" yes, "7.3" no); Currency is exact to the
// ten-thousandth (half away from zero past it), never through floating point; YESNO gives a Bool.
std::optional<vb::Value> toColumn(Kind kind, const vb::Value& v, const QString& column = {});

// Dates live in the file as "YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS" when they carry a time.
QString dateToStorage(const QDateTime& d);
std::optional<QDateTime> dateFromStorage(const QString& text);

}  // namespace store

#pragma once
// What the record windows share: the key their hidden box holds.
#include "store/Keys.h"

namespace records {

// Digits give the key; anything else (an empty box, a typed name) gives Null, which matches no row.
inline vb::Value boxKey(const QString& text) {
  try {
    return store::keyParam(text);
  } catch (const vb::Error&) {
    return vb::Value::Null();
  }
}

}  // namespace records

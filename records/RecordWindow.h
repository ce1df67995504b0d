#pragma once
// What the record windows share: the key their hidden box holds, and the focus they give back
// to the navigation tree when they close.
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

// The navigation form's customer tree takes the focus when it can; a tree not loaded stays so.
void focusCustomerTree();

}  // namespace records

#pragma once
// The record-navigation buttons: first, previous, next and last, never passing either end.
// Works on any record set with MoveFirst/MovePrevious/MoveNext/MoveLast/isBOF/isEOF/RecordCount
// (store::Recordset and the like; EOF itself is a C macro).

namespace platform {

enum class RecordMove { First = 0, Previous = 1, Next = 2, Last = 3 };

// Each returns false, and moves nothing, when the set is empty.
template <class RS>
bool moveFirstClamped(RS& rs) {
  if (rs.RecordCount() <= 0) return false;
  rs.MoveFirst();
  return true;
}

template <class RS>
bool moveLastClamped(RS& rs) {
  if (rs.RecordCount() <= 0) return false;
  rs.MoveLast();
  return true;
}

// Previous at the first record stays at the first.
template <class RS>
bool movePreviousClamped(RS& rs) {
  if (rs.RecordCount() <= 0) return false;
  if (rs.isBOF()) {
    rs.MoveFirst();
    return true;
  }
  rs.MovePrevious();
  if (rs.isBOF()) rs.MoveFirst();
  return true;
}

// Next at the last record stays at the last.
template <class RS>
bool moveNextClamped(RS& rs) {
  if (rs.RecordCount() <= 0) return false;
  if (rs.isEOF()) {
    rs.MoveLast();
    return true;
  }
  rs.MoveNext();
  if (rs.isEOF()) rs.MoveLast();
  return true;
}

// For an array of four arrow buttons indexed 0 to 3 ("| <<", "<", ">", ">> |").
template <class RS>
bool moveClamped(RS& rs, RecordMove move) {
  switch (move) {
    case RecordMove::First: return moveFirstClamped(rs);
    case RecordMove::Previous: return movePreviousClamped(rs);
    case RecordMove::Next: return moveNextClamped(rs);
    case RecordMove::Last: return moveLastClamped(rs);
  }
  return false;
}

template <class RS>
bool moveClamped(RS& rs, int buttonIndex) {
  if (buttonIndex < 0 || buttonIndex > 3) return false;
  return moveClamped(rs, static_cast<RecordMove>(buttonIndex));
}

}  // namespace platform

/*
 * Caps what the user types, composes or pastes by room(), the characters left under kMaxTyped once
 * the selection is replaced. Each input path trims or drops whatever would pass that limit, while
 * text the program sets is not checked.
 */
#include "platform/MultiLineBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace platform {

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

qsizetype MultiLineBox::room() const {
  const QTextCursor cursor = textCursor();
  // The document counts one separator after its last line.
  const qsizetype kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
  return std::max<qsizetype>(0, kMaxTyped - kept);
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\r')) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !isReadOnly();
  // A key press that would overflow is swallowed whole rather than cut.
  if (inserts && room() < typed.size()) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty() && room() < event->commitString().size()) {
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(event->commitString().left(room()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QTextCursor cursor = textCursor();
  cursor.insertText(source->text().left(room()));
  setTextCursor(cursor);
}

}  // namespace platform

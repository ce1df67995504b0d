#include "platform/AltLetters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

class AltLetterRule : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every event of the program passes here: its type is looked at first.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    // A shortcut would have taken the key before it came here. Only a widget that types text
    // drops it: an open menu or the menu bar still picks its item by the letter.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
  }
};

}  // namespace

void installAltLetterRule() {
  static QPointer<AltLetterRule> rule;
  if (rule || !qApp) return;
  rule = new AltLetterRule(qApp);
  qApp->installEventFilter(rule);
}

}  // namespace platform

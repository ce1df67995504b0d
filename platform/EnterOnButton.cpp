#include "platform/EnterOnButton.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace platform {
namespace {

class EnterOnButtonRule : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every event of the program passes here: its type is looked at first.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // A push or tool button only: a check box or option button is not pressed by Enter.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) return false;
    if (!button->hasFocus() || !button->isEnabled() || qobject_cast<QDialog*>(button->window())) return false;
    button->click();
    return true;
  }
};

}  // namespace

void installEnterOnButtonRule() {
  static QPointer<EnterOnButtonRule> rule;
  if (rule || !qApp) return;
  rule = new EnterOnButtonRule(qApp);
  qApp->installEventFilter(rule);
}

}  // namespace platform

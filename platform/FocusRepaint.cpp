#include "platform/FocusRepaint.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPalette>
#include <QRegion>

namespace platform {
namespace {

class FocusRepaint : public QObject {
 public:
  explicit FocusRepaint(QAbstractItemView* view) : QObject(view), view_(view) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every event of the view passes here: its type is looked at first.
    const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (!focus && !activation) return false;
    // Nothing while the view is being destroyed: its focus then leaves a widget no longer a view.
    if (watched != view_ || !qobject_cast<QAbstractItemView*>(watched)) return false;
    // Selected rows take the inactive colours: they change unless the palette has them alike.
    if (activation && !view_->palette().isEqual(QPalette::Active, QPalette::Inactive)) return false;
    QWidget* viewport = view_->viewport();
    if (!view_->updatesEnabled() || !viewport->updatesEnabled()) return false;
    // The view handles the event as ever (its current row, its input method) but paints nothing.
    view_->setAttribute(Qt::WA_UpdatesDisabled, true);
    viewport->setAttribute(Qt::WA_UpdatesDisabled, true);
    static_cast<QObject*>(view_)->event(event);
    viewport->setAttribute(Qt::WA_UpdatesDisabled, false);
    view_->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (focus) {
      const QRect current = view_->visualRect(view_->currentIndex());
      if (current.isValid()) viewport->update(QRect(0, current.top(), viewport->width(), current.height()));
      view_->update(frameOnly());
    }
    return true;  // handled here: the view is not to handle it a second time
  }

 private:
  // The view's own frame: what its viewport, scroll bars and corner leave of it.
  QRegion frameOnly() const {
    QRegion frame(view_->rect());
    for (const QWidget* child : view_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) frame -= child->geometry();
    return frame;
  }

  QAbstractItemView* view_;
};

}  // namespace

void repaintOnlyWhatFocusChanges(QAbstractItemView* view) { view->installEventFilter(new FocusRepaint(view)); }

}  // namespace platform

#include "platform/Registry.h"

#include "platform/Form.h"

#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Registry* g_current = nullptr;
}

Registry::Registry(std::unique_ptr<Seams> seams, QString programDir)
    : seams_(std::move(seams)), programDir_(std::move(programDir)) {
  if (g_current) {
    std::fputs("Registry: a second registry while one exists\n", stderr);
    std::abort();
  }
  g_current = this;
}

Registry::~Registry() {
  QObject::disconnect(focusConnection_);
  focusContext_.reset();  // and with it any activation still to run
  loaded_.clear();
  lastActive_ = nullptr;
  // Windows go before the modules whose record sets and databases they may hold.
  forms_.clear();
  discarded_.clear();
  modules_.clear();
  g_current = nullptr;
}

Registry& Registry::current() {
  if (!g_current) {
    std::fputs("Registry: used before one was made\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool Registry::exists() { return g_current != nullptr; }

Form* Registry::activeChildOf(Form* frame) const {
  const QWidget* outer = frame->windowIfLoaded();
  if (!outer) return nullptr;
  Form* first = nullptr;
  for (Form* f : loaded_) {
    const QWidget* w = f->windowIfLoaded();
    if (f == frame || !w || !outer->isAncestorOf(w)) continue;
    if (f == lastActive_) return f;
    if (!first) first = f;
  }
  return first;
}

void Registry::activate(Form* form) {
  if (!form || !form->isLoaded()) return;
  if (Form* child = activeChildOf(form)) form = child;
  if (form == lastActive_) return;
  lastActive_ = form;
  ++activations_;
  form->runActivate();
}

// Qt tells of a focus change from inside its own bookkeeping (QWidget::setFocus, within
// QApplication::setActiveWindow), which goes on with the widget and the window it is activating
// once the signal returns. An Activate hook lets the message loop run (DoEvents), and a click
// handled there may unload that very window and delete its widgets: the hook therefore runs
// after Qt has finished, from the event loop, on the focused widget if it still exists.
void Registry::followWindowFocus() {
  QObject::disconnect(focusConnection_);
  if (!focusContext_) focusContext_ = std::make_unique<QObject>();
  focusConnection_ = QObject::connect(qApp, &QApplication::focusChanged, focusContext_.get(), [this](QWidget*, QWidget* now) {
    if (!now) return;
    QMetaObject::invokeMethod(focusContext_.get(), [this, focused = QPointer<QWidget>(now), at = activations_] {
      // A window activated since (one the program showed) has come after this focus change.
      if (activations_ != at) return;
      // The innermost window holding the focus: a child window inside the frame counts as itself.
      const auto holder = [this](const QWidget* widget) -> Form* {
        for (const QWidget* w = widget; w; w = w->parentWidget())
          if (Form* f = formOfWidget(w)) return f;
        return nullptr;
      };
      Form* target = holder(focused.data());
      // The focus moved on to another window meanwhile: that window's own activation follows.
      const Form* holding = holder(QApplication::focusWidget());
      if (target && (!holding || holding == target)) activate(target);
    }, Qt::QueuedConnection);
  });
}

void Registry::noteLoaded(Form* f) {
  if (!loaded_.contains(f)) loaded_.append(f);
}

void Registry::noteUnloaded(Form* f) {
  loaded_.removeAll(f);
  if (lastActive_ == f) lastActive_ = nullptr;
}

Form* Registry::formOfWidget(const QWidget* w) const {
  for (Form* f : loaded_)
    if (f->windowIfLoaded() == w) return f;
  return nullptr;
}

void Registry::discardForm(std::type_index type) {
  auto it = forms_.find(type);
  if (it == forms_.end()) return;
  Form* f = it->second.get();
  // A cancelled unload keeps the window, and with it the instance.
  if (f->isLoaded() && !f->Unload()) return;
  // The unload may have discarded the instance itself.
  it = forms_.find(type);
  if (it == forms_.end() || it->second.get() != f) return;
  std::unique_ptr<Form> owned = std::move(it->second);
  forms_.erase(it);
  loaded_.removeAll(f);
  if (lastActive_ == f) lastActive_ = nullptr;
  // It may be discarded from inside its own handler: keep the object until the registry goes.
  discarded_.push_back(std::move(owned));
}

}  // namespace platform

#include "platform/Form.h"

#include "platform/Registry.h"
#include "platform/WindowKinds.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QTimer>

namespace platform {

CtlBase::CtlBase(Form* owner) : owner_(owner) { owner->controls_.push_back(this); }

void CtlBase::touch() const {
  if (!owner_->isLoaded() && !owner_->creating_) owner_->Load();
}

Form::Form(const QString& name) : name_(name) {}

Form::~Form() {
  if (window_) delete window_.data();
}

QWidget* Form::createWindow() {
  auto* w = new QWidget(nullptr, Qt::Window);
  return w;
}

void Form::Load() {
  if (loaded_) return;
  creating_ = true;
  try {
    window_ = createWindow();
  } catch (...) {
    creating_ = false;
    throw;
  }
  creating_ = false;
  takeOwner();
  window_->installEventFilter(this);
  // A window counts as loaded before its load runs: the load may reach its own controls
  // through other procedures.
  loaded_ = true;
  Registry::current().noteLoaded(this);
  Form_Load();
}

bool Form::Unload() {
  if (!loaded_ || unloading_) return true;
  unloading_ = true;
  bool cancel = false;
  Form_QueryUnload(cancel);
  if (!cancel) Form_Unload(cancel);
  unloading_ = false;
  if (cancel) return false;
  releaseControls();
  return true;
}

// A dialog or tool window belongs to the frame: a dialog of the frame's for the window manager,
// stacked above it, minimised with it, and given the keyboard back when a box over it closes.
void Form::takeOwner() {
  QWidget* owner = Registry::current().ownerWindow();
  if (!owner || owner == window_ || !window_->isWindow() || window_->parentWidget()) return;
  const Qt::WindowType type = window_->windowType();
  if (type != Qt::Dialog && type != Qt::Tool) return;
  window_->setParent(owner, window_->windowFlags());
}

// The windows a frame owns outlive its unload: they are handed back to the desktop as they stand.
void Form::releaseOwnedWindows() {
  for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() || !Registry::current().formOfWidget(child)) continue;
    const bool shown = child->isVisible();
    child->setParent(nullptr, child->windowFlags());
    if (shown) child->show();
  }
}

// A fixed window keeps the size it first shows with, and tells the window manager so; its layout
// no longer sizes the window.
void Form::keepSize() {
  if (QLayout* layout = window_->layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
  window_->setFixedSize(window_->size());
}

void Form::releaseControls() {
  loaded_ = false;
  for (CtlBase* c : controls_) c->reset();
  if (window_) {
    releaseOwnedWindows();
    window_->removeEventFilter(this);
    // The controls are gone for the program from here on, even before the widgets are deleted:
    // no timer of theirs fires and no signal of theirs reaches a handler any more.
    for (QTimer* t : window_->findChildren<QTimer*>()) t->stop();
    for (QObject* o : window_->findChildren<QObject*>()) o->blockSignals(true);
    window_->blockSignals(true);
    window_->hide();
    // The unload may run inside one of the window's own handlers.
    window_->deleteLater();
    window_ = nullptr;
  }
  Registry::current().noteUnloaded(this);
}

void Form::Show(bool modal) {
  Load();
  if (!loaded_) return;  // the load unloaded the window again
  QWidget* w = window_;
  if (modal) {
    if (auto* dlg = qobject_cast<QDialog*>(w)) {
      dlg->setModal(true);
      dlg->show();
      Registry::current().activate(this);
      if (loaded_ && window_ == w && w->isVisible()) dlg->exec();
      return;
    }
    w->setWindowModality(Qt::ApplicationModal);
  }
  w->show();
  w->raise();
  w->activateWindow();
  Registry::current().activate(this);
}

void Form::Hide() {
  Load();
  if (window_) window_->hide();
}

bool Form::Visible() {
  Load();
  return window_ && window_->isVisible();
}

void Form::setVisible(bool visible) {
  if (visible) Show();
  else Hide();
}

QString Form::Caption() {
  Load();
  return window_ ? window_->windowTitle() : QString();
}

void Form::setCaption(const QString& caption) {
  Load();
  if (window_) window_->setWindowTitle(caption);
}

bool Form::Enabled() {
  Load();
  return window_ && window_->isEnabled();
}

void Form::setEnabled(bool enabled) {
  Load();
  if (window_) window_->setEnabled(enabled);
}

QWidget* Form::window() {
  Load();
  if (!window_) vb::raiseObjectRequired();
  return window_;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Show && keepsItsSize(window_)) keepSize();
  if (watched == window_ && event->type() == QEvent::Close) {
    // Closing by the title bar goes through QueryUnload and Unload like the Unload statement.
    event->ignore();
    Unload();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform

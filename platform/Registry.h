#pragma once
// The registry owns every window instance, every module's program-wide variables and the seams.
// main makes one; each test fixture makes a fresh one.
#include "platform/Seams.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace platform {

class Form;

// Program-wide variables of a module (modMain::MainDB, ...) derive from this.
struct ModuleState {
  virtual ~ModuleState() = default;
};

class Registry {
 public:
  Registry(std::unique_ptr<Seams> seams, QString programDir);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  static Registry& current();
  static bool exists();

  Seams& seams() { return *seams_; }
  // The program folder: one absolute path, whatever the current folder.
  const QString& programDir() const { return programDir_; }
  // The running program's title (App.Title): the caption of a message box without one.
  const QString& title() const { return title_; }
  void setTitle(const QString& title) { title_ = title; }

  // The window's one instance, made on first use (not loaded).
  template <class F>
  F& form() {
    auto it = forms_.find(typeid(F));
    if (it == forms_.end()) it = forms_.emplace(typeid(F), std::unique_ptr<Form>(new F)).first;
    return static_cast<F&>(*it->second);
  }
  template <class F>
  bool hasInstance() const { return forms_.count(typeid(F)) != 0; }
  // Drops a window's instance (it is unloaded first); the next touch makes a new one.
  template <class F>
  void discard() { discardForm(typeid(F)); }

  template <class M>
  M& module() {
    auto it = modules_.find(typeid(M));
    if (it == modules_.end()) it = modules_.emplace(typeid(M), std::make_unique<M>()).first;
    return static_cast<M&>(*it->second);
  }

  // The frame: every window and box shown over it is owned by it (Form::Load), so the window
  // manager keeps them above it, minimises them with it and hands the keyboard back to them.
  void setOwnerWindow(QWidget* frame) { ownerWindow_ = frame; }
  QWidget* ownerWindow() const { return ownerWindow_; }

  // Loaded windows in the order they were loaded.
  const QList<Form*>& loadedForms() const { return loaded_; }
  // Runs the window's Activate when it is not the last active registered window. A frame that
  // holds loaded windows inside it passes the activation on to the one inside (the last active
  // one, or else the first loaded), as a frame's active child window takes it.
  void activate(Form* form);
  Form* lastActive() const { return lastActive_; }
  // In the program, focus changes of the window system count as activations, each run from
  // the event loop once Qt has finished moving the focus; tests call activate() themselves.
  void followWindowFocus();

  // Called by Form.
  void noteLoaded(Form* f);
  void noteUnloaded(Form* f);
  Form* formOfWidget(const QWidget* w) const;

 private:
  void discardForm(std::type_index type);
  Form* activeChildOf(Form* frame) const;

  std::unique_ptr<Seams> seams_;
  QString programDir_;
  QString title_;
  std::map<std::type_index, std::unique_ptr<Form>> forms_;
  std::map<std::type_index, std::unique_ptr<ModuleState>> modules_;
  std::vector<std::unique_ptr<Form>> discarded_;
  QList<Form*> loaded_;
  Form* lastActive_ = nullptr;
  quint64 activations_ = 0;  // activations run, so a late one can tell it came too late
  QPointer<QWidget> ownerWindow_;
  QMetaObject::Connection focusConnection_;
  std::unique_ptr<QObject> focusContext_;  // the receiver of the activations still to run
};

inline Registry& registry() { return Registry::current(); }
inline Seams& seams() { return Registry::current().seams(); }

}  // namespace platform

#pragma once
// A window of the program, in the original's lifetime: one instance per run, held by the
// Registry; Load makes its controls, Unload releases them; the instance and its variables stay.
// Touching a control or a built-in property of an unloaded window loads it hidden first.
#include "platform/VbError.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace platform {

class Registry;
class Form;

class CtlBase {
 public:
  explicit CtlBase(Form* owner);
  virtual ~CtlBase() = default;
  virtual void reset() = 0;

 protected:
  void touch() const;  // loads the owner when it is not loaded
  Form* owner_;
};

// A control of a window. `->` loads the window when needed, like the original's implicit load.
template <class T>
class Ctl : public CtlBase {
 public:
  explicit Ctl(Form* owner) : CtlBase(owner) {}
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  T* get() const {
    touch();
    if (!ptr_) vb::raiseObjectRequired();
    return ptr_;
  }
  // Used by the window's own load to create the control.
  T* operator=(T* p) { ptr_ = p; return p; }
  bool exists() const { return ptr_ != nullptr; }
  void reset() override { ptr_ = nullptr; }

 private:
  QPointer<T> ptr_;
};

// A control array, indexed as the original indexes it (cmdBrowse[0..3]).
template <class T, std::size_t N>
class CtlArray : public CtlBase {
 public:
  explicit CtlArray(Form* owner) : CtlBase(owner) {}
  T* operator[](std::size_t i) const {
    touch();
    if (i >= N || !ptrs_[i]) vb::raiseObjectRequired();
    return ptrs_[i];
  }
  void set(std::size_t i, T* p) { ptrs_.at(i) = p; }
  static constexpr std::size_t size() { return N; }
  void reset() override { for (auto& p : ptrs_) p = nullptr; }

 private:
  std::array<QPointer<T>, N> ptrs_;
};

class Form : public QObject {
  Q_OBJECT
 public:
  explicit Form(const QString& name);
  ~Form() override;

  const QString& name() const { return name_; }
  bool isLoaded() const { return loaded_; }

  // Load hidden (nothing when loaded). Runs Form_Load once per load.
  void Load();
  // QueryUnload, then Unload; false when one of them cancelled.
  bool Unload();
  // Show (loads first), then activates the window.
  void Show(bool modal = false);
  void Hide();

  bool Visible();
  void setVisible(bool visible);
  QString Caption();
  void setCaption(const QString& caption);
  bool Enabled();
  void setEnabled(bool enabled);

  // The top-level widget (loads first).
  QWidget* window();
  // Null while unloaded; never loads.
  QWidget* windowIfLoaded() const { return window_; }

  // Called by the registry.
  void runActivate() { Form_Activate(); }

 protected:
  // Makes the window's top-level widget and its controls. The default is a plain fixed window.
  virtual QWidget* createWindow();
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_QueryUnload(bool& cancel) { (void)cancel; }
  virtual void Form_Unload(bool& cancel) { (void)cancel; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class CtlBase;
  void takeOwner();
  void releaseOwnedWindows();
  void keepSize();
  void releaseControls();

  QString name_;
  bool loaded_ = false;
  bool creating_ = false;  // inside createWindow: its own controls are being made
  bool unloading_ = false;
  QPointer<QWidget> window_;
  std::vector<CtlBase*> controls_;
};

}  // namespace platform

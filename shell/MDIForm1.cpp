#include "shell/MDIForm1.h"

#include "platform/Clock.h"
#include "platform/MousePointer.h"
#include "platform/MsgBox.h"
#include "shell/frmTree.h"

#include <QLocale>

forms::MDIForm1& MDIForm1() { return platform::registry().form<forms::MDIForm1>(); }

namespace shell {

PanelStatusBar::PanelStatusBar(QWidget* parent) : QStatusBar(parent) {
  for (int i = 0; i < PanelCount; ++i) {
    panels_[static_cast<std::size_t>(i)] = new QLabel(this);
    addPermanentWidget(panels_[static_cast<std::size_t>(i)], i < 3 ? 1 : 0);
  }
}

QLabel* PanelStatusBar::panel(int index) const {
  if (index < 1 || index > PanelCount) vb::raise(35600, QStringLiteral("Index out of bounds"));
  return panels_[static_cast<std::size_t>(index - 1)];
}

QString PanelStatusBar::PanelText(int index) const { return panel(index)->text(); }

void PanelStatusBar::setPanelText(int index, const QString& text) { panel(index)->setText(text); }

}  // namespace shell

namespace forms {

MDIForm1::MDIForm1() : Form(QStringLiteral("MDIForm1")) {}

QWidget* MDIForm1::createWindow() {
  auto* w = new QMainWindow(nullptr, Qt::Window);
  w->setWindowTitle(QStringLiteral(" Zelto Billing - 1.0.7 - System"));
  w->setStyleSheet(QStringLiteral("QMainWindow { background: #808080; }"));
  sbStatus = new shell::PanelStatusBar(w);
  w->setStatusBar(sbStatus.get());
  return w;
}

void MDIForm1::Form_Load() {
  try {
    window()->setWindowState(Qt::WindowMaximized);
    platform::Screen::setMousePointer(platform::vbHourglass);
    // The navigation form lives inside the frame.
    ::frmTree().Load();
    if (auto* main = qobject_cast<QMainWindow*>(window())) main->setCentralWidget(::frmTree().window());
    // The date and time panels.
    const QDateTime now = platform::Now();
    sbStatus->setPanelText(4, QLocale(QLocale::English, QLocale::UnitedStates).toString(now.date(), QStringLiteral("M/d/yyyy")));
    sbStatus->setPanelText(5, QLocale(QLocale::English, QLocale::UnitedStates).toString(now.time(), QStringLiteral("h:mm AP")));
    platform::Screen::setMousePointer(platform::vbDefault);
    sbStatus->setPanelText(1, QStringLiteral("  Ready"));
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void MDIForm1::Form_Unload(bool& cancel) {
  (void)cancel;
  // The navigation form goes with the frame; give its window back first, so that only its own
  // unload releases it.
  if (::frmTree().isLoaded()) {
    if (auto* main = qobject_cast<QMainWindow*>(windowIfLoaded())) {
      if (QWidget* tree = main->takeCentralWidget()) tree->setParent(nullptr);
    }
    ::frmTree().Unload();
  }
}

void MDIForm1::UpdateTree() {
  ::frmTree().UpdateTree();
  auto& t = ::frmTree();
  for (auto* label : {t.lblName.get(), t.Label2.get(), t.Label7.get(), t.Label8.get(), t.Label10.get(),
                      t.Label17.get(), t.Label18.get(), t.Label24.get()})
    label->setText(QString());
}

}  // namespace forms

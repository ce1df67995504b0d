#include "shell/MDIForm1.h"

#include "inventory/frmRecieveStock.h"
#include "orders/frmWorkorders.h"
#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "records/frmCompanySetup.h"
#include "records/frmVendors.h"
#include "shell/frmClose.h"
#include "shell/frmCheckUpdates.h"
#include "shell/frmDB2.h"
#include "shell/frmHelp.h"
#include "shell/frmSrchMsg.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>

forms::MDIForm1& MDIForm1() { return platform::registry().form<forms::MDIForm1>(); }

namespace shell {

PanelStatusBar::PanelStatusBar(QWidget* parent) : QStatusBar(parent) {
  for (int i = 0; i < PanelCount; ++i) {
    panels_[static_cast<std::size_t>(i)] = new QLabel(this);
    addPermanentWidget(panels_[static_cast<std::size_t>(i)], i < 3 ? 1 : 0);
  }
}

QLabel* PanelStatusBar::panel(int index) const {
  if (index < 1 || index > PanelCount) vb::raiseIndexOutOfBounds();
  return panels_[static_cast<std::size_t>(index - 1)];
}

QString PanelStatusBar::PanelText(int index) const { return panel(index)->text(); }

void PanelStatusBar::setPanelText(int index, const QString& text) { panel(index)->setText(text); }

}  // namespace shell

namespace forms {
namespace {

void playStartSound() {
  modMain::PlayWave(paths::inProgram(paths::StartSound), 0, modMain::SND_ASYNC_FILENAME);
}

// A toolbar action that fails does nothing more, and says nothing.
template <class F>
void ignoringErrors(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const vb::Error&) {
  }
}

QAction* addButton(QToolBar* bar, const QString& key, const QString& tip, QStyle::StandardPixmap icon) {
  QAction* a = bar->addAction(bar->style()->standardIcon(icon), tip);
  a->setObjectName(key);
  a->setToolTip(tip);
  return a;
}

}  // namespace

MDIForm1::MDIForm1() : Form(QStringLiteral("MDIForm1")) {}

QRect MDIForm1::normalGeometry() {
  return {platform::twips(1400), platform::twips(800), platform::twips(12360), platform::twips(9120)};
}

QAction* MDIForm1::button(QToolBar* toolbar, const QString& key) {
  for (QAction* a : toolbar->actions())
    if (a->objectName() == key) return a;
  return nullptr;
}

namespace {

// The frame's grey client area. Painted rather than styled: a style sheet would pass on to every
// window the frame owns.
class FrameWindow : public QMainWindow {
 public:
  FrameWindow() : QMainWindow(nullptr, Qt::Window) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).fillRect(rect(), QColor(0x80, 0x80, 0x80));
    QMainWindow::paintEvent(event);
  }
};

}  // namespace

QWidget* MDIForm1::createWindow() {
  auto* w = new FrameWindow;
  w->setWindowTitle(QStringLiteral(" Zelto Billing - 1.0.7 - System"));
  platform::registry().setOwnerWindow(w);

  auto* bar1 = new QToolBar(w);
  bar1->setObjectName(QStringLiteral("Toolbar1"));
  bar1->setMovable(false);
  Toolbar1 = bar1;
  w->addToolBar(Qt::TopToolBarArea, bar1);
  addButton(bar1, QStringLiteral("Refresh"), QStringLiteral("Update Tree"), QStyle::SP_BrowserReload);
  addButton(bar1, QStringLiteral("Help"), QStringLiteral("Help"), QStyle::SP_DialogHelpButton);
  addButton(bar1, QStringLiteral("Update"), QStringLiteral("Live Update"), QStyle::SP_ArrowDown);
  addButton(bar1, QStringLiteral("Setup"), QStringLiteral("Company Setup"), QStyle::SP_ComputerIcon);
  connect(bar1, &QToolBar::actionTriggered, this, [this](QAction* a) { Toolbar1_ButtonClick(a->objectName()); });

  auto* bar2 = new QToolBar(bar1);
  bar2->setObjectName(QStringLiteral("Toolbar2"));
  bar2->setIconSize(QSize(16, 16));
  Toolbar2 = bar2;
  addButton(bar2, QStringLiteral("Vendor"), QStringLiteral("Add Vendor"), QStyle::SP_FileDialogNewFolder);
  addButton(bar2, QStringLiteral("UpdateStock"), QStringLiteral("Apply Received Stock"), QStyle::SP_DialogApplyButton);
  connect(bar2, &QToolBar::actionTriggered, this, [this](QAction* a) { Toolbar2_ButtonClick(a->objectName()); });
  bar1->addWidget(bar2);

  auto* label = new QLineEdit(QStringLiteral("Search Customer :"), bar1);
  label->setReadOnly(true);
  label->setFrame(false);
  label->setFocusPolicy(Qt::NoFocus);
  label->setFixedWidth(label->fontMetrics().horizontalAdvance(label->text()) + 12);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  label->setPalette(pal);
  Text2 = label;
  bar1->addWidget(label);

  auto* search = new QLineEdit(bar1);
  search->setFont(platform::font(QStringLiteral("MS Sans Serif"), 9.75));
  search->setFixedWidth(platform::twips(2400));
  txtSearch = search;
  bar1->addWidget(search);
  connect(search, &QLineEdit::returnPressed, this, [this] { FindCustomer(); });

  sbStatus = new shell::PanelStatusBar(w);
  w->setStatusBar(sbStatus.get());
  // The date and time panels keep themselves current.
  auto* clock = new QTimer(w);
  clock->setInterval(1000);
  connect(clock, &QTimer::timeout, this, [this] { showClock(); });
  clock->start();
  return w;
}

// Shown again, the frame is mapped on top of everything; its windows go back above it, as the
// window manager stacks them after a click in the frame. The window manager puts the frame on top
// when it maps it and again when it activates it, undoing a raise sent before: so the windows are
// raised now, and again at the frame's expose and at its activation, the last of which ends the wait.
void MDIForm1::raiseOwnedWindows() {
  QWidget* frame = windowIfLoaded();
  if (!frame) return;
  for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow() && child->isVisible()) child->raise();
  const QWindow* handle = frame->windowHandle();
  const bool settled = !handle || (handle->isExposed() && QGuiApplication::focusWindow() == handle);
  if (settled == !raiseOnShow_) return;
  raiseOnShow_ = !settled;
  if (raiseOnShow_) frame->windowHandle()->installEventFilter(this);
  else frame->windowHandle()->removeEventFilter(this);
}

void MDIForm1::showClock() {
  const QDateTime now = platform::Now();
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  sbStatus->setPanelText(4, us.toString(now.date(), QStringLiteral("M/d/yyyy")));
  sbStatus->setPanelText(5, us.toString(now.time(), QStringLiteral("h:mm AP")));
}

void MDIForm1::Form_Load() {
  try {
    // The screen's work area too, for a desktop whose window manager does not maximise.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window()->setGeometry(screen->availableGeometry());
    window()->setWindowState(Qt::WindowMaximized);
    platform::Screen::setMousePointer(platform::vbHourglass);
    HelpPath = paths::inProgram(paths::Help);
    // The program's help file: the help key opens it from any of the program's windows.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), window());
    helpKey->setContext(Qt::ApplicationShortcut);
    connect(helpKey, &QShortcut::activated, this, [this] { ignoringErrors([this] { ShowHelp(); }); });
    // The navigation form lives inside the frame.
    ::frmTree().Load();
    if (auto* main = qobject_cast<QMainWindow*>(window())) main->setCentralWidget(::frmTree().window());
    showClock();
    platform::Screen::setMousePointer(platform::vbDefault);
    sbStatus->setPanelText(1, QStringLiteral("  Ready"));
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
  QWidget* frame = windowIfLoaded();
  if (raiseOnShow_ && frame && watched == frame->windowHandle() &&
      (event->type() == QEvent::Expose || event->type() == QEvent::FocusIn))
    raiseOwnedWindows();
  if (watched == frame && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
    Form_Resize();
  return Form::eventFilter(watched, event);
}

// In its normal state the frame always comes back at one size and place; maximised or
// minimised it is left alone.
void MDIForm1::Form_Resize() {
  QWidget* w = windowIfLoaded();
  if (!w || !w->isVisible()) return;
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  const QRect g = normalGeometry();
  if (w->size() != g.size()) w->resize(g.size());
  if (w->pos() != g.topLeft()) w->move(g.topLeft());
}

void MDIForm1::Form_QueryUnload(bool& cancel) {
  cancel = !askBackupThenClose(QStringLiteral("Would you like to backup your data now before terminating?"));
}

bool MDIForm1::askBackupThenClose(const QString& prompt) {
  const int answer = platform::MsgBox(prompt, platform::vbYesNoCancel + platform::vbQuestion, QStringLiteral("Confirm"));
  if (answer == platform::vbYes) {
    // The frame and the navigation form are gone while the boxes count; only a backup that
    // failed (and has said so) brings them back, as if the close was cancelled.
    QWidget* w = window();
    const Qt::WindowStates state = w->windowState();
    w->hide();
    ::frmDB2().m_strType = QStringLiteral("Backup");
    ::frmDB2().Show();
    if (::frmDB2().copyFailed()) {
      w->setWindowState(state);
      Show();
      return false;
    }
    return true;
  }
  if (answer == platform::vbNo) {
    window()->hide();
    ::frmClose().Show();
    return true;
  }
  return false;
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
  ::frmTree().blankPanelLabels();
}

// Every node whose text holds the search text is selected in turn, each with the found banner;
// the not-found banner comes once, after the last node. Selecting from here is no user click:
// the current order stays.
void MDIForm1::FindCustomer() {
  auto& t = ::frmTree();
  platform::TreeView* tree = t.TvwCustomer.get();
  const QString text = txtSearch->text();
  const int n = tree->Count();
  bool found = false;
  for (int i = 1; i <= n; ++i) {
    if (text.isEmpty()) return;
    platform::TreeNode* node = tree->Node(i);
    if (node->Text().contains(text, Qt::CaseInsensitive)) {
      if (platform::canTakeFocus(tree)) tree->setFocus();
      tree->setSelectedItem(node);
      t.Label25->setText(QStringLiteral("Searched Customer Has Been Found..."));
      ::frmSrchMsg().Show();
      found = true;
    } else if (i == n && !found) {
      t.Label25->setText(QStringLiteral("Searched Customer Could Not Be Found..."));
      ::frmSrchMsg().Show();
    }
  }
}

void MDIForm1::ShowHelp() {
  if (!QFileInfo(HelpPath).isFile()) {
    platform::MsgBox(QStringLiteral("The help file could not be found"), platform::vbOKOnly + platform::vbExclamation);
    return;
  }
  ::frmHelp().showPage(HelpPath);
}

void MDIForm1::VerifyUpdates() {
  playStartSound();
  ::frmCheckUpdates().Show();
}

void MDIForm1::Toolbar1_ButtonClick(const QString& key) {
  ignoringErrors([&] {
    if (key == QLatin1String("Refresh")) {
      UpdateTree();
      // As the tree's "Refresh Tree": the orders window's customer picker reads the file again too.
      vb::ResumeNext([] { ::frmWorkorders().refreshLoadedCustomerPicker(); });
    } else if (key == QLatin1String("Help")) {
      playStartSound();
      ShowHelp();
    } else if (key == QLatin1String("Update")) {
      VerifyUpdates();
    } else if (key == QLatin1String("Setup")) {
      playStartSound();
      ::frmCompanySetup().Show();
    }
  });
}

void MDIForm1::Toolbar2_ButtonClick(const QString& key) {
  ignoringErrors([&] {
    if (key == QLatin1String("Vendor")) {
      playStartSound();
      ::frmVendors().Show();
    } else if (key == QLatin1String("UpdateStock")) {
      playStartSound();
      ::frmRecieveStock().Show();
    }
  });
}

}  // namespace forms

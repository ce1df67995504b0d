/*
 * Runs user flows against the program on a private X desktop and collects every failed check, so
 * that one run reports them all. Each test row first writes a sample database and shows the frame.
 * It then opens a window, drives modal boxes with real mouse and key input, and checks the active
 * window, the focus and the stacking. Before the application exists, a supervising process
 * re-executes the test binary in a child and restarts it after each crash. The rows already begun
 * are shared through a temporary file named in an environment variable, so a restarted child skips
 * them.
 */
#include "desktop/Flows.h"

#include "platform/Fonts.h"
#include "platform/Registry.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "support/Rows.h"
#include "support/TreeClicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zbtest::desktop {
namespace {

// One wait in runBoxStep covers all of a step's boxes together, not each box on its own.
constexpr int kBoxesMs = 30000;  // a step's boxes, each shown, made active and answered
// The file of the rows begun, one a line, shared by the starts of the area's program.
const char* const kRowsBegun = "ZB_DESKTOP_ROWS_BEGUN";

// Counts the key presses that reach one widget.
class KeyWatch : public QObject {
 public:
  // The filter goes on the target alone. With a null target nothing is counted.
  explicit KeyWatch(QWidget* target) : target_(target) {
    if (target) target->installEventFilter(this);
  }
  ~KeyWatch() override {
    if (target_) target_->removeEventFilter(this);
  }
  int presses() const { return presses_; }

 protected:
  // Returning false lets the key still reach the widget; the watch only counts it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == target_ && event->type() == QEvent::KeyPress) ++presses_;
    return false;
  }

 private:
  // A QPointer, so the destructor skips removeEventFilter once the widget is gone.
  QPointer<QWidget> target_;
  int presses_ = 0;
};

// Menu texts are compared with their '&' removed, so "&File" matches "File". The first match wins,
// and the result is null when nothing matches.
QAction* menuAction(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions)
    if (QString(a->text()).remove(QLatin1Char('&')) == text) return a;
  return nullptr;
}

}  // namespace

// Fields are filled in declaration order: kind, target, text, item. fromMenu puts the menu's title
// in text.
Action clickOn(std::function<QWidget*()> target) { return {Action::Click, std::move(target), {}, {}}; }
Action clickRow(std::function<QWidget*()> list) { return {Action::ClickRow, std::move(list), {}, {}}; }
Action press(const QString& key) { return {Action::Key, {}, key, {}}; }
Action typeText(const QString& text) { return {Action::Type, {}, text, {}}; }
Action fromMenu(const QString& menu, const QString& item) { return {Action::Menu, {}, menu, item}; }

// This dereferences XSession::current() unchecked, so it needs a started session.
XSession& FlowTest::x() { return *XSession::current(); }

// A row begun by an earlier start of the program (one that crashed, or ran before it) is not run
// again; every other row is noted before it runs.
bool FlowTest::begunBefore() {
  // Without the variable there is no supervising parent, and every row runs.
  const QString file = qEnvironmentVariable(kRowsBegun);
  if (file.isEmpty()) return false;
  // The row's key has the form Class::function(tag), matching the lines that lastRowBegun reads
  // back.
  const QString row = QStringLiteral("%1::%2(%3)")
                          .arg(QLatin1String(metaObject()->className()), QLatin1String(QTest::currentTestFunction()),
                               QLatin1String(QTest::currentDataTag()));
  QFile rows(file);
  if (rows.open(QIODevice::ReadOnly) && QString::fromUtf8(rows.readAll()).split('\n').contains(row)) return true;
  rows.close();
  // The row is appended before it runs, so a crash leaves it as the file's last line.
  if (rows.open(QIODevice::Append)) rows.write((row + QLatin1Char('\n')).toUtf8());
  return false;
}

void FlowTest::setUp() {
  // QSKIP leaves setUp at once; the sample and the frame are not made.
  if (begunBefore()) QSKIP("begun by an earlier start of the program");
  failures_.clear();
  platform::installFontSubstitutions();
  fx->registry().followWindowFocus();
  fake().scriptRnd({0.5, 0.5, 0.5});
  addSample();
}

void FlowTest::tearDown() {
  // Nothing of this test stays on the screen for the next one.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
}

void FlowTest::addSample() {
  const store::Database& db = database();
  rows::addCustomer(db, {.id = 1, .company = "Acme Repairs"});
  rows::addEmployee(db, {.id = 1, .name = "Ann Archer", .rate = dollars(20)});
  rows::addPart(db, {.id = 1, .name = "Valve", .description = "Brass valve", .price = dollars(10), .stock = 10,
                     .code = "V-1"});
  rows::addPaymentMethod(db, {.id = 1, .name = "Cash"});
  // The order's id ties the lines to it. Parts come to 2 x $10 = $20, labour to 1.5 h x $20 = $30,
  // and $5 is paid.
  const qint64 order = rows::addOrder(db, {.customer = 1,
                                           .employee = 1,
                                           .received = "2024-07-04",
                                           .required = "2024-07-11",
                                           .finished = "2024-07-20",
                                           .purchaseOrder = "PO-7",
                                           .serial = "SN-7",
                                           .terms = "30 Days",
                                           .taxRate = 10.0});
  rows::addPartLine(db, {.order = order, .part = 1, .quantity = 2, .price = dollars(10)});
  rows::addLaborLine(db, {.order = order, .employee = 1, .hours = 1.5, .rate = dollars(20)});
  rows::addPayment(db, {.order = order,
                        .method = 1,
                        .amount = dollars(5),
                        .customer = "Acme Repairs",
                        .date = "2024-07-04",
                        .time = "1899-12-30 10:15:00"});
  closeDatabase();
  showFrame();
  makeCurrentOrder(order);
}

void FlowTest::showFrame() {
  MDIForm1().Show();
  const XWindow frame = xWindow(MDIForm1().window());
  // The frame must have a native id, appear in the window manager's stacking and be the active
  // window.
  QVERIFY2(waitFor([&] { return frame != 0 && x().stacking().contains(frame) && x().activeWindow() == frame; }),
           qPrintable(QStringLiteral("the frame is not the active window on the desktop; active: ") +
                      x().windowName(x().activeWindow())));
}

// A failed check only adds to the list; runFlow's last QVERIFY2 turns the list into a failure.
void FlowTest::expect(bool holds, const QString& what) {
  if (!holds) failures_ << what;
}

// For an unnamed QPushButton with text "Save" in a window titled "Orders", this gives: QPushButton
// "Save" in "Orders". The text is cut to 20 characters.
QString FlowTest::describe(QWidget* widget) const {
  if (!widget) return QStringLiteral("no widget");
  QString name = widget->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
  const QVariant text = widget->property("text");
  if (text.isValid() && !text.toString().isEmpty()) name += QStringLiteral(" \"%1\"").arg(text.toString().left(20));
  return QStringLiteral("%1 in \"%2\"").arg(name, widget->window()->windowTitle());
}

bool FlowTest::perform(const Action& action) {
  QString why;
  bool done = false;
  switch (action.kind) {
    case Action::Click: done = click(action.target(), why); break;
    case Action::ClickRow: done = clickFirstRow(qobject_cast<QAbstractItemView*>(action.target()), why); break;
    case Action::Key: done = key(action.text, why); break;
    case Action::Type: done = type(action.text, why); break;
    // The path runs from the frame's main window to its menu bar, the title action, its menu and
    // the item. Any missing link gives the "no menu item" reason.
    case Action::Menu: {
      auto* frame = qobject_cast<QMainWindow*>(MDIForm1().window());
      QMenuBar* bar = frame ? frame->menuBar() : nullptr;
      QAction* title = bar ? menuAction(bar->actions(), action.text) : nullptr;
      QMenu* menu = title ? title->menu() : nullptr;
      QAction* item = menu ? menuAction(menu->actions(), action.item) : nullptr;
      if (!item) {
        why = QStringLiteral("no menu item %1 > %2").arg(action.text, action.item);
        break;
      }
      // It clicks the title's centre, waits for the popup and then clicks the item's centre. &&
      // stops at the first failure.
      done = click(bar, why, bar->actionGeometry(title).center()) && waitFor([&] { return menu->isVisible(); }) &&
             click(menu, why, menu->actionGeometry(item).center());
      // waitFor sets no reason, so an empty reason here means the popup never showed.
      if (!done && why.isEmpty()) why = QStringLiteral("the menu %1 did not open").arg(action.text);
      break;
    }
  }
  expect(done, why);
  return done;
}

// The stacking is read only after the sync. A window absent from it (index -1) never counts as
// above.
bool FlowTest::aboveFrame(QWidget* window) {
  x().sync();
  const QList<XWindow> stack = x().stacking();
  const auto at = stack.indexOf(xWindow(window)), frame = stack.indexOf(xWindow(MDIForm1().window()));
  return at >= 0 && frame >= 0 && at > frame;
}

void FlowTest::runBoxStep(const Flow& flow, const BoxStep& step) {
  QWidget* window = flow.form().window();
  const QString where = QStringLiteral("%1: ").arg(step.name);
  // After a step that left the keyboard elsewhere the user would click back first; the keys of
  // this step would go to another window.
  if (x().activeWindow() != xWindow(window)) {
    expect(false, where + QStringLiteral("not run, the active window is %1").arg(x().windowName(x().activeWindow())));
    return;
  }
  // A failed action ends the step; perform has already recorded why.
  for (const Action& a : step.before)
    if (!perform(a)) return;
  // The window manager's activation reaches Qt's focus a moment later on a loaded machine.
  waitFor([&] {
    QWidget* f = QApplication::focusWidget();
    return f && f->window() == window;
  });
  // The pointer becomes null if the widget is destroyed, and describe then prints "no widget".
  QPointer<QWidget> focusBefore = QApplication::focusWidget();
  expect(focusBefore && focusBefore->window() == window,
         where + QStringLiteral("before the box the focus is on %1").arg(describe(focusBefore)));
  // Answers are queued before the trigger, one key per box, in the order the boxes appear.
  screen().forgetKeys();
  for (const QString& k : step.answers) screen().answerWithKey(k);
  // Boxes from earlier steps are already in the list; only those after first belong to this step.
  const qsizetype first = screen().shown().size();
  const auto want = step.prompts.size();
  if (!perform(step.trigger)) return;
  const bool answered = waitFor(
      [&] {
        // With first = 3 and two prompts, this waits for 5 boxes with the last one answered. With
        // no prompts, it holds at once.
        return screen().shown().size() >= first + want && (want == 0 || screen().shown().constLast().answer != 0);
      },
      kBoxesMs);
  QStringList prompts;
  // Every new box is collected, even past the expected count, so an extra box makes the prompt
  // lists differ.
  for (qsizetype i = first; i < screen().shown().size(); ++i) {
    const ShownBox& box = screen().shown()[i];
    prompts << box.prompt;
    expect(box.active, where + QStringLiteral("the box \"%1\" never became the active window").arg(box.prompt));
  }
  expect(answered && prompts == step.prompts,
         where + QStringLiteral("the boxes were [%1], not [%2] (the focus was on %3)")
                     .arg(prompts.join(" | "), step.prompts.join(" | "), describe(focusBefore)));

  // A click on a button gives it the focus first.
  QWidget* clicked = step.trigger.kind == Action::Click ? step.trigger.target() : nullptr;
  // Only a widget that takes focus on a click replaces the focus remembered before the trigger.
  if (clicked && (clicked->focusPolicy() & Qt::ClickFocus)) focusBefore = clicked;
  // focusAfter overrides the default. A null widget gives window id 0.
  QWidget* focusWanted = step.focusAfter ? step.focusAfter() : focusBefore.data();
  const XWindow windowWanted = xWindow(focusWanted);
  expect(waitFor([&] { return x().activeWindow() == windowWanted; }),
         where + QStringLiteral("after the box the active window is %1, not %2")
                     .arg(x().windowName(x().activeWindow()), x().windowName(windowWanted)));
  if (step.focusInWindow) {
    expect(waitFor([&] {
             QWidget* f = QApplication::focusWidget();
             return f && f->window() == focusWanted->window();
           }),
           where + QStringLiteral("after the box the focus is on %1, outside \"%2\"")
                       .arg(describe(QApplication::focusWidget()), focusWanted->window()->windowTitle()));
    // When any widget in the window may hold the focus, the one that actually has it becomes the
    // target of the typing check.
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == focusWanted->window()) focusWanted = f;
  } else {
    expect(waitFor([&] { return QApplication::focusWidget() == focusWanted; }),
           where + QStringLiteral("after the box the focus is on %1, not %2")
                       .arg(describe(QApplication::focusWidget()), describe(focusWanted)));
  }
  if (step.afterwards)
    if (const QString wrong = step.afterwards(); !wrong.isEmpty()) expect(false, where + wrong);
  // The user types on.
  KeyWatch watch(focusWanted);
  QString why;
  // key waits until the program has handled the key, then the watch must have counted at least one
  // press.
  expect(key(QStringLiteral("7"), why), why);
  expect(waitFor([&] { return watch.presses() > 0; }),
         where + QStringLiteral("a key typed after the box did not reach %1 (the focus is on %2)")
                     .arg(describe(focusWanted), describe(QApplication::focusWidget())));
}

void FlowTest::clickInTree(QWidget* window) {
  platform::TreeView* tree = frmTree().TvwCustomer.get();
  QString why;
  // If the click fails, the focus and stacking checks are skipped.
  const bool clicked = clickFirstRow(tree, why);
  expect(clicked, why);
  if (!clicked) return;
  expect(waitFor([&] { return QApplication::focusWidget() == tree; }),
         QStringLiteral("a click in the tree did not reach it (the focus is on %1)")
             .arg(describe(QApplication::focusWidget())));
  // The click in the frame's tree must not drop the window under the frame.
  expect(aboveFrame(window), QStringLiteral("after a click in the tree the window lies under the frame"));
}

void FlowTest::runFlow(const Flow& flow) {
  platform::Form& form = flow.form();
  // Without the window open nothing else can run, so the collected failures fail the test here.
  if (!perform(flow.open)) QFAIL(qPrintable(failures_.join('\n')));
  QVERIFY2(waitFor([&] { return form.isLoaded() && form.window()->isVisible(); }), "the window did not open");
  QWidget* window = form.window();
  const XWindow id = xWindow(window);
  QVERIFY2(waitFor([&] { return id != 0 && x().stacking().contains(id); }),
           "the window manager never took the window on");
  expect(waitFor([&] { return x().activeWindow() == id; }),
         QStringLiteral("the window opened, but the active window is %1").arg(x().windowName(x().activeWindow())));
  expect(aboveFrame(window), QStringLiteral("the window opened under the frame"));

  // Every step runs even after earlier failures; a step ends early only on its own.
  for (const BoxStep& step : flow.boxes) runBoxStep(flow, step);
  const QStringList unanswered = screen().unanswered();
  // Boxes the screen seam still holds unanswered are listed as failures.
  for (const QString& u : unanswered) expect(false, QStringLiteral("box ") + u);

  clickInTree(window);
  if (flow.fixed) {
    // These are the EWMH allowed-action names the window manager offers for the window.
    const QStringList actions = x().allowedActions(id);
    expect(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")) &&
               !actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")),
           QStringLiteral("the fixed window can be maximised (%1)").arg(actions.join(' ')));
  }
  // The failures are joined one per line after a leading newline.
  QVERIFY2(failures_.isEmpty(), qPrintable(QLatin1Char('\n') + failures_.join('\n')));
}

int startDesktop() {
  // The session is static and lives for the whole process.
  static XSession session;
  QString why;
  switch (session.start(why)) {
    case XSession::Start::Running: break;
    case XSession::Start::Missing:
      std::printf("SKIP: the desktop tests need Xvfb and openbox: %s\n", qPrintable(why));
      return 77;
    case XSession::Start::Failed:
      std::fprintf(stderr, "FAIL: the desktop did not start: %s\n", qPrintable(why));
      return 1;
  }
  // This area alone runs on the X server; nothing of the caller's desktop reaches it.
  qputenv("QT_QPA_PLATFORM", "xcb");
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("QT_IM_MODULE");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  // -1 means the desktop runs and the start goes on; otherwise 77 means skip and 1 means failure.
  return -1;
}

namespace {

// The arguments of this process are read from /proc, NUL-separated. The returned pointers point
// into held, which must outlive them; for example "prog\0-v\0" gives "prog", "-v".
std::vector<char*> ownArguments(QByteArray& held) {
  QFile cmdline(QStringLiteral("/proc/self/cmdline"));
  if (cmdline.open(QIODevice::ReadOnly)) held = cmdline.readAll();
  std::vector<char*> args;
  for (qsizetype at = 0; at < held.size(); at += qstrlen(held.constData() + at) + 1) args.push_back(held.data() + at);
  // Qt Test's own crash handler can catch the same fault again and again, printing without end:
  // the starts die of the signal, which this process reports once.
  static char noCrashHandler[] = "-nocrashhandler";
  args.push_back(noCrashHandler);
  // execv needs the array to end with a null pointer.
  args.push_back(nullptr);
  return args;
}

QString lastRowBegun(const QString& file) {
  QFile rows(file);
  if (!rows.open(QIODevice::ReadOnly)) return {};
  // The last non-empty line is the row begun most recently.
  const QStringList lines = QString::fromUtf8(rows.readAll()).split('\n', Qt::SkipEmptyParts);
  return lines.isEmpty() ? QString() : lines.last();
}

// The rows run in one start of the program while none crashes it. A crash is reported with the
// row it ended, and the rows not yet begun run in a new start.
int runUntilNoCrash() {
  // A child inherits the variable and returns -1, so it runs the rows itself.
  if (qEnvironmentVariableIsSet(kRowsBegun)) return -1;  // a start that runs the rows
  char pattern[] = "/tmp/zb-desktop-rows-XXXXXX";
  // mkstemp creates the file and replaces the Xs in pattern, which then names the shared row file.
  const int fd = mkstemp(pattern);
  if (fd < 0) return -1;  // no supervision: the rows run here
  close(fd);
  // The variable is set before any fork, so every child sees it.
  qputenv(kRowsBegun, pattern);
  QByteArray held;
  std::vector<char*> args = ownArguments(held);
  int crashes = 0;
  QString lastCrash;
  int code = 1;
  for (;;) {
    // Buffered output is flushed so the child cannot print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      // The same binary restarts with the same arguments; 127 reports a failed exec.
      execv("/proc/self/exe", args.data());
      _exit(127);
    }
    int status = 0;
    // waitpid is retried while a signal interrupts it.
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A normal exit ends the loop with the child's code; a failed fork gives 1.
    if (child < 0 || !WIFSIGNALED(status)) {
      code = child < 0 ? 1 : WEXITSTATUS(status);
      break;
    }
    // The last row begun is the one the crash ended. The next start skips it and every earlier row
    // through begunBefore.
    const QString row = lastRowBegun(QString::fromLocal8Bit(pattern));
    ++crashes;
    std::printf("FAIL!  : %s crashed the program (signal %d)\n", qPrintable(row), WTERMSIG(status));
    if (row == lastCrash) break;  // nothing new was begun: the crash is not in a row
    lastCrash = row;
  }
  std::remove(pattern);
  if (crashes > 0) std::printf("%d row(s) crashed the program\n", crashes);
  // If the rows after a crash all pass, the code is 0 with one crash, and 1 is returned.
  return code == 0 && crashes > 0 ? 1 : code;
}

int startArea() {
  // A supervising parent returns its children's result; a child or unsupervised start goes on to
  // start the desktop.
  if (const int code = runUntilNoCrash(); code >= 0) return code;
  return startDesktop();
}

}  // namespace

// Registered at static initialisation, so startArea runs before the application is made.
static const int desktopStarted = registerBeforeApplication(startArea);

}  // namespace zbtest::desktop

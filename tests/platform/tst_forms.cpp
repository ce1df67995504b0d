// The window pattern: one instance per window in the registry, implicit load on touching a
// control, Unload releasing the controls, QueryUnload cancelling, discarding an instance, the
// order of loaded windows, and Activate only on a change of the active window.
#include "platform/Form.h"
#include "platform/Registry.h"
#include "platform/WindowKinds.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A window that counts its hooks and can refuse to close.
class frmProbe : public platform::Form {
 public:
  frmProbe() : Form(QStringLiteral("frmProbe")) {}
  explicit frmProbe(const QString& name) : Form(name) {}

  platform::Ctl<QLineEdit> Text1{this};
  platform::Ctl<QPushButton> cmdClose{this};
  platform::Ctl<QTimer> Timer1{this};
  QString remembered;  // a variable of the window: survives an unload, loads nothing
  int loads = 0, activates = 0, queryUnloads = 0, unloads = 0, ticks = 0;
  bool refuseQuery = false, refuseUnload = false;
  bool readOwnControlInLoad = false;
  QString textSeenInLoad;

 protected:
  QWidget* createWindow() override {
    auto* w = new QWidget(nullptr, Qt::Window);
    Text1 = new QLineEdit(w);
    cmdClose = new QPushButton(QStringLiteral("&Close"), w);
    Timer1 = new QTimer(w);
    Timer1->setInterval(0);
    QObject::connect(Timer1.get(), &QTimer::timeout, w, [this] { ++ticks; });
    QObject::connect(cmdClose.get(), &QPushButton::clicked, w, [this] { Unload(); });
    return w;
  }
  void Form_Load() override {
    ++loads;
    // A load reaching its own controls does not load the window a second time.
    if (readOwnControlInLoad) textSeenInLoad = Text1->text();
    Text1->setText(QStringLiteral("loaded"));
  }
  void Form_Activate() override { ++activates; }
  void Form_QueryUnload(bool& cancel) override {
    ++queryUnloads;
    cancel = refuseQuery;
  }
  void Form_Unload(bool& cancel) override {
    ++unloads;
    cancel = refuseUnload;
  }
};

class frmOther : public frmProbe {
 public:
  frmOther() : frmProbe(QStringLiteral("frmOther")) {}
};

// A window that drops its own instance when it unloads, as the customers window does.
class frmDiscarding : public frmProbe {
 public:
  frmDiscarding() : frmProbe(QStringLiteral("frmDiscarding")) {}

 protected:
  void Form_Unload(bool& cancel) override {
    frmProbe::Form_Unload(cancel);
    if (!cancel) platform::registry().discard<frmDiscarding>();
  }
};

// A fixed window shown over the frame.
class frmFixed : public frmProbe {
 public:
  frmFixed() : frmProbe(QStringLiteral("frmFixed")) {}

 protected:
  QWidget* createWindow() override {
    QWidget* w = frmProbe::createWindow();
    w->setWindowFlags(platform::kFixedWindow);
    return w;
  }
};

}  // namespace

class TestForms : public zbtest::ProgramTest {
  Q_OBJECT

 private slots:
  void touchingAControlLoadsOnce() {
    auto& f = platform::registry().form<frmProbe>();
    f.readOwnControlInLoad = true;
    QVERIFY(!f.isLoaded());
    QCOMPARE(f.Text1->text(), QStringLiteral("loaded"));
    QVERIFY(f.isLoaded());
    QCOMPARE(f.loads, 1);
    f.Text1->setText(QStringLiteral("typed"));
    QCOMPARE(f.Text1->text(), QStringLiteral("typed"));
    QCOMPARE(f.loads, 1);
    // Loaded hidden, and not activated by an implicit load.
    QVERIFY(!f.windowIfLoaded()->isVisible());
    QCOMPARE(f.activates, 0);
  }

  void builtInPropertiesLoadToo_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("Visible") << 0;
    QTest::newRow("Caption") << 1;
    QTest::newRow("Enabled") << 2;
  }
  void builtInPropertiesLoadToo() {
    QFETCH(int, which);
    auto& f = platform::registry().form<frmProbe>();
    if (which == 0) QVERIFY(!f.Visible());
    if (which == 1) f.setCaption(QStringLiteral("    Customers"));
    if (which == 2) QVERIFY(f.Enabled());
    QVERIFY(f.isLoaded());
    QCOMPARE(f.loads, 1);
    if (which == 1) QCOMPARE(f.Caption(), QStringLiteral("    Customers"));
  }

  void aVariableDoesNotLoad() {
    auto& f = platform::registry().form<frmProbe>();
    f.remembered = QStringLiteral("kept");
    QCOMPARE(f.remembered, QStringLiteral("kept"));
    QVERIFY(!f.isLoaded());
    QCOMPARE(f.loads, 0);
    QVERIFY(!f.Text1.exists());
    QVERIFY(f.windowIfLoaded() == nullptr);
    QVERIFY(platform::registry().loadedForms().isEmpty());
  }

  void unloadReleasesControlsAndTouchLoadsAnew() {
    auto& f = platform::registry().form<frmProbe>();
    f.remembered = QStringLiteral("kept");
    f.Text1->setText(QStringLiteral("typed"));
    QPointer<QLineEdit> oldBox = f.Text1.get();
    QVERIFY(f.Unload());
    QVERIFY(!f.isLoaded());
    QVERIFY(!f.Text1.exists());
    QCOMPARE(f.unloads, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldBox.isNull());
    // Touching again makes new controls and runs the load again; variables stayed.
    QCOMPARE(f.Text1->text(), QStringLiteral("loaded"));
    QCOMPARE(f.loads, 2);
    QCOMPARE(f.remembered, QStringLiteral("kept"));
    QVERIFY(&platform::registry().form<frmProbe>() == &f);
  }

  void unloadFromOwnHandlerIsSafe() {
    auto& f = platform::registry().form<frmProbe>();
    f.Show();
    f.cmdClose->click();  // Unload inside the button's own click
    QVERIFY(!f.isLoaded());
    QVERIFY(platform::registry().loadedForms().isEmpty());
  }

  void nothingOfAnUnloadedWindowRunsAnyMore() {
    auto& f = platform::registry().form<frmProbe>();
    f.Timer1->start();
    QPointer<QTimer> timer = f.Timer1.get();
    QVERIFY(f.Unload());
    QVERIFY(!timer.isNull());  // deleted later
    QCoreApplication::processEvents();
    QCOMPARE(f.ticks, 0);
    QVERIFY(!f.isLoaded());  // a late tick would have loaded it again
  }

  void cancelKeepsItLoaded_data() {
    QTest::addColumn<bool>("inQuery");
    QTest::addColumn<int>("unloadsRun");
    QTest::newRow("QueryUnload") << true << 0;
    QTest::newRow("Unload") << false << 1;
  }
  void cancelKeepsItLoaded() {
    QFETCH(bool, inQuery);
    QFETCH(int, unloadsRun);
    auto& f = platform::registry().form<frmProbe>();
    f.Show();
    (inQuery ? f.refuseQuery : f.refuseUnload) = true;
    QPointer<QLineEdit> box = f.Text1.get();
    QVERIFY(!f.Unload());
    QVERIFY(f.isLoaded());
    QCOMPARE(f.queryUnloads, 1);
    QCOMPARE(f.unloads, unloadsRun);
    QCOMPARE(f.Text1.get(), box.data());
    QVERIFY(f.Visible());
    QCOMPARE(f.loads, 1);
    // Closing by the title bar goes the same way.
    f.windowIfLoaded()->close();
    QVERIFY(f.isLoaded());
    QCOMPARE(f.queryUnloads, 2);
    (inQuery ? f.refuseQuery : f.refuseUnload) = false;
    f.windowIfLoaded()->close();
    QVERIFY(!f.isLoaded());
  }

  void discardGivesAFreshInstance() {
    auto& reg = platform::registry();
    auto* first = &reg.form<frmProbe>();
    first->remembered = QStringLiteral("old");
    first->Show();
    reg.discard<frmProbe>();
    QVERIFY(!reg.hasInstance<frmProbe>());
    QVERIFY(!first->isLoaded());
    QVERIFY(reg.loadedForms().isEmpty());
    auto& second = reg.form<frmProbe>();
    QVERIFY(second.remembered.isEmpty());
    QVERIFY(!second.isLoaded());
    QCOMPARE(second.Text1->text(), QStringLiteral("loaded"));
    QCOMPARE(second.loads, 1);
  }

  void discardFromOwnUnload() {
    auto& reg = platform::registry();
    auto* first = &reg.form<frmDiscarding>();
    first->remembered = QStringLiteral("old");
    first->Show();
    first->cmdClose->click();
    QVERIFY(!reg.hasInstance<frmDiscarding>());
    QVERIFY(reg.loadedForms().isEmpty());
    QVERIFY(reg.form<frmDiscarding>().remembered.isEmpty());
  }

  void discardWithRefusedUnloadKeepsTheWindow() {
    auto& reg = platform::registry();
    auto* f = &reg.form<frmProbe>();
    f->Show();
    f->refuseQuery = true;
    reg.discard<frmProbe>();
    QVERIFY(reg.hasInstance<frmProbe>());
    QVERIFY(&reg.form<frmProbe>() == f);
    QVERIFY(f->isLoaded());
    QCOMPARE(reg.loadedForms(), QList<platform::Form*>{f});
  }

  void loadedFormsInLoadOrder() {
    auto& reg = platform::registry();
    auto& a = reg.form<frmProbe>();
    auto& b = reg.form<frmOther>();
    (void)b.Text1->text();
    a.Load();
    QCOMPARE(reg.loadedForms(), (QList<platform::Form*>{&b, &a}));
    b.Unload();
    QCOMPARE(reg.loadedForms(), QList<platform::Form*>{&a});
    b.Load();
    QCOMPARE(reg.loadedForms(), (QList<platform::Form*>{&a, &b}));
  }

  void activateOnlyOnAChangeOfWindow() {
    auto& reg = platform::registry();
    auto& a = reg.form<frmProbe>();
    auto& b = reg.form<frmOther>();
    a.Show();
    QCOMPARE(a.activates, 1);
    reg.activate(&a);
    QCOMPARE(a.activates, 1);  // still the active one
    b.Show();
    QCOMPARE(b.activates, 1);
    reg.activate(&a);
    QCOMPARE(a.activates, 2);
    QCOMPARE(reg.lastActive(), &a);
    // An unloaded window is not activated; after its unload it counts as new again.
    a.Unload();
    QVERIFY(reg.lastActive() == nullptr);
    reg.activate(&a);
    QCOMPARE(a.activates, 2);
    a.Show();
    QCOMPARE(a.activates, 3);
  }

  // Following the focus, a window the focus only passed through on its way to another is not
  // activated: the one that keeps it is, once.
  void focusFollowActivatesOnlyTheWindowThatKeepsIt() {
    auto& reg = platform::registry();
    reg.followWindowFocus();
    auto& a = reg.form<frmProbe>();
    auto& b = reg.form<frmOther>();
    auto& c = reg.form<frmFixed>();
    for (platform::Form* f : {static_cast<platform::Form*>(&a), static_cast<platform::Form*>(&b),
                              static_cast<platform::Form*>(&c)})
      f->Show();
    QCoreApplication::processEvents();
    QCOMPARE(reg.lastActive(), &c);
    const int aBefore = a.activates, bBefore = b.activates;
    QApplication::setActiveWindow(a.window());
    QApplication::setActiveWindow(b.window());
    QCOMPARE(a.activates, aBefore);  // not from inside Qt's focus change
    QCoreApplication::processEvents();
    QCOMPARE(a.activates, aBefore);
    QCOMPARE(b.activates, bBefore + 1);
    QCOMPARE(reg.lastActive(), &b);
  }

  // A frame holding a window inside it: showing the frame, or activating it again (its own
  // toolbar taking the focus), activates the window inside, and that only once.
  void frameActivatesTheWindowInside() {
    auto& reg = platform::registry();
    auto& frame = reg.form<frmProbe>();
    auto& inside = reg.form<frmOther>();
    frame.Load();
    inside.Load();
    inside.window()->setParent(frame.window());
    frame.Show();
    QCOMPARE(inside.activates, 1);
    QCOMPARE(frame.activates, 0);
    QCOMPARE(reg.lastActive(), &inside);
    reg.activate(&frame);
    QCOMPARE(inside.activates, 1);
    QCOMPARE(frame.activates, 0);
    // With the window inside gone, the frame takes its own activation.
    inside.Unload();
    reg.activate(&frame);
    QCOMPARE(frame.activates, 1);
  }

  // A dialog loaded once the frame is named the owner is a window of the frame's; a plain window
  // is not; the frame's unload hands its windows back, still shown, instead of deleting them.
  void theOwnerHoldsItsDialogs() {
    platform::Registry& reg = fx->registry();
    auto& frame = reg.form<frmProbe>();
    frame.Load();
    reg.setOwnerWindow(frame.window());
    auto& fixed = reg.form<frmFixed>();
    auto& plain = reg.form<frmOther>();
    fixed.Show();
    plain.Load();
    QVERIFY(fixed.window()->isWindow());
    QCOMPARE(fixed.window()->parentWidget(), frame.window());
    QVERIFY(!plain.window()->parentWidget());
    // It keeps the size it showed with: nothing to maximise.
    QCOMPARE(fixed.window()->minimumSize(), fixed.window()->maximumSize());
    QVERIFY(frame.Unload());
    QVERIFY(fixed.isLoaded());
    QVERIFY(fixed.Visible());
    QVERIFY(!fixed.window()->parentWidget());
    fixed.Text1->setText(QStringLiteral("still here"));
    QCOMPARE(fixed.Text1->text(), QStringLiteral("still here"));
  }
};

ZB_TEST_CLASS(TestForms)
#include "tst_forms.moc"

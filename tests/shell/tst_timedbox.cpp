// The shared count of the timed boxes, the start-up animation and the closing box.
#include "platform/Form.h"
#include "platform/MousePointer.h"
#include "platform/Registry.h"
#include "shell/TimedBox.h"
#include "shell/frmClose.h"
#include "shell/frmSplash.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QTest>

namespace {

// A box that notes what each step's work saw and how often its follow-up ran.
class countingBox : public shell::TimedProgressBox {
 public:
  countingBox() : TimedProgressBox(QStringLiteral("countingBox"), 7) {}
  QList<int> worked;
  int followUps = 0;
  bool unloadAtEnd = false;
  bool refuseUnload = false;
  bool shownInUnload = true;
  using TimedBox::setHourglassWhileLoaded;

 protected:
  QWidget* createWindow() override {
    QDialog* w = makeBoxWindow(3000, 900);
    PB = makeBar(w, 255, 0, 4, 4, 193, 22);
    return w;
  }
  void stepWork(int) override { worked << PB->Value(); }
  void followUp() override {
    ++followUps;
    if (unloadAtEnd) Unload();
  }
  void boxUnload(bool& cancel) override {
    shownInUnload = windowIfLoaded()->isVisible();
    cancel = refuseUnload;
  }
};

class otherForm : public platform::Form {
 public:
  otherForm() : Form(QStringLiteral("otherForm")) {}
};

QList<int> oneToHundred() {
  QList<int> l;
  for (int i = 1; i <= 100; ++i) l << i;
  return l;
}

}  // namespace

class TestTimedBox : public zbtest::ProgramTest {
  Q_OBJECT
  countingBox& box() { return fx->registry().form<countingBox>(); }

 private slots:
  void showRunsTheWholeCountBeforeReturning() {
    QList<int> seenByOthers;
    fx->fake().onDoEvents([&] {
      // The step's bar and work come before its yield.
      seenByOthers << box().PB->Value();
      QCOMPARE(box().worked.size(), seenByOthers.size());
    });
    box().Show();
    QCOMPARE(box().worked, oneToHundred());
    QCOMPARE(seenByOthers, oneToHundred());
    QCOMPARE(box().followUps, 1);
    QVERIFY(!box().isCounting());
  }

  // Each step polls the clock seam until it has advanced by more than the wait, modulo 2^32.
  void everyStepWaitsOnTheClock_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("step");
    QTest::addColumn<int>("readsPerWait");
    QTest::newRow("from zero") << quint32(0) << quint32(1) << 9;              // start, then 1..8
    QTest::newRow("wraps mid-count") << quint32(0xFFFFFFFFu - 300) << quint32(1) << 9;
    QTest::newRow("wraps in the first wait") << quint32(0xFFFFFFFFu - 3) << quint32(1) << 9;
    QTest::newRow("coarse clock") << quint32(0xFFFFFFF0u) << quint32(3) << 4;  // 3, 6, 9 > 7
  }
  void everyStepWaitsOnTheClock() {
    QFETCH(quint32, start);
    QFETCH(quint32, step);
    QFETCH(int, readsPerWait);
    fx->fake().setTime(start);
    fx->fake().setClockStep(step);
    box().Show();
    QCOMPARE(box().worked.size(), 100);
    QCOMPARE(fx->fake().clockReads(), 100 * readsPerWait);
    QCOMPARE(fx->fake().peekTime(), quint32(start + quint32(100 * readsPerWait) * step));
  }

  void showingOrActivatingACountingBoxDoesNothing() {
    otherForm& other = fx->registry().form<otherForm>();
    other.Load();
    fx->fake().onDoEvents([&] {
      if (box().PB->Value() != 30) return;
      box().Show();
      fx->registry().activate(&other);
      fx->registry().activate(&box());
      box().Show(true);
    });
    box().Show();
    QCOMPARE(box().worked, oneToHundred());
    QCOMPARE(box().followUps, 1);
    QCOMPARE(fx->fake().doEventsCount(), 100);
  }

  void aBoxCountsAgainWhenShownAgain() {
    box().unloadAtEnd = true;
    box().Show();
    QVERIFY(!box().isLoaded());
    box().Show();
    QCOMPARE(box().worked.size(), 200);
    QCOMPARE(box().followUps, 2);
  }

  // The box's own unload runs with the box off the screen; a box that refuses to go is shown again.
  void unloadHidesTheBoxFirst_data() {
    QTest::addColumn<bool>("refuse");
    QTest::newRow("unloaded") << false;
    QTest::newRow("unload refused") << true;
  }
  void unloadHidesTheBoxFirst() {
    QFETCH(bool, refuse);
    box().refuseUnload = refuse;
    box().unloadAtEnd = true;
    box().Show();
    QVERIFY(!box().shownInUnload);
    QCOMPARE(box().isLoaded(), refuse);
    if (refuse) QVERIFY(box().Visible());
  }

  void hourglassWhileLoaded() {
    box().setHourglassWhileLoaded(true);
    box().unloadAtEnd = true;
    QList<int> during;
    fx->fake().onDoEvents([&] { during << platform::Screen::MousePointer(); });
    box().Show();
    QCOMPARE(during, QList<int>(100, platform::vbHourglass));
    QCOMPARE(fx->fake().mousePointerHistory(), (QList<int>{platform::vbHourglass, platform::vbDefault}));
  }

  void splashAnimation() {
    QStringList captions;
    QList<int> pointers;
    fx->fake().onDoEvents([&] {
      captions << frmSplash().Label3->text();
      pointers << platform::Screen::MousePointer();
    });
    frmSplash().Show();
    QCOMPARE(captions.size(), 100);
    for (int i = 0; i < 100; ++i) {
      const bool early = i < 5;
      QCOMPARE(captions[i], early ? QStringLiteral("Initializing.....") : QStringLiteral("Loading Data...."));
      QCOMPARE(pointers[i], early ? int(platform::vbDefault) : int(platform::vbHourglass));
    }
    QCOMPARE(fx->fake().mousePointerHistory().first(), int(platform::vbHourglass));
    // The hourglass stays, and so does the window, until the start-up hands over.
    QCOMPARE(platform::Screen::MousePointer(), int(platform::vbHourglass));
    QVERIFY(frmSplash().Visible());
    QCOMPARE(frmSplash().PB->Color(), 32768u);
    QCOMPARE(frmSplash().PB->Scrolling(), 5);
  }

  void closingBoxCountsThenEndsTheProgram() {
    otherForm& other = fx->registry().form<otherForm>();
    other.Load();
    QStringList status, progress;
    fx->fake().onDoEvents([&] {
      QVERIFY(!fx->fake().ended());
      status << frmClose().lblStatus->text();
      progress << frmClose().lblProgress->text();
    });
    frmClose().Show();
    QCOMPARE(status, QStringList(100, QStringLiteral("Ending Program ..")));
    QCOMPARE(progress, QStringList(100, QStringLiteral("Closing Database Connections")));
    QCOMPARE(fx->fake().endCodes(), QList<int>{0});
    // Ending at once: no window was unloaded.
    QVERIFY(other.isLoaded());
    QVERIFY(frmClose().isLoaded());
    QCOMPARE(frmClose().PB->Color(), 255u);
    QCOMPARE(frmClose().PB->Scrolling(), 2);
  }

  void closingBoxUnloadResetsThePointer() {
    platform::Screen::setMousePointer(platform::vbHourglass);
    frmClose().Load();
    QVERIFY(frmClose().Unload());
    QCOMPARE(platform::Screen::MousePointer(), int(platform::vbDefault));
  }
};

ZB_TEST_CLASS(TestTimedBox)
#include "tst_timedbox.moc"

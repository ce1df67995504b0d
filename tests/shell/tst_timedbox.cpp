// The shared count of the timed boxes, the start-up animation and the closing box.
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/MousePointer.h"
#include "platform/Registry.h"
#include "platform/Twips.h"
#include "shell/TimedBanner.h"
#include "shell/TimedBox.h"
#include "shell/frmClose.h"
#include "shell/frmSplash.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <map>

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
  int activations = 0;

 protected:
  void Form_Activate() override { ++activations; }
};

class thirdForm : public otherForm {};

// A frame and a window held inside it, as the navigation form sits in the main window.
class frameForm : public otherForm {};
class heldForm : public otherForm {
 protected:
  QWidget* createWindow() override { return new QWidget(platform::registry().form<frameForm>().window()); }
};

// A banner whose text is set by the test.
class textBanner : public shell::TimedBanner {
 public:
  textBanner() : TimedBanner(QStringLiteral("textBanner"), 5) {}
  QString text;

 protected:
  QString bannerText() override { return text; }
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

  // The window active when the box was shown is active again once the box has gone, unless the
  // user went to another while it counted; a window held inside a frame is left to the frame.
  void aBoxGivesItsWindowBack_data() {
    QTest::addColumn<int>("over");  // 0 a window, 1 a window held inside a frame
    QTest::addColumn<bool>("userWentElsewhere");
    QTest::newRow("a window") << 0 << false;
    QTest::newRow("the user went to another") << 0 << true;
    QTest::newRow("a window inside a frame") << 1 << false;
  }
  void aBoxGivesItsWindowBack() {
    QFETCH(int, over);
    QFETCH(bool, userWentElsewhere);
    otherForm& window = over == 0 ? static_cast<otherForm&>(fx->registry().form<otherForm>())
                                  : fx->registry().form<heldForm>();
    thirdForm& third = fx->registry().form<thirdForm>();
    if (over == 1) fx->registry().form<frameForm>().Load();
    window.Load();
    third.Load();
    fx->registry().activate(over == 0 ? static_cast<platform::Form*>(&window) : &fx->registry().form<frameForm>());
    QCOMPARE(fx->registry().lastActive(), static_cast<platform::Form*>(&window));
    QCOMPARE(window.activations, 1);
    fx->fake().onDoEvents([&] {
      if (userWentElsewhere && box().PB->Value() == 50) fx->registry().activate(&third);
    });
    box().unloadAtEnd = true;
    box().Show();
    QVERIFY(!box().isLoaded());
    platform::Form* active = userWentElsewhere ? static_cast<platform::Form*>(&third) : &window;
    QCOMPARE(fx->registry().lastActive(), over == 1 ? nullptr : active);
    QCOMPARE(window.activations, over == 0 && !userWentElsewhere ? 2 : 1);
    QCOMPARE(third.activations, userWentElsewhere ? 1 : 0);
  }

  // Every box and banner stands without a title bar: nothing to move, shrink, grow or close it by.
  void noTitleBar() {
    box().Load();
    fx->registry().form<textBanner>().Load();
    for (QWidget* w : {box().window(), frmClose().window(),
                       fx->registry().form<textBanner>().window()}) {
      const Qt::WindowFlags flags = w->windowFlags();
      QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
      QVERIFY(flags.testFlag(Qt::Tool));
      for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY(!flags.testFlag(hint));
    }
  }

  // A banner is as wide as its text, from its first step on, or widened about its centre when the
  // text grows; a short text keeps the banner's own size.
  void aBannerFitsItsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("grows");  // a short text until step 20
    QTest::newRow("short") << "Searched Part Found" << false;
    QTest::newRow("product") << "Product Not Updated...SKU Number Assigned" << false;
    QTest::newRow("account") << "Account Not Updated...Account Number Assigned" << false;
    QTest::newRow("account, later") << "Account Not Updated...Account Number Assigned" << true;
  }
  void aBannerFitsItsText() {
    QFETCH(QString, text);
    QFETCH(bool, grows);
    textBanner& banner = fx->registry().form<textBanner>();
    const QString shortText = QStringLiteral("Searched Part Found");
    banner.text = grows ? shortText : text;
    std::map<int, QRect> label, window;
    fx->fake().onDoEvents([&] {
      const int step = banner.PB->value();
      if (step == 20) banner.text = text;
      label[step] = banner.Label1->geometry();
      window[step] = banner.window()->geometry();
      if (step == 50) zbtest::keepGrab(banner.window(), QStringLiteral("banner-") + QTest::currentDataTag());
    });
    banner.Show();
    QVERIFY(!banner.isLoaded());
    const QFontMetrics metrics(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
    const auto fits = [&](int step, const QString& shown) {
      QVERIFY2(label[step].width() > metrics.horizontalAdvance(shown), qPrintable(QString::number(step)));
      QVERIFY(QRect(QPoint(0, 0), window[step].size()).contains(label[step]));
      QCOMPARE(window[step].width(), std::max(platform::twips(4800), label[step].width()));
      QCOMPARE(window[step].height(), platform::twips(600));
    };
    fits(1, grows ? shortText : text);
    fits(50, text);
    QVERIFY(qAbs(window[50].center().x() - window[1].center().x()) <= 1);
    QCOMPARE(window[50].width() > window[1].width(), grows && text != shortText);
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

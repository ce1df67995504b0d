// The company window's delete on a real desktop: the deletion box counts while the user brings
// the window back from the navigation form's menu; the box then gives the window back loaded
// anew, active, on the first record still stored.
#include "desktop/Flows.h"

#include "records/frmCoMsg.h"
#include "records/frmCompanySetup.h"
#include "shell/MDIForm1.h"
#include "support/Rows.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>

namespace zbtest::desktop {
namespace {
// The frame's toolbar button "Company Setup".
QWidget* setupButton() {
  // Searched on each call; null when no toolbar action is named Setup.
  QToolBar* bar = MDIForm1().Toolbar1.get();
  for (QAction* a : bar->actions())
    if (a->objectName() == QLatin1String("Setup")) return bar->widgetForAction(a);
  return nullptr;
}
}  // namespace

class DesktopCompany : public FlowTest {
  Q_OBJECT

  void setUp() override {
    // Two companies, so that deleting the first leaves "Second Co" to show; they are added before
    // the base setUp runs.
    for (const char* name : {"First Co", "Second Co"}) rows::addCompany(database(), {.name = name});
    FlowTest::setUp();
  }

 private slots:
  void deleteBoxGivesTheWindowBackLoadedAnew_data();
  void deleteBoxGivesTheWindowBackLoadedAnew();
};

void DesktopCompany::deleteBoxGivesTheWindowBackLoadedAnew_data() {
  QTest::addColumn<QString>("command");
  // Each row brings the window back in a different way while the box counts.
  QTest::newRow("Setup Configuration during the box") << "menu";
  QTest::newRow("the Company Setup button during the box") << "toolbar";
}

void DesktopCompany::deleteBoxGivesTheWindowBackLoadedAnew() {
  QFETCH(QString, command);
  auto& f = frmCompanySetup();
  if (!perform(fromMenu(QStringLiteral("Setup"), QStringLiteral("Setup Configuration"))))
    QFAIL(qPrintable(failures_.join('\n')));
  QVERIFY2(waitFor([&] { return f.isLoaded() && f.window()->isVisible() && x().activeWindow() == xWindow(f.window()); }),
           "the company window did not open active");
  // during makes the hook act once: at the first DoEvents that finds frmCoMsg loaded with PB at
  // 50, and not again from DoEvents run inside its own perform.
  bool during = false;
  screen().onDoEvents([&] {
    if (during || !frmCoMsg().isLoaded() || frmCoMsg().PB->Value() != 50) return;
    during = true;
    perform(command == "menu" ? fromMenu(QStringLiteral("Setup"), QStringLiteral("Setup Configuration"))
                              : clickOn(setupButton));
    expect(waitFor([&] { return f.isLoaded() && f.window()->isVisible(); }),
           QStringLiteral("the menu did not bring the company window back during the box"));
  });
  // The queued "y" answers the removal question raised by alt+d; the counting box then runs its
  // DoEvents, where the hook acts.
  screen().answerWithKey(QStringLiteral("y"));
  perform(press(QStringLiteral("alt+d")));
  // 30 s rather than kWaitMs, because the box counts through many DoEvents; ended needs both the
  // hook to have acted and the box to be unloaded.
  const bool ended = waitFor([&] { return during && !frmCoMsg().isLoaded(); }, 30000);
  // Cleared before any check can return early, so the hook cannot act in a later test.
  screen().onDoEvents({});
  QVERIFY2(ended, "the delete box did not run to its end");
  // Exactly one box, the question, naming the first stored record.
  expect(screen().shown().size() == 1 && screen().shown().first().prompt ==
                                            QStringLiteral("Are you sure you want to Remove ? First Co"),
         QStringLiteral("the question was not asked once"));
  expect(waitFor([&] { return f.isLoaded() && f.window()->isVisible(); }),
         QStringLiteral("the company window is not shown after the box"));
  // The field checks need the form loaded; when it is not, the expect above has already recorded
  // the failure.
  if (f.isLoaded()) {
    expect(f.Text2->text() == QStringLiteral("Second Co"),
           QStringLiteral("after the box the window shows \"%1\", not \"Second Co\"").arg(f.Text2->text()));
    expect(f.cmdEdit->isEnabled() && f.cmdDelete->isEnabled(), QStringLiteral("Edit or Delete is off"));
    expect(waitFor([&] { return x().activeWindow() == xWindow(f.window()); }),
           QStringLiteral("after the box the active window is %1").arg(x().windowName(x().activeWindow())));
    expect(waitFor([&] {
             QWidget* focus = QApplication::focusWidget();
             return focus && focus->window() == f.window();
           }),
           QStringLiteral("after the box the focus is on %1").arg(describe(QApplication::focusWidget())));
  }
  // Every box that a key did not answer becomes a failure of its own.
  const QStringList unanswered = screen().unanswered();
  for (const QString& u : unanswered) expect(false, QStringLiteral("box ") + u);
  QVERIFY2(failures_.isEmpty(), qPrintable(QLatin1Char('\n') + failures_.join('\n')));
}

}  // namespace zbtest::desktop

namespace zbtest::desktop { ZB_TEST_CLASS(DesktopCompany) }
#include "tst_company.moc"

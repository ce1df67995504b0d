// Every window at once: each caption it gives is shown whole in the fonts of this system, and no
// two of its visible controls side by side overlap.
#include "labels/window/frmBar.h"
#include "payroll/frmCheck.h"
#include "records/frmCompanySetup.h"
#include "shell/AllWindows.h"
#include "support/Captions.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

using zbtest::Window;
using zbtest::windows;

// Boxes filled at run time whose text may run past their end, as on the original's screens.
QList<QWidget*> showingData(const QString& window) {
  if (window == QLatin1String("frmCheck")) return {frmCheck().Text1.get()};  // the amount in words, asterisks after
  if (window == QLatin1String("frmCompanySetup"))  // the database and click-sound paths
    return {frmCompanySetup().Text9.get(), frmCompanySetup().Text10.get()};
  return {};
}

}  // namespace

class TestCaptions : public zbtest::ProgramTest {
  Q_OBJECT

  void windowRows() {
    QTest::addColumn<int>("window");
    for (std::size_t i = 0; i < windows().size(); ++i) QTest::newRow(windows()[i].name) << int(i);
  }

  QString windowName() {
    QFETCH(int, window);
    return QString::fromLatin1(windows()[std::size_t(window)].name);
  }

  QWidget* shown() {
    QFETCH(int, window);
    platform::Form& form = windows()[std::size_t(window)].form();
    form.Load();
    QWidget* top = form.window();
    top->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return top;
  }

 protected:
  void setUp() override { fake().setClockStep(1000); }

 private slots:
  void everyCaptionShowsWhole_data() { windowRows(); }
  void everyCaptionShowsWhole() {
    QWidget* top = shown();
    const QList<QWidget*> excluded = showingData(windowName());
    const QStringList cut = zbtest::onEveryPage(top, [&](QWidget* t) { return zbtest::cutCaptions(t, excluded); });
    zbtest::keepGrab(top, windowName());
    if (!cut.isEmpty()) QFAIL(qPrintable(cut.join(QStringLiteral("\n   "))));
  }

  void noTwoControlsOverlap_data() { windowRows(); }
  void noTwoControlsOverlap() {
    const QStringList found = zbtest::onEveryPage(shown(), zbtest::overlaps);
    if (!found.isEmpty()) QFAIL(qPrintable(found.join(QStringLiteral("\n   "))));
  }

  // A window added to the program joins the list above.
  void everyWindowIsListed() {
    QStringList listed, defined;
    for (const Window& w : windows()) listed << QString::fromLatin1(w.name);
    static const QRegularExpression accessor(QStringLiteral("^forms::(\\w+)& \\1\\(\\)"),
                                             QRegularExpression::MultilineOption);
    for (const char* folder : {"shell", "records", "inventory", "orders", "payroll", "labels"}) {
      QDirIterator it(QStringLiteral(ZB_SOURCE_DIR "/") + QString::fromLatin1(folder), {QStringLiteral("*.cpp")},
                      QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& m : accessor.globalMatch(QString::fromUtf8(file.readAll())))
          defined << m.captured(1);
      }
    }
    listed.sort();
    defined.sort();
    QCOMPARE(listed, defined);
  }

  // The label window's caption boxes change their captions when clicked: "No Caption", then
  // "Show Text Caption" beside "Top Align Caption".
  void theLabelWindowsLaterCaptionsShowWhole() {
    frmBar().Load();
    QWidget* top = frmBar().window();
    top->show();
    for (const char* caption : {"No Caption", "Show Text Caption"}) {
      frmBar().checkBarCaption->click();
      QCOMPARE(frmBar().checkBarCaption->text(), QString::fromLatin1(caption));
      const QStringList found = zbtest::cutCaptions(top) + zbtest::overlaps(top);
      if (!found.isEmpty()) QFAIL(qPrintable(found.join(QStringLiteral("\n   "))));
    }
    QCOMPARE(frmBar().chkTextAlignment->text(), QStringLiteral("Top Align Caption"));
  }
};

ZB_TEST_CLASS(TestCaptions)
#include "tst_captions.moc"

// The seams and the small platform helpers on them: the test double's scripting and its failure
// on an unscripted call, the desktop seams' message box, filters and cursor, Wait across a wrap of
// the clock, MsgBox's caption, SetFocus, LoadPicture and the font table.
#include "platform/Clock.h"
#include "platform/DesktopSeams.h"
#include "platform/Focus.h"
#include "platform/Fonts.h"
#include "platform/MsgBox.h"
#include "platform/MousePointer.h"
#include "platform/Picture.h"
#include "platform/VbError.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace platform;

namespace {

// What a real message box showed, read while it was open.
struct BoxSeen {
  QString title, text;
  // Button captions with the & mnemonic marks removed, in the order the box lists them.
  QStringList buttons;
  QString defaultButton;
  // Stays NoIcon until the timer reads the box, so a box that never appeared compares as having no
  // icon.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

}  // namespace

// A new ProgramFixture is built before each test and dropped after it; fx is optional so that it
// can be made and destroyed per test.
class TestSeams : public QObject {
  Q_OBJECT
  std::optional<zbtest::ProgramFixture> fx;
  // Valid only between init and cleanup, while fx holds a fixture.
  zbtest::FakeSeams& fake() { return fx->fake(); }

 private slots:
  void init() { fx.emplace(); }
  void cleanup() { fx.reset(); }

  // ---- the test double ----

  void unscriptedSeamFailsTheTest_data() {
    // seam picks which call is made without a script; recorded is the entry the fake must keep for
    // it, the seam's name followed by the prompt or the dialog title.
    QTest::addColumn<int>("seam");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("MsgBox") << 0 << "MsgBox: Delete it?";
    QTest::newRow("FileDialog") << 1 << "FileDialog: Open Picture";
    QTest::newRow("Rnd") << 2 << "Rnd";
  }
  // QEXPECT_FAIL with Continue marks the coming check's failure as expected and carries on, so the
  // record is still checked.
  void unscriptedSeamFailsTheTest() {
    QFETCH(int, seam);
    QFETCH(QString, recorded);
    // The call must not block, must fail the running test, and must leave a record.
    QEXPECT_FAIL("", "an unscripted seam fails the test", Continue);
    // An unscripted message box answers vbCancel.
    if (seam == 0) QCOMPARE(fake().msgBox(QStringLiteral("Delete it?"), vbYesNo, QStringLiteral("Confirm")), int(vbCancel));
    if (seam == 1) {
      FileDialogRequest r;
      r.title = QStringLiteral("Open Picture");
      // An unscripted file dialog returns an empty path.
      QCOMPARE(fake().fileDialog(r), QString());
    }
    // An unscripted Rnd gives 0.0.
    if (seam == 2) QCOMPARE(fake().rnd(), 0.0);
    // Exactly one record, for the one call made.
    QCOMPARE(fake().unscripted(), QStringList{recorded});
  }

  void scriptedBoxesAnswerInOrderAndAreRecorded() {
    // Answers are taken first to last: vbNo goes to the first box, vbYes to the second.
    fake().answerMsgBoxes({vbNo, vbYes});
    QCOMPARE(MsgBox(QStringLiteral("First?"), vbYesNo + vbQuestion, QStringLiteral("Confirm")), int(vbNo));
    QCOMPARE(MsgBox(QStringLiteral("Second?"), vbYesNoCancel), int(vbYes));
    // Each box is recorded with its prompt, buttons and title. At the end all answers are used and
    // no call went unscripted.
    QCOMPARE(fake().msgBoxes().size(), 2);
    QCOMPARE(fake().msgBoxes()[0].prompt, QStringLiteral("First?"));
    QCOMPARE(fake().msgBoxes()[0].buttons, vbYesNo + vbQuestion);
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Confirm"));
    QCOMPARE(fake().pendingMsgBoxAnswers(), 0);
    QVERIFY(fake().unscripted().isEmpty());
  }

  void answerThatIsNoButtonFails() {
    fake().answerMsgBox(vbYes);
    QEXPECT_FAIL("", "Yes is no button of an OK box", Continue);
    // The fake flags vbYes as no button of a vbOKOnly box, yet still returns it.
    const int answer = fake().msgBox(QStringLiteral("Saved."), vbOKOnly, QString());
    QCOMPARE(answer, int(vbYes));  // the script is followed all the same
  }

  void msgBoxWithoutCaptionTakesTheTitle_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    // Both a null and an empty caption fall back to ZeltoBilling; a caption of its own is kept.
    QTest::newRow("none") << QString() << "ZeltoBilling";
    QTest::newRow("empty") << "" << "ZeltoBilling";
    QTest::newRow("own") << "Cannot Close" << "Cannot Close";
  }
  void msgBoxWithoutCaptionTakesTheTitle() {
    QFETCH(QString, given);
    QFETCH(QString, shown);
    fake().answerMsgBox(vbOK);
    MsgBox(QStringLiteral("x"), vbOKOnly, given);
    // The fake records the title as it reaches the seam, so the fallback is filled in by MsgBox
    // before the seam is called.
    QCOMPARE(fake().msgBoxes().last().title, shown);
  }

  void doEventsRunsTheHookBetweenSteps() {
    QStringList order;
    // The hook runs inside each DoEvents, where doEventsCount already counts that call, so step n
    // is followed by yield n.
    fake().onDoEvents([&] { order << QStringLiteral("yield %1").arg(fake().doEventsCount()); });
    for (int step = 1; step <= 3; ++step) {
      order << QStringLiteral("step %1").arg(step);
      DoEvents();
    }
    QCOMPARE(order, (QStringList{"step 1", "yield 1", "step 2", "yield 2", "step 3", "yield 3"}));
  }

  void printedImageToPdf() {
    QImage img(120, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    // seams() reaches the fixture's fake, which records the job with its name and image.
    QVERIFY(seams().printImage(img, QStringLiteral("Check")));
    QCOMPARE(fake().printJobs().size(), 1);
    QCOMPARE(fake().printJobs()[0].jobName, QStringLiteral("Check"));
    const QString pdf = fx->path(QStringLiteral("check.pdf"));
    QVERIFY(zbtest::FakeSeams::writePdf(fake().printJobs()[0].image, pdf));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A PDF file starts with %PDF-; that is all that is checked of it.
    QVERIFY(f.read(5) == "%PDF-");
  }

  void fixtureHasTheProgramFolder() {
    QVERIFY(fx->ok());
    for (const char* f : {"ZeltoDat/db2.mdb", "ZeltoDat/BitMaps/Default.jpg", "ZeltoDat/BitMaps/BlankLogo.jpg",
                          "Sounds/Start.wav", "Update/ver.dat"})
      QVERIFY2(QFile::exists(fx->path(QString::fromLatin1(f))), f);
    // The registry's program folder is the fixture's folder.
    QCOMPARE(registry().programDir(), fx->dir());
    // 0x0077 covers the group and other bits of QFileDevice::Permissions; none may be set on the
    // database copy.
    QCOMPARE(QFile::permissions(fx->path(QStringLiteral("ZeltoDat/db2.mdb"))) & 0x0077, QFileDevice::Permissions());
  }

  // ---- Wait on the multimedia clock ----

  void waitEndsJustPastTheTime_data() {
    // start is the clock's value before the wait, step its advance on each read, and ms the wait.
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("step");
    QTest::addColumn<uint>("ms");
    QTest::newRow("plain") << 1000u << 1u << 30u;
    QTest::newRow("zero wait") << 1000u << 1u << 0u;
    QTest::newRow("coarse clock") << 0u << 7u << 20u;
    // Starting at 0xFFFFFFF0, the clock passes zero during the 60 ms wait.
    QTest::newRow("wraps during the wait") << 0xFFFFFFF0u << 1u << 60u;
    QTest::newRow("wraps, coarse") << 0xFFFFFFFEu << 16u << 100u;
    // The first read, 0xFFFFFFFF plus 1, is already 0.
    QTest::newRow("starts at the top") << 0xFFFFFFFFu << 1u << 10u;
  }
  void waitEndsJustPastTheTime() {
    QFETCH(uint, start);
    QFETCH(uint, step);
    QFETCH(uint, ms);
    // The fake clock moves by step on each read, starting from start.
    fake().setTime(start);
    fake().setClockStep(step);
    Wait(ms);
    // Unsigned arithmetic wraps: start 0xFFFFFFFE with step 16 gives a first read of 14.
    const std::uint32_t first = start + step;  // Wait's first read
    // Elapsed time across a wrap, by unsigned subtraction. In the coarse wrapping row the reads
    // are 16 apart, so the first difference over 100 is 112.
    const std::uint32_t waited = fake().peekTime() - first;
    QVERIFY2(waited > ms, "the clock must have advanced by more than the wait");
    // One step less must be within the wait, so no extra read was taken: 112 - 16 = 96, which is
    // at most 100.
    QVERIFY2(waited - step <= ms, "the wait must end at the first read past it");
  }

  // ---- the desktop seams ----

  void desktopMsgBox_data() {
    // buttons is the VB style value, shown the captions expected, defaultAnswer what a click on
    // the default returns, and icon the QMessageBox icon.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("defaultAnswer");
    QTest::addColumn<int>("icon");
    QTest::newRow("OK") << int(vbOKOnly) << QStringList{"OK"} << int(vbOK) << int(QMessageBox::NoIcon);
    // vbDefaultButton2 makes the second button the default, so a click on the default answers
    // vbCancel.
    QTest::newRow("OK/Cancel, 2nd") << int(vbOKCancel + vbDefaultButton2) << QStringList{"OK", "Cancel"}
                                    << int(vbCancel) << int(QMessageBox::NoIcon);
    QTest::newRow("Abort/Retry/Ignore, 2nd") << int(vbAbortRetryIgnore + vbDefaultButton2 + vbCritical)
                                             << QStringList{"Abort", "Retry", "Ignore"} << int(vbRetry)
                                             << int(QMessageBox::Critical);
    QTest::newRow("Yes/No/Cancel, 3rd") << int(vbYesNoCancel + vbDefaultButton3 + vbQuestion)
                                        << QStringList{"Yes", "No", "Cancel"} << int(vbCancel)
                                        << int(QMessageBox::Question);
    // Without a default flag the first button is the default; vbExclamation shows as Warning.
    QTest::newRow("Yes/No") << int(vbYesNo + vbExclamation) << QStringList{"Yes", "No"} << int(vbYes)
                            << int(QMessageBox::Warning);
    QTest::newRow("Yes/No, 2nd") << int(vbYesNo + vbDefaultButton2 + vbInformation) << QStringList{"Yes", "No"}
                                 << int(vbNo) << int(QMessageBox::Information);
    QTest::newRow("Retry/Cancel") << int(vbRetryCancel) << QStringList{"Retry", "Cancel"} << int(vbRetry)
                                  << int(QMessageBox::NoIcon);
  }
  void desktopMsgBox() {
    QFETCH(int, buttons);
    QFETCH(QStringList, shown);
    QFETCH(int, defaultAnswer);
    QFETCH(int, icon);
    DesktopSeams desk;
    BoxSeen seen;
    // The box runs modally inside msgBox. A zero-delay timer fires in that loop, reads the box and
    // clicks its default button, so msgBox returns.
    QTimer::singleShot(0, qApp, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      for (QAbstractButton* b : box->buttons()) seen.buttons << b->text().remove(QLatin1Char('&'));
      if (box->defaultButton()) {
        seen.defaultButton = box->defaultButton()->text();
        box->defaultButton()->click();
      } else {
        box->reject();
      }
    });
    // The prompt's CRLF must show as a single line feed.
    const int answer = desk.msgBox(QStringLiteral("Line one\r\nLine two"), buttons, QStringLiteral("Confirm"));
    QCOMPARE(answer, defaultAnswer);
    QCOMPARE(seen.title, QStringLiteral("Confirm"));
    QCOMPARE(seen.text, QStringLiteral("Line one\nLine two"));
    QCOMPARE(int(seen.icon), icon);
    // Both lists are sorted first, so only the set of captions is checked, not their order.
    QStringList sortedShown = shown, sortedSeen = seen.buttons;
    sortedShown.sort();
    sortedSeen.sort();
    QCOMPARE(sortedSeen, sortedShown);
  }

  void desktopMsgBoxEscape_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    // Escape on an OK-only box answers vbOK; where a Cancel button exists it answers vbCancel.
    QTest::newRow("OK alone") << int(vbOKOnly) << int(vbOK);
    QTest::newRow("OK/Cancel") << int(vbOKCancel) << int(vbCancel);
    QTest::newRow("Yes/No/Cancel") << int(vbYesNoCancel) << int(vbCancel);
  }
  void desktopMsgBoxEscape() {
    QFETCH(int, buttons);
    QFETCH(int, answer);
    DesktopSeams desk;
    QTimer::singleShot(0, qApp, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(desk.msgBox(QStringLiteral("Go on?"), buttons, QStringLiteral("t")), answer);
  }

  // The window manager draws the title beside its icon and three buttons: the box leaves room
  // for the title in a bold face of its own font and for them, however short its prompt.
  void desktopMsgBoxShowsItsTitle_data() {
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("one letter") << "x" << "ZeltoBilling";
    QTest::newRow("short prompt") << "No records to remove" << "ZeltoBilling";
    QTest::newRow("long title") << "Done" << "BarCode Label Generator - Save As";
  }
  void desktopMsgBoxShowsItsTitle() {
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    DesktopSeams desk;
    int width = 0, needed = 0;
    QTimer::singleShot(0, qApp, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      QFont bold = box->font();
      bold.setBold(true);
      width = box->width();
      // The bold title's width plus four title-bar heights: room for the window manager's icon and
      // its three buttons.
      needed = QFontMetrics(bold).horizontalAdvance(title) +
               4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
      // The click ends the modal loop, so msgBox returns.
      box->defaultButton()->click();
    });
    QCOMPARE(desk.msgBox(prompt, vbOKOnly, title), int(vbOK));
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide, the title needs %2").arg(width).arg(needed)));
  }

  void fileFilters_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QStringList>("qt");
    // The pipe list alternates description and pattern; each pair becomes "description
    // (patterns)", with semicolons turned to spaces.
    QTest::newRow("two") << "Text|*.bmp|Text2|*.gif" << QStringList{"Text (*.bmp)", "Text2 (*.gif)"};
    QTest::newRow("several patterns") << "Pictures|*.jpg;*.gif;*.bmp|All Files|*.*"
                                      << QStringList{"Pictures (*.jpg *.gif *.bmp)", "All Files (*.*)"};
    // A description that already shows its pattern in parentheses is not given a second copy.
    QTest::newRow("patterns shown") << "Bitmap (*.bmp)|*.bmp|GIF (*.gif)|*.gif"
                                    << QStringList{"Bitmap (*.bmp)", "GIF (*.gif)"};
    // An empty filter string gives no filters.
    QTest::newRow("empty") << "" << QStringList{};
  }
  void fileFilters() {
    QFETCH(QString, original);
    QFETCH(QStringList, qt);
    QCOMPARE(qtFileFilters(original), qt);
  }

  void desktopMousePointerKeepsOneOverride() {
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    {
      DesktopSeams desk;
      desk.setMousePointer(vbHourglass);
      // A second hourglass while one is shown must not push another override.
      desk.setMousePointer(vbHourglass);
      QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
      desk.setMousePointer(vbArrow);
      QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
      QCOMPARE(desk.mousePointer(), int(vbArrow));
      // vbDefault restores the cursor; a further vbDefault with nothing to restore changes
      // nothing.
      desk.setMousePointer(vbDefault);
      // One restore empties the stack: the pointer sets never stacked up.
      QVERIFY(QGuiApplication::overrideCursor() == nullptr);
      desk.setMousePointer(vbDefault);
      QVERIFY(QGuiApplication::overrideCursor() == nullptr);
      // Left set on purpose, so that leaving the scope shows the seams object removing its
      // override.
      desk.setMousePointer(vbHourglass);
    }
    // A seams object that goes away takes its override with it.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  void desktopSoundThatCannotPlay() {
    DesktopSeams desk;
    // Both a missing file and a file that holds no wave make playSound return false.
    QVERIFY(!desk.playSound(fx->path(QStringLiteral("Sounds/Missing.wav"))));
    const QString notWave = fx->path(QStringLiteral("Sounds/notes.wav"));
    QFile f(notWave);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is no sound");
    f.close();
    QVERIFY(!desk.playSound(notWave));
  }

  void desktopRndStaysBelowOne() {
    DesktopSeams desk;
    desk.randomize();
    double lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
      const double r = desk.rnd();
      QVERIFY(r >= 0.0 && r < 1.0);
      lo = std::min(lo, r);
      hi = std::max(hi, r);
    }
    // The 20000 draws must reach below 0.01 and above 0.99, so the range is not squeezed.
    QVERIFY(lo < 0.01 && hi > 0.99);
  }

  void desktopProgramThatDoesNotStart() {
    DesktopSeams desk;
    // Both a path with no file and a data file that is no program fail to start.
    QVERIFY(!desk.startProgram(fx->path(QStringLiteral("Veltrup")), {}, vbMinimizedFocus));
    QVERIFY(!desk.startProgram(fx->path(QStringLiteral("Update/ver.dat")), {}, vbNormalFocus));
  }

  void desktopPrintWithoutPrinter() {
    // Runs only where Qt finds no default printer.
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
    DesktopSeams desk;
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    QVERIFY(!desk.hasPrinter());
    QVERIFY(!desk.printImage(img, QStringLiteral("Label")));
  }

  // The save form asks before it names an existing file, unless the request turns the question
  // off; an existing file is then named at once.
  void desktopSaveFormOfAnExistingFile_data() {
    QTest::addColumn<bool>("confirmReplace");
    QTest::newRow("asks") << true;
    QTest::newRow("asks nothing") << false;
  }
  void desktopSaveFormOfAnExistingFile() {
    QFETCH(bool, confirmReplace);
    const QString existing = fx->path(QStringLiteral("Chosen.png"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = QStringLiteral("Add Photo");
    request.initDir = fx->dir();
    request.fileName = existing;
    request.confirmReplace = confirmReplace;
    // Empty until the timer has seen the dialog; it then holds whether the dialog asks before
    // replacing.
    std::optional<bool> asks;
    QTimer answer;
    // The timer polls every 10 ms until the file dialog is the modal widget, and acts on it once
    // only.
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, qApp, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || asks) return;
      asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      // Without the question the Save button names the file at once; with it, the test goes no further.
      if (confirmReplace) dialog->reject();
      else static_cast<QDialog*>(dialog)->accept();  // as its Save button does
    });
    answer.start();
    DesktopSeams desk;
    const QString chosen = desk.fileDialog(request);
    QVERIFY(asks.has_value());
    QCOMPARE(*asks, confirmReplace);
    // After a reject fileDialog returns an empty path; after an accept it returns the existing
    // file.
    QCOMPARE(chosen, confirmReplace ? QString() : existing);
  }

  // ---- focus, pictures, fonts, pointer ----

  void setFocusRaisesWhenTheControlCannotTakeIt_data() {
    QTest::addColumn<int>("why");
    QTest::newRow("hidden control") << 0;
    QTest::newRow("disabled control") << 1;
    QTest::newRow("hidden window") << 2;
    QTest::newRow("disabled frame") << 3;
    QTest::newRow("takes no focus") << 4;
  }
  // Builds a window, a frame and a control; why selects the one thing that stops the control
  // taking focus.
  void setFocusRaisesWhenTheControlCannotTakeIt() {
    QFETCH(int, why);
    QWidget window;
    auto* frame = new QWidget(&window);
    // A QLabel takes no focus by default, unlike a QLineEdit.
    QWidget* box = why == 4 ? static_cast<QWidget*>(new QLabel(frame)) : new QLineEdit(frame);
    // In the hidden-window row the window is never shown.
    if (why != 2) window.show();
    if (why == 0) box->hide();
    if (why == 1) box->setEnabled(false);
    if (why == 3) frame->setEnabled(false);
    try {
      SetFocus(box);
      QFAIL("SetFocus did not raise");
    } catch (const vb::Error& e) {
      // Each case raises error 5 with its standard description.
      QCOMPARE(e.Number(), 5L);
      QCOMPARE(e.Description(), QStringLiteral("Invalid procedure call or argument"));
    }
  }

  void setFocusOnAShownControl() {
    QWidget window;
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    window.show();
    SetFocus(b);
    // Focus moves to b, then back to a.
    QCOMPARE(window.focusWidget(), b);
    SetFocus(a);
    QCOMPARE(window.focusWidget(), a);
  }

  void loadPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<long>("error");
    // 0 means the load must succeed; 53 comes for a missing file and for a folder, 481 for a file
    // that is no picture.
    QTest::newRow("a picture") << "ZeltoDat/BitMaps/Default.jpg" << 0L;
    QTest::newRow("missing") << "ZeltoDat/BitMaps/Nothing.jpg" << 53L;
    QTest::newRow("no picture") << "Update/ver.dat" << 481L;
    QTest::newRow("a folder") << "ZeltoDat" << 53L;
  }
  void loadPicture() {
    QFETCH(QString, file);
    QFETCH(long, error);
    try {
      const QImage img = LoadPicture(fx->path(file));
      QCOMPARE(error, 0L);
      QVERIFY(!img.isNull());
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), error);
      QCOMPARE(e.Description(), error == 53 ? QStringLiteral("File not found") : QStringLiteral("Invalid picture"));
    }
    // An empty path gives a null picture without raising.
    QVERIFY(LoadPicture(QString()).isNull());
  }

  void fontSubstitution_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("family");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Tahoma") << "Tahoma" << "DejaVu Sans";
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
    QTest::newRow("Script") << "Script" << "Liberation Serif";
  }
  void fontSubstitution() {
    QFETCH(QString, original);
    QFETCH(QString, family);
    // Size 15.75 and bold pass through unchanged while the family is replaced.
    const QFont f = font(original, 15.75, true);
    QCOMPARE(QFontInfo(f).family(), family);
    QCOMPARE(f.pointSizeF(), 15.75);
    QVERIFY(f.bold());
    // A font named the original's way elsewhere finds the same stand-in.
    QCOMPARE(QFontInfo(QFont(original)).family(), family);
  }

  // The windows' twips were drawn for the original's control font.
  void aControlNamingNoFontHasTheOriginalsControlFont() {
    QLabel label(QStringLiteral("Caption"));
    // A label given no font gets Liberation Sans at 8.25 points, not bold.
    QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(label.font().pointSizeF(), 8.25);
    QVERIFY(!label.font().bold());
  }

  void mousePointerHoldsTheLastValue() {
    Screen::setMousePointer(vbHourglass);
    Screen::setMousePointer(vbHourglass);
    Screen::setMousePointer(vbDefault);
    // MousePointer reads back the last value set, and the fake logs every set, repeats included.
    QCOMPARE(Screen::MousePointer(), int(vbDefault));
    QCOMPARE(fake().mousePointerHistory(), (QList<int>{vbHourglass, vbHourglass, vbDefault}));
  }
};

ZB_TEST_CLASS(TestSeams)
#include "tst_seams.moc"

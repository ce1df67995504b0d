// The label window: both labels follow the text and the options; copies and files hold the
// whole label; a refused Code 128 text is reported instead of handed out.
#include "LabelTools.h"
#include "labels/window/frmBar.h"
#include "platform/Paths.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using labeltest::Size;

// Tests the frmBar label window through a ProgramTest fixture, whose fake platform stands in for
// message boxes, file dialogs, the clipboard, opened documents and the mouse pointer. Setting
// Text1 redraws both boxes: Picture1 with the Code 128 engine, through the shared
// bar128::BarcodeParams record, and Picture2 with Code 39. Expected images come from the labeltest
// helpers code128Label, windowRecord and code39Label. A test queues the fake's answers before the
// action that needs them, and tearDown fails it if any answer is left unused. Saving goes through
// the file dialog, writeLabelFile and the window's last-folder state.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// QColor built from a QRgb drops the alpha, so transparent white pixels also count as white.
bool allWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (QColor(image.pixel(x, y)) != Qt::white) return false;
  return true;
}

// This matches the Text1 length limit of 21 that loadSelectsMediumAndBold checks.
const QString kLong = QStringLiteral("ABCDEFGHIJ0123456789Z");  // 21 characters, the most

}  // namespace

class TestFrmBar : public zbtest::ProgramTest {
  Q_OBJECT

  forms::frmBar& win() { return frmBar(); }
  QString labels() const { return fx->path(paths::BarLabels); }
  void type(const QString& text, Size size = Size::Medium) {
    // The Size values are one more than the combo indices: Small is index 0.
    win().cboBarSize->setCurrentIndex(int(size) - 1);
    // The size is set first, so the redraw that setText causes already uses the chosen size.
    win().Text1->setText(text);
  }

 protected:
  void setUp() override { QVERIFY(QDir().mkpath(labels())); }
  void tearDown() override {
    // An answer left in the queue means a message box or dialog the test expected never opened.
    QCOMPARE(fake().pendingMsgBoxAnswers(), 0);
    QCOMPARE(fake().pendingFileAnswers(), 0);
  }

 private slots:
  void loadSelectsMediumAndBold() {
    win().Show();
    QCOMPARE(win().Caption(), QStringLiteral("    BarCode Label Generator"));
    QCOMPARE(win().cboBarSize->currentText(), QStringLiteral("Medium"));
    QCOMPARE(win().cboTextStyle->currentText(), QStringLiteral("Bold"));
    // Before any text, Picture1 is fixed at 615 by 79 and Picture2 is 96 high, and both are blank
    // white.
    QCOMPARE(win().Picture1->image().size(), QSize(615, 79));
    QCOMPARE(win().Picture2->image().height(), 96);
    QVERIFY(allWhite(win().Picture1->image()));
    QVERIFY(allWhite(win().Picture2->image()));
    QVERIFY(fx->fake().msgBoxes().isEmpty());
    QCOMPARE(win().Text1->maxLength(), 21);
  }

  void textAndSizeRedrawBothLabels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Size>("size");
    QTest::newRow("abc medium") << "abc" << Size::Medium;
    QTest::newRow("abc small") << "abc" << Size::Small;
    QTest::newRow("code large") << "AB-12/x" << Size::Large;
    QTest::newRow("long large") << kLong << Size::Large;
  }
  void textAndSizeRedrawBothLabels() {
    QFETCH(QString, text);
    QFETCH(Size, size);
    type(text, size);
    qint32 code = -1;
    // code128Label reports the engine's result through code; 0 means the text was accepted.
    const QImage want128 = labeltest::code128Label(labeltest::windowRecord(text, size), &code);
    QCOMPARE(code, 0);
    QCOMPARE(rgb(win().Picture1->image()), want128);
    QCOMPARE(rgb(win().Picture2->image()), rgb(labeltest::code39Label(text, size)));
    // The Picture1 widget keeps its fixed size whatever the label's width, while Picture2 is sized
    // to its image.
    QCOMPARE(win().Picture1->size(), QSize(615, 79));
    QCOMPARE(win().Picture2->size(), win().Picture2->image().size());
    // The window hands the text to the shared record as typed, lower case included.
    QCOMPARE(bar128::BarcodeParams.Data, text);

    // Clearing the text blanks both boxes again.
    win().Text1->clear();
    QVERIFY(allWhite(win().Picture1->image()));
    QVERIFY(allWhite(win().Picture2->image()));
  }

  // The record of each drawing, field by field, as the window's lists and boxes stand.
  void recordFollowsTheOptions_data() {
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<int>("styleIndex");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<bool>("below");
    QTest::addColumn<int>("moduleWidth");
    QTest::addColumn<int>("fontStyle");
    QTest::addColumn<int>("captionPos");
    // The size index plus one gives ModuleWidth, and the style index plus one gives FontStyle.
    // CaptionPos is 1 when "below" is checked and 2 otherwise, even with no caption.
    QTest::newRow("as opened") << 1 << 0 << true << true << 2 << 1 << 1;
    QTest::newRow("small, italic, above") << 0 << 1 << true << false << 1 << 2 << 2;
    QTest::newRow("large, underlined, no caption") << 2 << 3 << false << false << 3 << 4 << 2;
    QTest::newRow("medium, bold italic") << 1 << 2 << true << true << 2 << 3 << 1;
  }
  void recordFollowsTheOptions() {
    QFETCH(int, sizeIndex);
    QFETCH(int, styleIndex);
    QFETCH(bool, caption);
    QFETCH(bool, below);
    QFETCH(int, moduleWidth);
    QFETCH(int, fontStyle);
    QFETCH(int, captionPos);
    win().checkBarCaption->setChecked(caption);
    win().chkTextAlignment->setChecked(below);
    win().cboBarSize->setCurrentIndex(sizeIndex);
    win().cboTextStyle->setCurrentIndex(styleIndex);
    // The text is set last, so its redraw reads every option set above.
    win().Text1->setText(QStringLiteral("ab C-1"));
    const bar128::BarcodeRecord& r = bar128::BarcodeParams;
    QCOMPARE(r.Data, QStringLiteral("ab C-1"));
    QCOMPARE(r.Spare1, QString());
    QCOMPARE(r.Spare2, QString());
    // With the caption unchecked, the record's Caption is empty rather than the text.
    QCOMPARE(r.Caption, caption ? QStringLiteral("ab C-1") : QString());
    QCOMPARE(r.FontName, QStringLiteral("Courier New"));
    QCOMPARE(r.Symbology, 16);
    QCOMPARE(r.CaptionAlign, 1);
    QCOMPARE(r.CaptionPos, captionPos);
    QCOMPARE(r.FontSize, 10);
    QCOMPARE(r.FontStyle, fontStyle);
    QCOMPARE(r.BarHeight, 40);
    QCOMPARE(r.Left, 20);
    QCOMPARE(r.Top, 1);
    QCOMPARE(r.ModuleWidth, moduleWidth);
    QCOMPARE(r.CaptionGap, 4);
    QCOMPARE(r.Spare3, 1);
    QCOMPARE(r.Spare4, 1);
    QCOMPARE(r.Orientation, 0);
    QCOMPARE(r.BarColor, 0x000000);
    QCOMPARE(r.BackColor, 0xFFFFFF);
    QCOMPARE(r.TextColor, 0x0000FF);
    QCOMPARE(r.ShowCheckChar, 1);
    // The engine wrote the drawn size back into the window's record.
    QCOMPARE(r.OutWidth, int(bar128::symbolWidth(QStringLiteral("ab C-1"), 1, moduleWidth)));
  }

  void captionOptionsTakeEffectAtTheNextRedraw() {
    // Switching the caption off relabels the check box and hides and unchecks the alignment box,
    // but draws nothing until the next redraw.
    type(QStringLiteral("abc"));
    const QImage before = win().Picture1->image();
    win().checkBarCaption->setChecked(false);
    QCOMPARE(win().checkBarCaption->text(), QStringLiteral("No Caption"));
    QVERIFY(!win().chkTextAlignment->isChecked());
    QVERIFY(win().chkTextAlignment->isHidden());
    QCOMPARE(win().Picture1->image(), before);
    win().checkBarCaption->setChecked(true);
    QCOMPARE(win().checkBarCaption->text(), QStringLiteral("Show Text Caption"));
    QCOMPARE(win().chkTextAlignment->text(), QStringLiteral("Top Align Caption"));
    QVERIFY(!win().chkTextAlignment->isHidden());
    // Changing the style redraws. The expected record has a caption, is not below because
    // unchecking the caption cleared that box, and has font style 4.
    win().cboTextStyle->setCurrentIndex(3);  // "UnderLine"
    QCOMPARE(rgb(win().Picture1->image()),
             labeltest::code128Label(labeltest::windowRecord("abc", Size::Medium, true, false, 4)));
  }

  void saveWritesTheLabel_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("filter");  // the dialog's chosen file type
    // The filter entry picks the format: 1 is bitmap, 2 is GIF and 3 is transparent GIF. The
    // "offered name" row has no extension and is still written as a bitmap.
    QTest::newRow("128 bmp") << 1 << "label.bmp" << QByteArray("bmp") << 1;
    QTest::newRow("128 gif") << 1 << "label.gif" << QByteArray("gif") << 2;
    QTest::newRow("128 transparent gif") << 1 << "clear.gif" << QByteArray("gif") << 3;
    QTest::newRow("39 gif") << 2 << "label39.gif" << QByteArray("gif") << 2;
    QTest::newRow("39 offered name") << 2 << "Picture2" << QByteArray("bmp") << 1;
  }
  void saveWritesTheLabel() {
    QFETCH(int, box);
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(int, filter);
    type(QStringLiteral("Part-42"));
    // The shown image is captured before the save so that the written file can be compared with
    // it.
    const QImage shown = box == 1 ? win().Picture1->image() : win().Picture2->image();
    const QString path = labels() + QLatin1Char('/') + name;
    // The fake dialog will answer with this path and this filter entry.
    fx->fake().answerFileDialog(path, filter);
    (box == 1 ? win().mnuSaveImage1 : win().mnuSaveImage2)->trigger();

    QCOMPARE(fx->fake().fileDialogs().size(), 1);
    const platform::FileDialogRequest& req = fx->fake().fileDialogs().first();
    QCOMPARE(req.kind, platform::FileDialogRequest::Save);
    QVERIFY(req.confirmReplace);  // the label is written over the file chosen
    QCOMPARE(req.filter,
             QStringLiteral("Bitmaps (*.bmp)|*.bmp|Gif (*.gif)|*.gif|Transparent Gif (*.gif)|*.gif"));
    // The dialog always opens on the first filter entry; the second dialog below checks this
    // again.
    QCOMPARE(req.filterIndex, 1);
    QCOMPARE(req.initDir, labels());
    // The offered file name is the box's widget name.
    QCOMPARE(req.fileName, box == 1 ? QStringLiteral("Picture1") : QStringLiteral("Picture2"));

    const QImage written(path, format.constData());
    QVERIFY2(!written.isNull(), qPrintable(path));
    QCOMPARE(rgb(written), rgb(shown));
    // Only the transparent GIF entry gives the file an alpha channel.
    QCOMPARE(written.hasAlphaChannel(), filter == 3);
    // Only the chosen file ends up in the folder, with nothing left beside it.
    QCOMPARE(QDir(labels()).entryList(QDir::Files), QStringList{name});
    // The last folder is kept with a trailing slash and is used as initDir by the next dialog.
    QCOMPARE(win().m_strLastFolder, labels() + QLatin1Char('/'));
    // The pointer shows the hourglass during the save and is reset afterwards.
    QCOMPARE(fx->fake().mousePointerHistory(), (QList<int>{platform::vbHourglass, platform::vbDefault}));
    // ChkExecute is not ticked, so the saved file is not opened.
    QVERIFY(fx->fake().openedDocuments().isEmpty());

    // The next dialog, for either box, opens where the last file went.
    const QString other = fx->path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(other));
    // The save from Picture2 (dialog 1) moves the last folder. The cancelled Picture1 dialog
    // (dialog 2) must then open there, still on filter entry 1.
    fx->fake().answerFileDialog(other + QStringLiteral("/x.bmp"));
    win().mnuSaveImage2->trigger();
    fx->fake().answerFileDialog(QString());
    win().mnuSaveImage1->trigger();
    QCOMPARE(fx->fake().fileDialogs().at(2).initDir, other + QLatin1Char('/'));
    QCOMPARE(fx->fake().fileDialogs().at(2).filterIndex, 1);
  }

  void fileFormatsByFilterEntry_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("cornerAlpha");
    QTest::newRow("bitmap") << 1 << QByteArray("bmp") << 255;
    QTest::newRow("gif") << 2 << QByteArray("gif") << 255;
    QTest::newRow("transparent gif") << 3 << QByteArray("gif") << 0;
  }
  void fileFormatsByFilterEntry() {
    QFETCH(int, filter);
    QFETCH(QByteArray, format);
    QFETCH(int, cornerAlpha);
    const QImage label = labeltest::code39Label(QStringLiteral("AB1"), Size::Small);
    const QString path = labels() + QStringLiteral("/label");
    // writeLabelFile needs no dialog. The format comes from the filter entry, since "label" has no
    // extension.
    forms::frmBar::writeLabelFile(label, path, filter);
    const QImage written(path, format.constData());
    QVERIFY(!written.isNull());
    QCOMPARE(rgb(written), rgb(label));
    // The label's first module is white, so its corner pixel is clear only in the transparent GIF.
    QCOMPARE(qAlpha(written.pixel(0, 0)), cornerAlpha);
    QCOMPARE(QDir(labels()).entryList(QDir::Files), QStringList{QStringLiteral("label")});
  }

  void cancelledDialogWritesNothing() {
    type(QStringLiteral("abc"));
    // Even with execute ticked, a cancelled dialog writes nothing, opens nothing and shows no
    // message.
    win().ChkExecute->setChecked(true);
    fx->fake().answerFileDialog(QString());
    win().mnuSaveImage1->trigger();
    QVERIFY(QDir(labels()).entryList(QDir::Files).isEmpty());
    QVERIFY(win().m_strLastFolder.isEmpty());
    QVERIFY(fx->fake().openedDocuments().isEmpty());
    QVERIFY(fx->fake().msgBoxes().isEmpty());
    // The pointer is back to default after a cancel as well.
    QCOMPARE(fx->fake().mousePointerHistory().last(), int(platform::vbDefault));
  }

  void displayAfterSaveOnlyAfterSuccess_data() {
    QTest::addColumn<bool>("execute");
    QTest::addColumn<bool>("writable");
    QTest::newRow("ticked, saved") << true << true;
    QTest::newRow("ticked, save failed") << true << false;
    QTest::newRow("not ticked") << false << true;
  }
  void displayAfterSaveOnlyAfterSuccess() {
    QFETCH(bool, execute);
    QFETCH(bool, writable);
    type(QStringLiteral("abc"));
    win().ChkExecute->setChecked(execute);
    const QString path = writable ? labels() + QStringLiteral("/a.gif")
                                  : fx->path(QStringLiteral("missing/a.gif"));
    fx->fake().answerFileDialog(path);
    // One OK is queued for the error message the failed save shows.
    if (!writable) fx->fake().answerMsgBox(platform::vbOK);
    win().mnuSaveImage2->trigger();
    QCOMPARE(QFile::exists(path), writable);
    QCOMPARE(fx->fake().openedDocuments(), execute && writable ? QStringList{path} : QStringList{});
    if (!writable) {
      // Error 76 starts the prompt, and the rest is the error's description.
      QVERIFY2(fx->fake().prompts().first().startsWith(QStringLiteral("Error saving file: 76 - ")),
               qPrintable(fx->fake().prompts().first()));
      QCOMPARE(fx->fake().msgBoxes().first().buttons, int(platform::vbOKOnly));
      // The last folder follows the chosen path even when the save fails.
      QCOMPARE(win().m_strLastFolder, fx->path(QStringLiteral("missing/")));
    }
    QCOMPARE(fx->fake().mousePointerHistory().last(), int(platform::vbDefault));
  }

  void refusedCode128TextIsReportedNotHandedOut() {
    const QString message = QStringLiteral("Error(54548):Illegal character for this symbology specified.");
    // The OK is queued before setText, because the redraw that setText triggers shows the refusal.
    fx->fake().answerMsgBox(platform::vbOK);  // the redraw
    // é is not accepted by the Code 128 engine, so Picture1 stays blank.
    win().Text1->setText(QStringLiteral("caf\u00e9"));
    QCOMPARE(fx->fake().prompts(), QStringList{message});
    QCOMPARE(fx->fake().msgBoxes().first().title, QStringLiteral("ZeltoBilling"));
    QVERIFY(allWhite(win().Picture1->image()));
    // Picture2 is not blank, because Code 39 still draws its frames.
    QVERIFY(!allWhite(win().Picture2->image()));

    fx->fake().answerMsgBoxes({platform::vbOK, platform::vbOK});
    win().mnuCopyImage1->trigger();
    win().mnuSaveImage1->trigger();
    // Copy and save of Picture1 each repeat the message and do nothing else: nothing reaches the
    // clipboard and no dialog opens.
    QCOMPARE(fx->fake().prompts(), (QStringList{message, message, message}));
    QVERIFY(fx->fake().clipboardImages().isEmpty());
    QVERIFY(fx->fake().fileDialogs().isEmpty());

    // The Code 39 label is unaffected.
    const QString path = labels() + QStringLiteral("/39.bmp");
    fx->fake().answerFileDialog(path);
    win().mnuSaveImage2->trigger();
    win().mnuCopyImage2->trigger();
    QCOMPARE(rgb(QImage(path)), rgb(win().Picture2->image()));
    QCOMPARE(fx->fake().clipboardImages().size(), 1);
    QCOMPARE(fx->fake().clipboardImages().first(), win().Picture2->image());
    // Saving and copying the Code 39 label added no further prompt.
    QCOMPARE(fx->fake().prompts().size(), 3);

    // A good text again: the Code 128 label can be copied.
    win().Text1->setText(QStringLiteral("cafe"));
    win().mnuCopyImage1->trigger();
    QCOMPARE(fx->fake().clipboardImages().size(), 2);
  }

  void longLabelIsCopiedAndSavedWhole() {
    type(kLong, Size::Large);
    const qint64 drawn = bar128::symbolWidth(kLong, 1, 3);
    // The whole label is the drawn symbol plus a 20-pixel margin on each side, the record's Left,
    // and 79 rows.
    const QSize whole(int(2 * 20 + drawn), 79);
    // The label is wider than the widget, so saving and copying must not crop it to the widget.
    QVERIFY(whole.width() > 615);
    QCOMPARE(win().Picture1->size(), QSize(615, 79));
    const QString path = labels() + QStringLiteral("/long.bmp");
    fx->fake().answerFileDialog(path);
    win().mnuSaveImage1->trigger();
    win().mnuCopyImage1->trigger();
    const QImage written(path);
    QCOMPARE(written.size(), whole);
    QCOMPARE(fx->fake().clipboardImages().first().size(), whole);
    // Nothing is cut: the stop pattern's last bar lies inside the file.
    QCOMPARE(QColor(written.pixel(20 + int(drawn) - 1, 20)), QColor(Qt::black));
  }

  void rightClickMenuOnlyWithText() {
    win().Show();
    QVERIFY(QTest::qWaitForWindowExposed(win().window()));
    // With no text, a right click on Picture1 shows no menu.
    QTest::mouseClick(win().Picture1.get(), Qt::RightButton);
    QVERIFY(!win().mnucp->isVisible());
    win().Text1->setText(QStringLiteral("abc"));
    // A left click shows no menu, even with text.
    QTest::mouseClick(win().Picture1.get(), Qt::LeftButton);
    QVERIFY(!win().mnucp->isVisible());
    QTest::mouseClick(win().Picture2.get(), Qt::RightButton);
    // The menu appears after the click returns, so the test waits for it. Picture2 shows mnucp1,
    // not Picture1's mnucp.
    QTRY_VERIFY(win().mnucp1->isVisible());
    QVERIFY(!win().mnucp->isVisible());
    // The menu is closed so that it does not stay open after the test.
    win().mnucp1->close();
  }
};

ZB_TEST_CLASS(TestFrmBar)
#include "tst_frmbar.moc"

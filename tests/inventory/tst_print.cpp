// The "Bar Label" frame of the products window: attaching a picture, keeping it with "&Save Bar
// Code", the default picture, when a chosen picture is stored and when it is forgotten, and the
// print window, whose page is its own image without its button, and which says when it cannot print.
#include "inventory/frmParts.h"
#include "inventory/frmPrint.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "store/Database.h"
#include "support/Files.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture no two calls draw alike: stripes of the given colour on white.
QImage stripes(const QColor& colour, int width = 200, int height = 60) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  for (int x = 0; x < width; x += 6) p.fillRect(x, 0, 3, height, colour);
  return image;
}

// What a picture box of the given size shows of a picture: drawn from its top left, clipped.
QImage inBox(const QImage& picture, const QSize& box) {
  QImage out(box, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.drawImage(0, 0, picture);
  return out;
}

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestPrint : public zbtest::ProgramTest {
  Q_OBJECT
  store::Database db;  // the test's own connection (ProgramTest::database())
  QString red, blue;

  forms::frmParts& win() { return frmParts(); }
  QString picturePath(const QString& name, const QColor& colour) {
    const QString path = fx->path(paths::BarLabels + QLatin1Char('/') + name);
    QDir().mkpath(fx->path(paths::BarLabels));
    stripes(colour).save(path, "PNG");
    return path;
  }
  vb::Value stored(const char* column, int part) {
    return db.scalar(QStringLiteral("SELECT %1 FROM Parts WHERE PartID = ?").arg(QLatin1String(column)), {part});
  }
  QByteArray image(int part) {
    const vb::Value v = stored("PartImage", part);
    return v.isNull() ? QByteArray() : v.toBytes();
  }
  void click(int row) {
    platform::ListView* list = win().lvwParts.get();
    const QRect r = list->visualRect(list->indexOf(list->Item(row), 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  void chooseLabel(const QString& path) {
    fake().answerFileDialog(path);
    win().cmdAddLabel->click();
  }

 protected:
  void setUp() override {
    db = database();
    red = picturePath(QStringLiteral("red.png"), Qt::red);
    blue = picturePath(QStringLiteral("blue.png"), Qt::blue);
    zbtest::rows::addPart(db, {.id = 1, .name = "Valve", .description = "Brass valve", .price = zbtest::dollars(1),
                               .stock = 5, .code = "11", .fileName = red});
    zbtest::rows::addPart(db, {.id = 2, .name = "Pump", .description = "Water pump", .price = zbtest::dollars(2),
                               .stock = 3, .code = "22", .fileName = QString()});
  }
  void tearDown() override {
    QCOMPARE(fake().pendingMsgBoxAnswers(), 0);
    QCOMPARE(fake().pendingFileAnswers(), 0);
  }

 private slots:
  void addAndSaveBarCode() {
    win().Show();
    QCOMPARE(rgb(win().imgPhoto->image()), stripes(Qt::red));
    click(2);
    QVERIFY(win().imgPhoto->image().isNull());  // no picture: none shown
    win().cmdUpdate->click();
    win().Text2->setText(QStringLiteral("Typed, not kept"));
    chooseLabel(blue);
    const platform::FileDialogRequest& asked = fake().fileDialogs().last();
    QCOMPARE(asked.kind, platform::FileDialogRequest::Save);
    QCOMPARE(asked.title, QStringLiteral("Add Bar label"));
    QCOMPARE(asked.filter, QStringLiteral("Bitmap Files (*.bmp*)|*.BMP|Gif Files (*.gif)|*.GIF|Jpeg Files (*.jpg)|*.JPG|"
                                          "Windows Meta Files (*.wmf)|*.WMF|All Files (*.*)|*.*"));
    QCOMPARE(asked.filterIndex, 1);
    QVERIFY(!asked.confirmReplace);  // the picture is read, not written
    QCOMPARE(rgb(win().imgPhoto->image()), stripes(Qt::blue));
    QVERIFY(!win().cmdSave->isEnabled());
    QVERIFY(win().cmdCancel->isEnabled());
    QVERIFY(win().Text2->isEnabled());
    QCOMPARE(win().Text9->text(), blue);

    win().cmdSaveBar->click();
    QCOMPARE(stored("FileName", 2).toText(), blue);
    QCOMPARE(stored("PartName", 2).toText(), QStringLiteral("Pump"));
    QVERIFY(stored("PartImage", 2).isNull());  // the bytes go with the next save of the edit
    QVERIFY(!win().unsaved());
    QCOMPARE(win().mode(), QStringLiteral("EDIT"));
    QVERIFY(!win().cmdAddLabel->isEnabled());
    QVERIFY(win().cmdAdd->isEnabled());
    click(1);
    click(2);
    QCOMPARE(rgb(win().imgPhoto->image()), stripes(Qt::blue));
  }

  void cancelledDialogChangesNothing() {
    win().Show();
    win().cmdUpdate->click();
    chooseLabel(QString());
    QVERIFY(win().cmdSave->isEnabled());
    QVERIFY(win().chosenLabelPath().isEmpty());
    QCOMPARE(rgb(win().imgPhoto->image()), stripes(Qt::red));
    win().cmdSaveBar->click();  // nothing chosen: the stored path stays
    QCOMPARE(stored("FileName", 1).toText(), red);
  }

  void clearBarCodeStoresTheDefaultPicture() {
    win().Show();
    win().cmdUpdate->click();
    win().cmdClearBar->click();
    const QString picture = fx->path(paths::DefaultPicture);
    QCOMPARE(stored("FileName", 1).toText(), picture);
    QCOMPARE(image(1), zbtest::readFile(picture));
    QCOMPARE(win().imgPhoto->image(), platform::LoadPicture(picture));
    QVERIFY(!win().cmdSave->isEnabled());
    win().cmdCancel->click();
    QCOMPARE(stored("FileName", 1).toText(), picture);
  }

  // A part deleted since it was shown is said so and not made again: nothing is stored, no row
  // appears.
  void clearBarCodeOfAPartGoneAddsNoRow() {
    win().Show();
    win().cmdUpdate->click();
    db.execute(QStringLiteral("DELETE FROM Parts WHERE PartID = 1"));
    fake().answerMsgBox(platform::vbOK);
    win().cmdClearBar->click();
    QCOMPARE(fake().prompts().last(), QStringLiteral("No current record."));
    QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(PartID) FROM Parts")).toText(), QStringLiteral("2"));
    QVERIFY(image(2).isEmpty());
  }

  // The chosen picture goes with the part it was chosen for, at that part's next save, and is
  // forgotten once another part is shown or the choice is cancelled.
  void chosenPictureStoredOnlyWithItsPart_data() {
    QTest::addColumn<QString>("between");  // what happens after the choice was kept
    QTest::addColumn<bool>("stored");
    QTest::newRow("edit saved at once") << "" << true;
    QTest::newRow("another part shown") << "other" << false;
    QTest::newRow("choice cancelled") << "cancel" << false;
    QTest::newRow("search shows another") << "search" << false;
  }
  void chosenPictureStoredOnlyWithItsPart() {
    QFETCH(QString, between);
    QFETCH(bool, stored);
    win().Show();
    win().cmdUpdate->click();
    chooseLabel(blue);
    if (between == QStringLiteral("cancel")) {
      win().cmdCancel->click();
    } else {
      win().cmdSaveBar->click();
      if (between == QStringLiteral("other")) click(2);
      if (between == QStringLiteral("search")) {
        win().txtFind->setText(QStringLiteral("Pump"));
        QTest::keyClick(win().txtFind.get(), Qt::Key_Return);
      }
    }
    if (!between.isEmpty()) QVERIFY(win().chosenLabelPath().isEmpty());
    const int part = between == QStringLiteral("other") || between == QStringLiteral("search") ? 2 : 1;
    QCOMPARE(win().Text1->text(), QString::number(part));
    win().cmdUpdate->click();
    win().cmdSave->click();
    QCOMPARE(image(1), stored ? zbtest::readFile(blue) : QByteArray());
    QVERIFY(this->stored("PartImage", 2).isNull());
  }

  // Cancel leaves the browse state with the label buttons off, and no picture is written
  // outside the editing state, even by a handler reached without its button.
  void labelButtonsOnlyWhileEditing_data() {
    QTest::addColumn<QString>("before");  // what runs before the label handlers are tried
    QTest::newRow("edit, cancel") << "edit cancel";
    QTest::newRow("edit, add bar code, cancel") << "edit choose cancel";
    QTest::newRow("edit, clear bar code, cancel") << "edit clear cancel";
    QTest::newRow("save bar code") << "edit choose savebar";
    QTest::newRow("adding") << "add";
    QTest::newRow("browsing") << "";
  }
  void labelButtonsOnlyWhileEditing() {
    QFETCH(QString, before);
    win().Show();
    const QStringList steps = before.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
      if (step == QStringLiteral("edit")) win().cmdUpdate->click();
      if (step == QStringLiteral("choose")) chooseLabel(blue);
      if (step == QStringLiteral("clear")) win().cmdClearBar->click();
      if (step == QStringLiteral("savebar")) win().cmdSaveBar->click();
      if (step == QStringLiteral("cancel")) win().cmdCancel->click();
      if (step == QStringLiteral("add")) {
        fake().scriptRnd(0.5);
        win().cmdAdd->click();
      }
    }
    const bool adding = steps.contains(QStringLiteral("add"));
    for (QPushButton* b : {win().cmdAddLabel.get(), win().cmdSaveBar.get(), win().cmdClearBar.get()})
      QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
    const QString fileName = stored("FileName", 1).toText();
    const QByteArray bytes = image(1);
    const bool unsaved = win().unsaved();
    win().cmdClearBar_Click();
    win().cmdSaveBar_Click();
    win().cmdAddLabel_Click();  // asks no file dialog: none is scripted
    QCOMPARE(stored("FileName", 1).toText(), fileName);
    QCOMPARE(image(1), bytes);
    QCOMPARE(win().unsaved(), unsaved);
    QCOMPARE(win().Text2->isEnabled(), adding);
    QCOMPARE(win().cmdSave->isEnabled(), adding);
    QCOMPARE(win().cmdAdd->isEnabled(), !adding);
  }

  // A part without a picture shows none, also once a picture chosen for it was dropped with
  // Cancel, and "&Print Bar Code" prints nothing for it.
  void partWithoutAPictureShowsNone_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("moved to it") << "moved";
    QTest::newRow("a picture chosen, then Cancel") << "cancelled";
    QTest::newRow("a picture chosen, then Cancel, the stored file gone") << "cancelled, file gone";
  }
  void partWithoutAPictureShowsNone() {
    QFETCH(QString, way);
    if (way.endsWith(QLatin1String("file gone")))
      db.execute(QStringLiteral("UPDATE Parts SET FileName = ? WHERE PartID = 2"), {fx->path(QStringLiteral("gone.png"))});
    win().Show();
    QCOMPARE(rgb(win().imgPhoto->image()), stripes(Qt::red));
    click(2);
    if (way != QLatin1String("moved")) {
      win().cmdUpdate->click();
      chooseLabel(blue);
      QCOMPARE(rgb(win().imgPhoto->image()), stripes(Qt::blue));
      win().cmdCancel->click();
      QVERIFY(win().chosenLabelPath().isEmpty());
    }
    QVERIFY(win().imgPhoto->image().isNull());
    fake().answerMsgBox(platform::vbOK);
    win().cmdPrint->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("This product has no bar code label: nothing was printed.")});
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbExclamation));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Printing"));
    QVERIFY(!frmPrint().isLoaded());
    QVERIFY(fake().printJobs().isEmpty());
    // Back on a part with a picture, it shows and prints.
    click(1);
    QCOMPARE(rgb(win().imgPhoto->image()), stripes(Qt::red));
    win().cmdPrint->click();
    QVERIFY(frmPrint().Visible());
  }

  // A picture file that is gone shows no picture: the part shown before's label must not pass for
  // this part's, nor print as it.
  void missingPictureShowsNone() {
    db.execute(QStringLiteral("UPDATE Parts SET FileName = ? WHERE PartID = 2"), {fx->path(QStringLiteral("gone.png"))});
    win().Show();
    click(2);
    QVERIFY(win().imgPhoto->image().isNull());
    fake().answerMsgBox(platform::vbOK);
    win().cmdPrint->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("This product has no bar code label: nothing was printed.")});
    QVERIFY(fake().printJobs().isEmpty());
  }

  // The page is the print window's image: its picture is the products picture shown when it
  // opened, and its button is hidden.
  void printSendsTheWindowImageWithoutItsButton() {
    win().Show();
    win().cmdPrint->click();
    forms::frmPrint& print = frmPrint();
    QVERIFY(print.Visible());
    QCOMPARE(print.Caption(), QStringLiteral("Printing"));
    QCOMPARE(print.imgPhoto->size(), win().imgPhoto->size());
    const QRect button = print.cmdPrint->geometry();
    QVERIFY(print.cmdPrint->isVisible());
    click(2);  // the products window shows another part: the print window keeps its copy
    print.cmdPrint->click();
    QVERIFY(!print.cmdPrint->isVisible());
    QCOMPARE(fake().printJobs().size(), 1);
    const QImage page = rgb(fake().printJobs()[0].image);
    QCOMPARE(page.size(), print.window()->size());
    QCOMPARE(page.copy(print.imgPhoto->geometry()), inBox(stripes(Qt::red), print.imgPhoto->size()));
    const QRgb background = page.pixel(0, 0);
    for (int y = button.top(); y <= button.bottom(); ++y)
      for (int x = button.left(); x <= button.right(); ++x) QCOMPARE(page.pixel(x, y), background);

    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("label.pdf"));
    QVERIFY(zbtest::FakeSeams::writePdf(fake().printJobs()[0].image, pdf));
    QVERIFY(zbtest::readFile(pdf).startsWith("%PDF"));
  }

  // A print that cannot happen is said, and the button comes back for another try.
  void printThatCannotHappenSaysSo_data() {
    QTest::addColumn<bool>("printer");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("no printer") << false << "No printer is available: the bar code was not printed.";
    QTest::newRow("print fails") << true << "The bar code could not be printed.";
  }
  void printThatCannotHappenSaysSo() {
    QFETCH(bool, printer);
    QFETCH(QString, prompt);
    fake().setHasPrinter(printer);
    fake().setPrintResult(false);
    win().Show();
    win().cmdPrint->click();
    fake().answerMsgBox(platform::vbOK);
    frmPrint().cmdPrint->click();
    QCOMPARE(fake().msgBoxes().size(), 1);
    QCOMPARE(fake().msgBoxes()[0].prompt, prompt);
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbExclamation));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Printing"));
    QVERIFY(frmPrint().cmdPrint->isVisible());
    QVERIFY(frmPrint().Visible());
    QCOMPARE(fake().printJobs().size(), printer ? 1 : 0);
  }

  void printWindowShownAgainKeepsItsPicture() {
    win().Show();
    win().cmdPrint->click();
    frmPrint().cmdPrint->click();
    db.execute(QStringLiteral("UPDATE Parts SET FileName = ? WHERE PartID = 2"), {blue});
    click(2);
    win().cmdPrint->click();
    QVERIFY(!frmPrint().cmdPrint->isVisible());
    QCOMPARE(rgb(frmPrint().imgPhoto->image()), stripes(Qt::red));
    frmPrint().Unload();
    win().cmdPrint->click();
    QCOMPARE(rgb(frmPrint().imgPhoto->image()), stripes(Qt::blue));
    QVERIFY(frmPrint().cmdPrint->isVisible());
  }
};

ZB_TEST_CLASS(TestPrint)
#include "tst_print.moc"

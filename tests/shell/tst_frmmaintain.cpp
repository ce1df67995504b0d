// The maintenance window: its backup, restore and repair commands run through its buttons, and
// the navigation form's tree afterwards.
#include "platform/Paths.h"
#include "shell/MDIForm1.h"
#include "shell/frmDB.h"
#include "shell/frmMaintain.h"
#include "shell/frmTree.h"
#include "shell/modDatabase.h"
#include "shell/modMain.h"
#include "store/Backup.h"
#include "store/Database.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestFrmMaintain : public zbtest::ProgramTest {
  Q_OBJECT

  QString live() const { return fx->path(paths::Database); }
  QString backup() const { return fx->path(paths::Backup); }

  // A customer written through a connection of its own, as another program would.
  static qint64 addCustomer(const QString& file, const QString& name) {
    auto db = store::Database::open(file);
    const qint64 id = zbtest::rows::addCustomer(db, {.company = name});
    db.close();
    return id;
  }
  static QStringList customers(const QString& file) {
    auto db = store::Database::open(file);
    QStringList names;
    for (const auto& row : db.query(QStringLiteral("SELECT CompanyName FROM Customers ORDER BY CustomerID")).rows)
      names << row[0].toText();
    db.close();
    return names;
  }
  static QStringList treeTexts() {
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    QStringList texts;
    for (int i = 1; i <= tree->Count(); ++i) texts << tree->Node(i)->Text();
    return texts;
  }

  // The frame with the navigation form, then the maintenance window over it.
  void start() {
    MDIForm1().Show();  // activates the navigation form inside it
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
    frmMaintain().Show();
  }

 protected:
  void setUp() override {
    fx->fake().setClockStep(1000);  // the boxes' waits end at once
  }

 private slots:
  void windowHidesTheTreeWhileOpen() {
    start();
    auto& m = frmMaintain();
    QCOMPARE(m.Label1->text(), QStringLiteral("      Database Maintaince"));
    QCOMPARE(m.Frame1->title(), QStringLiteral("Maintaince"));
    QCOMPARE(m.cmdBckupData->text(), QStringLiteral("&Backup Database ( Advised )"));
    QVERIFY(m.Caption().trimmed().isEmpty());
    QVERIFY(m.Visible());
    QVERIFY(!frmTree().Visible());

    m.cmdCancel->click();
    QVERIFY(!m.isLoaded());
    QVERIFY(frmTree().Visible());
    QCOMPARE(fx->fake().sounds().size(), 1);  // the click sound
    QTRY_VERIFY(frmTree().TvwCustomer->hasFocus());
    QVERIFY(fx->fake().prompts().isEmpty());
  }

  // The whole heading shows in the font this machine has for it, over the strip with its
  // picture, and every control lies inside the window.
  void headingAndPictureShow() {
    start();
    auto& m = frmMaintain();
    QWidget* w = m.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    zbtest::keepGrab(w, QStringLiteral("frmMaintain"));
    QCOMPARE(m.Label1->font().pointSizeF(), 18.0);
    QVERIFY(m.Label1->font().bold());
    const int needed = m.Label1->fontMetrics().horizontalAdvance(m.Label1->text());
    QVERIFY2(needed <= m.Label1->contentsRect().width(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(m.Label1->contentsRect().width())));
    QVERIFY(m.Label1->fontMetrics().height() <= m.Label1->height());
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->metaObject()->className()));

    QVERIFY(!m.Picture1->pixmap().isNull());
    // The picture is drawn: inside its box most pixels differ from the strip around it.
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb strip = shot.pixel(m.Label2->geometry().center().x(), 1);
    const QRect box = m.Picture1->geometry();
    int drawn = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) drawn += shot.pixel(x, y) != strip;
    QVERIFY2(drawn > box.width() * box.height() / 4, qPrintable(QString::number(drawn)));
  }

  void backupKeepsTheWindowOpen_data() {
    QTest::addColumn<bool>("blocked");
    QTest::newRow("backup written") << false;
    QTest::newRow("a folder at the backup's name") << true;
  }
  void backupKeepsTheWindowOpen() {
    QFETCH(bool, blocked);
    addCustomer(live(), QStringLiteral("Acme"));
    if (blocked) {
      QVERIFY(QDir().mkpath(backup()));
      fx->fake().answerMsgBox(platform::vbOK);
    }
    start();
    frmMaintain().cmdBckupData->click();

    QCOMPARE(frmDB().m_strType, QStringLiteral("Backup"));
    QVERIFY(!frmDB().isLoaded() || !frmDB().Visible());
    if (blocked) {
      QCOMPARE(fx->fake().prompts(), QStringList{modDatabase::BackupErrorText});
      QVERIFY(QFileInfo(backup()).isDir());
    } else {
      QVERIFY(fx->fake().prompts().isEmpty());
      QCOMPARE(customers(backup()), QStringList{QStringLiteral("Acme")});
    }
    QVERIFY(frmMaintain().isLoaded());
    QVERIFY(frmMaintain().Visible());
    QVERIFY(!frmTree().Visible());
  }

  void restoreShowsTheBackupsRowsInTheTree() {
    store::backupDatabase(live(), backup());
    const qint64 id = addCustomer(backup(), QStringLiteral("Saved Ltd"));
    addCustomer(live(), QStringLiteral("Lost Inc"));
    start();
    QCOMPARE(treeTexts(), QStringList{QStringLiteral("Lost Inc")});

    fx->fake().answerMsgBox(platform::vbYes);
    frmMaintain().cmdRestoreDB->click();

    QCOMPARE(fx->fake().prompts().size(), 1);  // the question only
    QCOMPARE(customers(live()), QStringList{QStringLiteral("Saved Ltd")});
    // The window is back, the navigation form loaded behind it with the database open again.
    QVERIFY(frmMaintain().isLoaded());
    QVERIFY(frmMaintain().Visible());
    QVERIFY(frmTree().isLoaded());
    QVERIFY(!frmTree().Visible());
    QVERIFY(modMain::MainDB().isOpen());

    frmMaintain().cmdCancel->click();
    QVERIFY(frmTree().Visible());
    QCOMPARE(treeTexts(), QStringList{QStringLiteral("Saved Ltd")});
    QVERIFY(frmTree().TvwCustomer->NodeByKey(QStringLiteral("N1%1").arg(id)));
  }

  // The second restore of one maintenance session closes the windows the first brought back.
  void restoreTwiceInOneSession() {
    store::backupDatabase(live(), backup());
    addCustomer(backup(), QStringLiteral("Saved Ltd"));
    start();
    for (int round = 0; round < 2; ++round) {
      addCustomer(live(), QStringLiteral("Lost Inc"));
      fx->fake().answerMsgBox(platform::vbYes);
      frmMaintain().cmdRestoreDB->click();
      QCOMPARE(fx->fake().prompts().size(), round + 1);  // the question only, each time
      QCOMPARE(customers(live()), QStringList{QStringLiteral("Saved Ltd")});
      QVERIFY(frmMaintain().Visible());
    }
    frmMaintain().cmdCancel->click();
    QCOMPARE(treeTexts(), QStringList{QStringLiteral("Saved Ltd")});
  }

  // A damaged backup: the file stays as it was and the program goes on as after a restore.
  void failedRestoreKeepsTheFileAndComesBack() {
    QFile damaged(backup());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    addCustomer(live(), QStringLiteral("Kept Inc"));
    start();

    fx->fake().answerMsgBoxes({platform::vbYes, platform::vbOK});
    frmMaintain().cmdRestoreDB->click();

    QCOMPARE(fx->fake().prompts().size(), 2);  // the question, then the failure
    QVERIFY(fx->fake().prompts().last().contains(QStringLiteral("Restoring")));
    QCOMPARE(customers(live()), QStringList{QStringLiteral("Kept Inc")});
    QVERIFY(frmMaintain().Visible());
    QVERIFY(modMain::MainDB().isOpen());
    frmMaintain().cmdCancel->click();
    QVERIFY(frmTree().Visible());
    QCOMPARE(treeTexts(), QStringList{QStringLiteral("Kept Inc")});
  }

  void repairRebuildsTheTreeFromTheFile() {
    start();
    QCOMPARE(frmTree().TvwCustomer->Count(), 0);
    addCustomer(live(), QStringLiteral("Acme"));

    fx->fake().answerMsgBox(platform::vbOK);
    frmMaintain().cmdRepairDB->click();

    QCOMPARE(fx->fake().prompts(),
             QStringList{QStringLiteral("Num: M3 0\nNo errors was detected to be repaired.")});
    QVERIFY(!frmMaintain().isLoaded());  // closed with the other windows
    QVERIFY(modMain::MainDB().isOpen());
    QCOMPARE(treeTexts(), QStringList{QStringLiteral("Acme")});
    QVERIFY(MDIForm1().sbStatus->PanelText(2).contains(QStringLiteral("1 Customers")));
    QCOMPARE(customers(live()), QStringList{QStringLiteral("Acme")});
    QCOMPARE(frmTree().window()->window(), MDIForm1().window());  // back inside the frame
  }
};

ZB_TEST_CLASS(TestFrmMaintain)
#include "tst_frmmaintain.moc"

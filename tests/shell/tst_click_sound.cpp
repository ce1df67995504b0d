// The click sound with an empty sound box: the settings file is written once, then left alone.
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "support/Files.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// What a rewrite would change: the inode (a rename) and the change time.
struct Stamp {
  ino_t inode = 0;
  timespec changed{};
  bool operator==(const Stamp& o) const {
    return inode == o.inode && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

Stamp stampOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return {st.st_ino, st.st_ctim};
}

}  // namespace

class TestClickSound : public zbtest::ProgramTest {
  Q_OBJECT

 private slots:
  void orderClicksLeaveTheSettingsFileUntouched() {
    zbtest::rows::addCustomer(database(), {.id = 3, .company = "Acme"});
    for (int order : {7, 8}) zbtest::rows::addOrder(database(), {.id = order, .customer = 3});
    closeDatabase();
    MDIForm1().Show();
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
    frmTree().UpdateTree();

    // The user moves between the two orders with the keys, each move a node click.
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    tree->NodeByKey(QStringLiteral("N13"))->setExpanded(true);
    tree->setSelectedItem(tree->NodeByKey(QStringLiteral("ID7")));
    const QString ini = fx->path(paths::Settings);
    QTest::keyClick(tree, Qt::Key_Down);  // the first click stores the default sound's path
    QCOMPARE(tree->SelectedItem()->Key(), QStringLiteral("ID8"));
    QCOMPARE(platform::GetPrivateProfileString(QStringLiteral("SndPath"), QStringLiteral("Path"), {}, ini),
             fx->path(paths::StartSound));
    const QByteArray bytes = zbtest::readFile(ini);
    const Stamp before = stampOf(ini);
    QVERIFY(before.inode != 0);
    const qsizetype played = fake().sounds().size();

    for (int i = 0; i < 40; ++i) QTest::keyClick(tree, i % 2 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(tree->SelectedItem()->Key(), QStringLiteral("ID8"));

    QCOMPARE(fake().sounds().size(), played + 40);
    QVERIFY(stampOf(ini) == before);
    QCOMPARE(zbtest::readFile(ini), bytes);
  }
};

ZB_TEST_CLASS(TestClickSound)
#include "tst_click_sound.moc"

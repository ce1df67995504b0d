// The updater's window shows its whole text in this system's fonts, its controls side by side.
#include "support/Captions.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"
#include "updater/frmVeltrup.h"

#include <QTest>

class TestVeltrupCaptions : public zbtest::ProgramTest {
  Q_OBJECT

 private slots:
  void everyCaptionShowsWholeAndNoControlsOverlap() {
    frmVeltrup().Load();
    QWidget* top = frmVeltrup().window();
    top->show();
    const QStringList found = zbtest::cutCaptions(top) + zbtest::overlaps(top);
    if (!found.isEmpty()) QFAIL(qPrintable(found.join(QStringLiteral("\n   "))));
  }
};

ZB_TEST_CLASS(TestVeltrupCaptions)
#include "tst_veltrup_captions.moc"

// Every window at once: each caption it gives is shown whole in the fonts of this system, and no
// two of its visible controls side by side overlap.
#include "inventory/frmCategories.h"
#include "inventory/frmMsg.h"
#include "inventory/frmPartErr.h"
#include "inventory/frmPartProg.h"
#include "inventory/frmParts.h"
#include "inventory/frmPrint.h"
#include "inventory/frmRecieveStock.h"
#include "inventory/frmStockMsg.h"
#include "inventory/frmViewStock.h"
#include "labels/window/frmBar.h"
#include "orders/frmAddLabor.h"
#include "orders/frmAddPart.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmProgress.h"
#include "orders/frmViewPayments.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmCheck.h"
#include "payroll/frmEmpErr.h"
#include "payroll/frmEmpProg.h"
#include "payroll/frmEmployees.h"
#include "platform/Fonts.h"
#include "records/frmCoAddProg.h"
#include "records/frmCoMsg.h"
#include "records/frmCompanySetup.h"
#include "records/frmCusErr.h"
#include "records/frmCusMsg.h"
#include "records/frmCustProg.h"
#include "records/frmCustomers.h"
#include "records/frmVendors.h"
#include "shell/MDIForm1.h"
#include "shell/frmAbout.h"
#include "shell/frmBilling.h"
#include "shell/frmCheckUpdates.h"
#include "shell/frmClose.h"
#include "shell/frmDB.h"
#include "shell/frmDB2.h"
#include "shell/frmDB3.h"
#include "shell/frmHelp.h"
#include "shell/frmMaintain.h"
#include "shell/frmSplash.h"
#include "shell/frmSrchMsg.h"
#include "shell/frmTree.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <functional>

namespace {

struct Window {
  const char* name;
  std::function<platform::Form&()> form;
};

const std::vector<Window>& windows() {
  static const std::vector<Window> list = {
      {"MDIForm1", []() -> platform::Form& { return MDIForm1(); }},
      {"frmAbout", []() -> platform::Form& { return frmAbout(); }},
      {"frmAddLabor", []() -> platform::Form& { return frmAddLabor(); }},
      {"frmAddPart", []() -> platform::Form& { return frmAddPart(); }},
      {"frmBar", []() -> platform::Form& { return frmBar(); }},
      {"frmBilling", []() -> platform::Form& { return frmBilling(); }},
      {"frmCategories", []() -> platform::Form& { return frmCategories(); }},
      {"frmCheck", []() -> platform::Form& { return frmCheck(); }},
      {"frmCheckUpdates", []() -> platform::Form& { return frmCheckUpdates(); }},
      {"frmClose", []() -> platform::Form& { return frmClose(); }},
      {"frmCoAddProg", []() -> platform::Form& { return frmCoAddProg(); }},
      {"frmCoMsg", []() -> platform::Form& { return frmCoMsg(); }},
      {"frmCompanySetup", []() -> platform::Form& { return frmCompanySetup(); }},
      {"frmCusErr", []() -> platform::Form& { return frmCusErr(); }},
      {"frmCusMsg", []() -> platform::Form& { return frmCusMsg(); }},
      {"frmCustProg", []() -> platform::Form& { return frmCustProg(); }},
      {"frmCustomers", []() -> platform::Form& { return frmCustomers(); }},
      {"frmDB", []() -> platform::Form& { return frmDB(); }},
      {"frmDB2", []() -> platform::Form& { return frmDB2(); }},
      {"frmDB3", []() -> platform::Form& { return frmDB3(); }},
      {"frmEmpErr", []() -> platform::Form& { return frmEmpErr(); }},
      {"frmEmpProg", []() -> platform::Form& { return frmEmpProg(); }},
      {"frmEmployees", []() -> platform::Form& { return frmEmployees(); }},
      {"frmHelp", []() -> platform::Form& { return frmHelp(); }},
      {"frmMaintain", []() -> platform::Form& { return frmMaintain(); }},
      {"frmMsg", []() -> platform::Form& { return frmMsg(); }},
      {"frmPartErr", []() -> platform::Form& { return frmPartErr(); }},
      {"frmPartProg", []() -> platform::Form& { return frmPartProg(); }},
      {"frmParts", []() -> platform::Form& { return frmParts(); }},
      {"frmPaymentMethod", []() -> platform::Form& { return frmPaymentMethod(); }},
      {"frmPayments", []() -> platform::Form& { return frmPayments(); }},
      {"frmPrint", []() -> platform::Form& { return frmPrint(); }},
      {"frmProgress", []() -> platform::Form& { return frmProgress(); }},
      {"frmRecieveStock", []() -> platform::Form& { return frmRecieveStock(); }},
      {"frmSplash", []() -> platform::Form& { return frmSplash(); }},
      {"frmSrchMsg", []() -> platform::Form& { return frmSrchMsg(); }},
      {"frmStockMsg", []() -> platform::Form& { return frmStockMsg(); }},
      {"frmTree", []() -> platform::Form& { return frmTree(); }},
      {"frmVendors", []() -> platform::Form& { return frmVendors(); }},
      {"frmViewPayments", []() -> platform::Form& { return frmViewPayments(); }},
      {"frmViewStock", []() -> platform::Form& { return frmViewStock(); }},
      {"frmWorkorderLabor", []() -> platform::Form& { return frmWorkorderLabor(); }},
      {"frmWorkorderParts", []() -> platform::Form& { return frmWorkorderParts(); }},
      {"frmWorkorders", []() -> platform::Form& { return frmWorkorders(); }},
  };
  return list;
}

// Boxes filled at run time whose text may run past their end, as on the original's screens.
QList<QWidget*> showingData(const QString& window) {
  if (window == QLatin1String("frmCheck")) return {frmCheck().Text1.get()};  // the amount in words, asterisks after
  if (window == QLatin1String("frmCompanySetup"))  // the database and click-sound paths
    return {frmCompanySetup().Text9.get(), frmCompanySetup().Text10.get()};
  return {};
}

// A control whose parent is a compound widget (a list, a drop-down, a calendar, a menu, a tool
// bar) is that widget's own business, not a control of the window.
bool partOfCompound(const QWidget* w, const QWidget* top) {
  for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget()) {
    if (p->isWindow()) return true;
    if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QCalendarWidget*>(p) ||
        qobject_cast<const QTabBar*>(p) || qobject_cast<const QToolBar*>(p) ||
        qobject_cast<const QMenuBar*>(p) || qobject_cast<const QMenu*>(p) ||
        qobject_cast<const QStatusBar*>(p) || qobject_cast<const QLineEdit*>(p))
      return true;
  }
  return false;
}

// The caption a control gives, or an empty text for one that shows none.
QString captionOf(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->pixmap().isNull() ? l->text() : QString();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  return {};
}

QString describe(const QWidget* w) {
  return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
      .arg(QString::fromLatin1(w->metaObject()->className()), captionOf(w))
      .arg(w->x())
      .arg(w->y())
      .arg(w->width())
      .arg(w->height());
}

// The width a push button's caption needs in its style, without the style's least button width.
int buttonWidthFor(const QPushButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  if (b->autoDefault() || b->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  QSize contents = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
  if (!b->icon().isNull()) contents.rwidth() += b->iconSize().width() + 4;
  return b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, contents, b).width();
}

// A box's text shows whole when it fits between the box's frame and margins.
int lineEditWidthFor(const QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  const QRect inside = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
  const QMargins m = e->textMargins();
  const int frame = e->width() - inside.width();
  return e->fontMetrics().horizontalAdvance(e->text()) + frame + m.left() + m.right() + 2 * 2;  // 2: the box's own text margin
}

int widthFor(const QWidget* w) {
  if (auto* b = qobject_cast<const QPushButton*>(w)) return buttonWidthFor(b);
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return lineEditWidthFor(e);
  if (qobject_cast<const QGroupBox*>(w)) return w->minimumSizeHint().width();
  return w->sizeHint().width();
}

// What the control's caption cannot show, or an empty text when it shows whole.
QString cutCaption(const QWidget* w) {
  if (captionOf(w).trimmed().isEmpty()) return {};
  if (auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap()) {
    const int needed = l->heightForWidth(l->width());
    if (needed > l->height()) return describe(w) + QStringLiteral(": needs %1 high").arg(needed);
    return {};
  }
  const int needed = widthFor(w);
  if (needed > w->width()) return describe(w) + QStringLiteral(": needs %1 wide").arg(needed);
  return {};
}

bool captioned(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w);
}

QList<QWidget*> controlsOf(QWidget* top) {
  QList<QWidget*> out;
  for (QWidget* w : top->findChildren<QWidget*>())
    if (!partOfCompound(w, top)) out << w;
  return out;
}

bool inLayout(const QLayout* layout, const QWidget* w) {
  for (int i = 0; layout && i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == w || inLayout(item->layout(), w)) return true;
  }
  return false;
}

// A visible control, or a hidden caption in its place beside visible ones: a later command shows
// it there. A hidden control a layout holds has no place until it is shown; a hidden box holds
// data, not a caption.
bool placed(const QWidget* w, const QWidget* top) {
  if (w->isVisibleTo(top)) return true;
  if (qobject_cast<const QLineEdit*>(w)) return false;
  const QWidget* parent = w->parentWidget();
  return w->isHidden() && (parent == top || parent->isVisibleTo(top)) && !inLayout(parent->layout(), w);
}

QStringList cutCaptions(QWidget* top, const QList<QWidget*>& excluded) {
  QStringList cut;
  for (QWidget* w : controlsOf(top))
    if (placed(w, top) && captioned(w) && !excluded.contains(w))
      if (const QString c = cutCaption(w); !c.isEmpty()) cut << c;
  return cut;
}

// An empty label that holds a control wholly is a backdrop behind it (a strip, a check's face).
bool backdropOf(const QWidget* back, const QWidget* w) {
  auto* l = qobject_cast<const QLabel*>(back);
  return l && l->text().isEmpty() && l->pixmap().isNull() && back->geometry().contains(w->geometry());
}

QStringList overlaps(QWidget* top) {
  QStringList out;
  QList<QWidget*> parents{top};
  parents << controlsOf(top);
  for (QWidget* parent : parents) {
    if (!parent->isVisibleTo(top) && parent != top) continue;
    if (qobject_cast<QAbstractScrollArea*>(parent) || qobject_cast<QComboBox*>(parent) ||
        qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QTabBar*>(parent))
      continue;
    QList<QWidget*> siblings;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isWindow() && !w->isHidden()) siblings << w;
    for (qsizetype i = 0; i < siblings.size(); ++i)
      for (qsizetype j = i + 1; j < siblings.size(); ++j)
        if (siblings[i]->geometry().intersects(siblings[j]->geometry()) &&
            !backdropOf(siblings[i], siblings[j]) && !backdropOf(siblings[j], siblings[i]))
          out << describe(siblings[i]) + QStringLiteral(" and ") + describe(siblings[j]);
  }
  return out;
}

// Runs the check on the window as it opens, then once for every page of each of its tab strips.
QStringList onEveryPage(QWidget* top, const std::function<QStringList(QWidget*)>& check) {
  QStringList found = check(top);
  for (QTabWidget* tabs : top->findChildren<QTabWidget*>()) {
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      for (const QString& f : check(top)) found << QStringLiteral("[%1] ").arg(tabs->tabText(i)) + f;
    }
    tabs->setCurrentIndex(shown);
  }
  found.removeDuplicates();
  return found;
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
    const QStringList cut = onEveryPage(top, [&](QWidget* t) { return cutCaptions(t, excluded); });
    zbtest::keepGrab(top, windowName());
    if (!cut.isEmpty()) QFAIL(qPrintable(cut.join(QStringLiteral("\n   "))));
  }

  void noTwoControlsOverlap_data() { windowRows(); }
  void noTwoControlsOverlap() {
    const QStringList found = onEveryPage(shown(), overlaps);
    if (!found.isEmpty()) QFAIL(qPrintable(found.join(QStringLiteral("\n   "))));
  }
};

ZB_TEST_CLASS(TestCaptions)
#include "tst_captions.moc"

#include "support/Captions.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace zbtest {
namespace {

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

// An empty label that holds a control wholly is a backdrop behind it (a strip, a check's face).
bool backdropOf(const QWidget* back, const QWidget* w) {
  auto* l = qobject_cast<const QLabel*>(back);
  return l && l->text().isEmpty() && l->pixmap().isNull() && back->geometry().contains(w->geometry());
}

}  // namespace

QStringList cutCaptions(QWidget* top, const QList<QWidget*>& excluded) {
  QStringList cut;
  for (QWidget* w : controlsOf(top))
    if (placed(w, top) && captioned(w) && !excluded.contains(w))
      if (const QString c = cutCaption(w); !c.isEmpty()) cut << c;
  return cut;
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

}  // namespace zbtest

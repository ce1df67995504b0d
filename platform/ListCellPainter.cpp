#include "platform/ListCellPainter.h"

#include "platform/ListView.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <optional>

namespace platform {
namespace {

// A text the style would show on one line in the list's own font: no line breaks, which the
// delegate turns into lines, and no control characters, which eliding reads as separators.
bool oneLine(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029) return false;
  }
  return true;
}

// The text laid out on one line of the given width, as the style lays out a cell's text. The
// glyphs are kept for the drawing, which would otherwise shape the text again.
void layOut(QTextLayout& layout, const QStyleOptionViewItem& option, int width) {
  layout.setCacheEnabled(true);
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(option.direction);
  textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(width);
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
}

}  // namespace

ListCellPainter::ListCellPainter(ListView& list) : QStyledItemDelegate(&list), list_(list) {}

void ListCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const {
  // Rows are selected whole: the list frames its current row, not a cell of it.
  QStyleOptionViewItem option(given);
  option.state &= ~QStyle::State_HasFocus;
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  ListItem* item = list_.itemAt(index);
  const bool known = item && style->inherits("QFusionStyle") && !(option.state & QStyle::State_Editing) &&
                     !(option.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator)) &&
                     option.showDecorationSelected && option.decorationPosition == QStyleOptionViewItem::Left &&
                     option.direction == Qt::LeftToRight;
  if (!known) return QStyledItemDelegate::paint(painter, option, index);
  if (option.rect.isEmpty()) return;  // the style clips all of it away

  QStyleOptionViewItem opt(option);
  opt.index = index;
  opt.text = item->text(index.column());
  if (!oneLine(opt.text)) return QStyledItemDelegate::paint(painter, option, index);
  opt.features |= QStyleOptionViewItem::HasDisplay;
  opt.backgroundBrush = QBrush();
  opt.styleObject = nullptr;

  const QIcon::Mode iconMode = !(opt.state & QStyle::State_Enabled) ? QIcon::Disabled
                               : (opt.state & QStyle::State_Selected) ? QIcon::Selected
                                                                      : QIcon::Normal;
  const QIcon::State iconState = opt.state & QStyle::State_Open ? QIcon::On : QIcon::Off;
  QRect textRect = opt.rect;  // rows are selected whole: the text may take the whole cell
  QRect iconRect;
  if (index.column() == 0 && !item->SmallIcon().isNull()) {
    opt.icon = item->SmallIcon();
    opt.features |= QStyleOptionViewItem::HasDecoration;
    const QSize actual = opt.icon.actualSize(opt.decorationSize, iconMode, iconState);
    opt.decorationSize = opt.decorationSize.boundedTo(actual);
    iconRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget);
    textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
  }

  // The text as the style places it: inside the focus frame's margins, centred on the line's
  // height, elided only when wider than its room.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect room = textRect.adjusted(margin, 0, -margin, 0);
  QTextLayout layout(opt.text, opt.font);
  std::optional<QTextLayout> elided;
  QTextLayout* shown = &layout;
  QPointF at;
  if (!opt.text.isEmpty()) {
    layOut(layout, opt, room.width());
    const QRect lineRect =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, layout.boundingRect().size().toSize(), room);
    // A line taller than its cell is placed by rules of its own: left to the style.
    if (lineRect.top() < room.top() || lineRect.bottom() > room.bottom())
      return QStyledItemDelegate::paint(painter, option, index);
    at = QPointF(room.x(), lineRect.top());
    if (layout.lineAt(0).naturalTextWidth() > room.width()) {
      elided.emplace(QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, room.width()), opt.font);
      layOut(*elided, opt, room.width());
      shown = &*elided;
    }
  }

  // Clipped to the cell as the style clips it: a glyph may reach past its line's height, an icon
  // past a narrow column.
  painter->save();
  painter->setClipRect(opt.rect, Qt::IntersectClip);
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
  if (!iconRect.isNull()) opt.icon.paint(painter, iconRect, opt.decorationAlignment, iconMode, iconState);
  if (!opt.text.isEmpty()) {
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    shown->draw(painter, at);
  }
  painter->restore();
}

}  // namespace platform

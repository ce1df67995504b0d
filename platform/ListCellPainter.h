#pragma once
// Paints a ListView's cells as the style's item delegate paints them, pixel for pixel, for less:
// the delegate asks the model for every role and the style lays each cell's text out three
// times (to measure it, to elide it and to draw it); here a cell's text is read from its row
// and laid out once, and its rectangle is the cell's own, as it is for rows selected whole.
// A cell this does not know how to paint the same (one being edited, a text of more than one
// line or with control characters, a style other than Fusion) is left to the delegate. No cell
// is framed as the current one: the list frames its current row whole.
#include <QStyledItemDelegate>

namespace platform {

class ListView;

class ListCellPainter : public QStyledItemDelegate {
 public:
  explicit ListCellPainter(ListView& list);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ListView& list_;
};

}  // namespace platform

#pragma once
// The program's own progress bar: a thin widget over xpbar::render(). Every write of a drawn
// property repaints it at once, so a box that sets Value in a tight loop shows every step.
#include "controls/progressbar/ProgressRender.h"

#include <QImage>
#include <QVariantMap>
#include <QWidget>

class XP_ProgressBar : public QWidget {
  Q_OBJECT

 public:
  explicit XP_ProgressBar(QWidget* parent = nullptr);

  // Value maps Min..Max onto the shown percentage 0..100 (rounded, halves to even); a percentage
  // above 100 is cut to 100. With an empty range (Max = Min) a write is ignored.
  int Value() const;
  void setValue(int v);
  int Min() const { return min_; }
  void setMin(int v) { min_ = v; }
  int Max() const { return max_; }
  void setMax(int v) { max_ = v; }

  // A system colour is resolved when set; reading gives the plain RGB value.
  xpbar::OleColor Color() const { return props_.color; }
  void setColor(xpbar::OleColor c);
  int Scrolling() const { return props_.scrolling; }
  void setScrolling(int look);
  int Orientation() const { return props_.orientation; }
  void setOrientation(int o);
  bool ShowText() const { return props_.showText; }
  void setShowText(bool on);
  int BrushStyle() const { return props_.brushStyle; }
  void setBrushStyle(int style) { props_.brushStyle = style; }
  QImage Image() const { return props_.image; }
  void setImage(const QImage& picture);
  // The text's font is the widget's own (QWidget::setFont).
  QFont Font() const { return font(); }

  void DrawProgressBar();
  xpbar::Props props() const;
  QImage picture() const { return xpbar::render(props(), size()); }

  // The designed properties; a value equal to its default is left out. "Value" holds the
  // percentage. Reading a map without "BrushStyle" gives hatch style 4.
  QVariantMap WriteProperties() const;
  void ReadProperties(const QVariantMap& bag);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setPercentage(double pct);

  xpbar::Props props_;
  int min_ = 0;
  int max_ = 100;
};

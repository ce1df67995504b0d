#include "controls/progressbar/XP_ProgressBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <climits>

namespace {

// Defaults of the saved design data; note that a new control has hatch style 0, not 4, so a
// designed control always stores its hatch style.
constexpr int DefaultBrushStyle = 4;
constexpr int DefaultMax = 100;
constexpr int DefaultMin = 0;

int toInt(const QVariant& v, int fallback) {
  bool ok = false;
  const qlonglong n = v.toLongLong(&ok);
  return ok ? static_cast<int>(std::clamp<qlonglong>(n, INT_MIN, INT_MAX)) : fallback;
}

}  // namespace

XP_ProgressBar::XP_ProgressBar(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers every pixel
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

int XP_ProgressBar::Value() const {
  const double v = xpbar::roundHalfEven(min_ + props_.percentage * (double(max_) - min_) / 100);
  return static_cast<int>(std::clamp<double>(v, INT_MIN, INT_MAX));
}

void XP_ProgressBar::setValue(int v) {
  // An empty range has no share to show; the bar keeps what it showed rather than divide by 0.
  if (max_ == min_) return;
  setPercentage((double(v) - min_) * 100 / (double(max_) - min_));
  DrawProgressBar();
}

void XP_ProgressBar::setPercentage(double pct) {
  // Every write draws at once and the drawing cuts the percentage to 100, so it is cut here.
  const double p = std::clamp<double>(xpbar::roundHalfEven(pct), INT_MIN, 100);
  props_.percentage = static_cast<int>(p);
}

void XP_ProgressBar::setColor(xpbar::OleColor c) {
  props_.color = xpbar::translateColor(c);
  DrawProgressBar();
}

void XP_ProgressBar::setScrolling(int look) {
  props_.scrolling = look;
  DrawProgressBar();
}

void XP_ProgressBar::setOrientation(int o) {
  props_.orientation = o;
  DrawProgressBar();
}

void XP_ProgressBar::setShowText(bool on) {
  props_.showText = on;
  DrawProgressBar();
}

void XP_ProgressBar::setImage(const QImage& picture) {
  props_.image = picture;
  DrawProgressBar();
}

void XP_ProgressBar::DrawProgressBar() {
  if (isVisible()) repaint();
}

xpbar::Props XP_ProgressBar::props() const {
  xpbar::Props p = props_;
  p.font = font();
  return p;
}

void XP_ProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture());
}

QVariantMap XP_ProgressBar::WriteProperties() const {
  QVariantMap bag;
  bag.insert(QStringLiteral("Font"), font());
  if (props_.brushStyle != DefaultBrushStyle)
    bag.insert(QStringLiteral("BrushStyle"), props_.brushStyle);
  if (props_.color != xpbar::SysHighlight) bag.insert(QStringLiteral("Color"), props_.color);
  if (!props_.image.isNull()) bag.insert(QStringLiteral("Image"), props_.image);
  if (max_ != DefaultMax) bag.insert(QStringLiteral("Max"), max_);
  if (min_ != DefaultMin) bag.insert(QStringLiteral("Min"), min_);
  if (props_.orientation != 0) bag.insert(QStringLiteral("Orientation"), props_.orientation);
  if (props_.scrolling != 0) bag.insert(QStringLiteral("Scrolling"), props_.scrolling);
  if (props_.showText) bag.insert(QStringLiteral("ShowText"), true);
  if (props_.percentage != 0) bag.insert(QStringLiteral("Value"), props_.percentage);
  return bag;
}

void XP_ProgressBar::ReadProperties(const QVariantMap& bag) {
  const QVariant font = bag.value(QStringLiteral("Font"));
  if (font.metaType() == QMetaType::fromType<QFont>()) setFont(font.value<QFont>());
  props_.brushStyle = toInt(bag.value(QStringLiteral("BrushStyle")), DefaultBrushStyle);
  const QVariant colour = bag.value(QStringLiteral("Color"));
  bool ok = false;
  const qlonglong c = colour.toLongLong(&ok);
  setColor(ok ? static_cast<xpbar::OleColor>(c & 0xFFFFFFFF) : xpbar::SysHighlight);
  props_.image = bag.value(QStringLiteral("Image")).value<QImage>();
  setMax(toInt(bag.value(QStringLiteral("Max")), DefaultMax));
  setMin(toInt(bag.value(QStringLiteral("Min")), DefaultMin));
  setOrientation(toInt(bag.value(QStringLiteral("Orientation")), 0));
  setScrolling(toInt(bag.value(QStringLiteral("Scrolling")), 0));
  setShowText(bag.value(QStringLiteral("ShowText"), false).toBool());
  // Stored as the percentage, so it comes back unchanged whatever the range.
  setPercentage(toInt(bag.value(QStringLiteral("Value")), 0));
  DrawProgressBar();
}

/*
 * Stores an image, repaints when it changes, draws it on white, and signals each mouse press.
 */
#include "platform/LabelBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

void LabelBox::setImage(const QImage& image) {
  image_ = image;
  update();
}

void LabelBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, image_);
}

void LabelBox::mousePressEvent(QMouseEvent* event) {
  // The position is in screen coordinates, not the box's.
  emit mouseDown(event->button(), event->globalPosition().toPoint());
  QWidget::mousePressEvent(event);
}

}  // namespace platform

#pragma once
// A picture box that keeps its drawing: it shows its image from the top-left corner, cut at the
// box's own size, on white, and reports mouse presses.
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace platform {

class LabelBox : public QWidget {
  Q_OBJECT
 public:
  explicit LabelBox(QWidget* parent = nullptr) : QWidget(parent) {}
  const QImage& image() const { return image_; }
  void setImage(const QImage& image);

 signals:
  void mouseDown(Qt::MouseButton button, QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace platform

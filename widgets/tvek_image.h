#pragma once
// A picture control that also reports the pointer entering and leaving it.
// It paints its picture at (0,0) and nothing else, so that where it has no
// picture the window's background shows through.

#include <QImage>
#include <QWidget>

namespace stampora {

class TVekImage : public QWidget {
  Q_OBJECT

 public:
  explicit TVekImage(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return Shown; }

 signals:
  void OnMouseDown(Qt::MouseButton button, QPoint position);
  void OnMouseUp(Qt::MouseButton button, QPoint position);
  void OnMouseEnter();
  void OnMouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage Shown;
};

}  // namespace stampora

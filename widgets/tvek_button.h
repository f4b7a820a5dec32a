#pragma once
// A picture button with four faces side by side in one strip: normal, hover,
// pressed, disabled. With Ani on, entering and leaving fade between the
// normal and the hover face in 10 ms steps. Only the left button presses it.

#include <QImage>
#include <QWidget>

class QTimer;

namespace stampora {

class TVekButton : public QWidget {
  Q_OBJECT

 public:
  enum Cell { NormalCell = 0, HoverCell = 1, PressedCell = 2, DisabledCell = 3 };

  explicit TVekButton(QWidget* parent = nullptr);

  // Sizes the button to one cell and turns Ani on, unless the picture is empty.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return Strip; }
  // The same with a strip whose faces have see-through parts: each cell is
  // first laid over the part of the window's background under the button.
  void SetPictureOver(const QImage& strip, const QImage& background);

  // What the button shows now.
  const QImage& Face() const { return Shown; }
  int FadeLevel() const { return Level; }
  bool Fading() const { return FadingIn || FadingOut; }

  // One step of the fade; the fade timer calls it every 10 ms.
  void FadeTimerTick();

  bool Ani = false;

 signals:
  void OnClick();
  void OnMouseEnter();
  void OnMouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QImage CellImage(Cell cell) const;
  void Show(const QImage& face);
  void StartFade(bool in);
  void StopFade();
  void BlendTowardsHover();

  QImage Strip;
  QImage Shown;
  QImage NormalWork;  // the fade's two work bitmaps
  QImage HoverWork;
  QTimer* FadeTimer;
  int Level = 0;
  bool FadingIn = false;
  bool FadingOut = false;
};

}  // namespace stampora

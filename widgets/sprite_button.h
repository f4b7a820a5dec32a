#pragma once
// The sprite rule that turns a TVekImage into a button. The window's sprite
// is a grid of cells of the button's size: column 0 normal, column 1 hover,
// column 2 pressed; each row belongs to one button. Entering shows the hover
// cell, leaving the normal cell, pressing with any button but the right one
// the pressed cell; releasing with any button but the right one shows the
// hover cell and then runs the command.

#include <QImage>
#include <QObject>

#include <functional>

namespace stampora {

class TVekImage;

class SpriteButton : public QObject {
 public:
  enum Column { Normal = 0, Hover = 1, Pressed = 2 };

  // The button's size is the cell size, so set its geometry first. The
  // SpriteButton belongs to the image.
  SpriteButton(TVekImage& image, const QImage& sprite, int rowY, std::function<void()> command);

  TVekImage& Image() const { return Button; }
  QImage Cell(Column column) const;
  void Show(Column column);
  // Another sprite of the same layout, for a button that changes its role
  // (Run that becomes Stop).
  void SetSprite(const QImage& sprite) { Sprite = sprite; }

  // Paints the normal face into the window's background picture at the
  // button's place: until first entered, the button shows that picture.
  void PaintNormalFaceOn(QImage& background) const;

 private:
  void MouseDown(Qt::MouseButton button);
  void MouseUp(Qt::MouseButton button);

  TVekImage& Button;
  QImage Sprite;
  int RowY;
  std::function<void()> Command;
};

}  // namespace stampora

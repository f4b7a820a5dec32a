/*
 * Links a TVekImage's enter, leave, press and release signals to face changes. Each face is one
 * cell of the sprite, cut at the image's current size.
 */
#include "widgets/sprite_button.h"

#include <QPainter>

#include "widgets/tvek_image.h"

namespace stampora {

SpriteButton::SpriteButton(TVekImage& image, const QImage& sprite, int rowY, std::function<void()> command)
    : QObject(&image), Button(image), Sprite(sprite), RowY(rowY), Command(std::move(command)) {
  connect(&image, &TVekImage::OnMouseEnter, this, [this] { Show(Hover); });
  connect(&image, &TVekImage::OnMouseLeave, this, [this] { Show(Normal); });
  connect(&image, &TVekImage::OnMouseDown, this, [this](Qt::MouseButton button) { MouseDown(button); });
  connect(&image, &TVekImage::OnMouseUp, this, [this](Qt::MouseButton button) { MouseUp(button); });
}

QImage SpriteButton::Cell(Column column) const {
  const QSize size = Button.size();
  // A cell starts at column times the button's width. For a 75 × 29 button the hover cell is at x
  // 75, width 75, from y RowY.
  return Sprite.copy(column * size.width(), RowY, size.width(), size.height());
}

void SpriteButton::Show(Column column) { Button.SetPicture(Cell(column)); }

void SpriteButton::PaintNormalFaceOn(QImage& background) const {
  QPainter painter(&background);
  painter.drawImage(Button.pos(), Cell(Normal));
}

void SpriteButton::MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) Show(Pressed);
}

void SpriteButton::MouseUp(Qt::MouseButton button) {
  if (button == Qt::RightButton) return;
  Show(Hover);
  // An empty command is allowed; the face still changes.
  if (Command) Command();
}

}  // namespace stampora

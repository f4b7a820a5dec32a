/*
 * Builds a skinned window from a background TVekImage and the buttons added over it. Placed sprite
 * buttons are recorded in PlacedButtons. Picture buttons are recorded with their strips in
 * PictureButtons. PaintFaces bakes the placed buttons' normal faces into a copy of the background,
 * then lays each strip over that copy.
 */
#include "widgets/window_kit.h"

#include <QLabel>
#include <QWidget>

#include "widgets/background_drag.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"
#include "widgets/window_shape.h"

namespace stampora {
namespace {

void SetHint(QWidget& button, const QString& hint) {
  // An empty hint leaves the tool tip and accessible name untouched.
  if (hint.isEmpty()) return;
  button.setToolTip(hint);
  button.setAccessibleName(hint);
}

}  // namespace

WindowKit::WindowKit(QWidget& window, QSize size, const QImage& background, BackgroundPress press,
                     const char* backgroundName)
    : Window(window), BackgroundPicture(background), BackgroundImage(new TVekImage(&window)) {
  // The size is fixed first, because RoundCorners cuts the mask from the window's current size.
  window.setFixedSize(size);
  RoundCorners(window);
  BackgroundImage->setObjectName(backgroundName);
  BackgroundImage->setGeometry(QRect(QPoint(0, 0), size));
  BackgroundImage->SetPicture(background);
  if (press == BackgroundPress::Drags) new BackgroundDrag(*BackgroundImage);
}

SpriteButton& WindowKit::AddSpriteButton(const char* name, QRect place, const QImage& sprite, int rowY,
                                         std::function<void()> command, const QString& hint) {
  SpriteButton& button = AddFloatingSpriteButton(name, place.size(), sprite, rowY, std::move(command));
  button.Image().move(place.topLeft());
  SetHint(button.Image(), hint);
  // Only placed buttons are recorded, so floating ones never get a face baked into the background.
  PlacedButtons.push_back(&button);
  return button;
}

SpriteButton& WindowKit::AddFloatingSpriteButton(const char* name, QSize size, const QImage& sprite, int rowY,
                                                 std::function<void()> command) {
  auto* image = new TVekImage(&Window);
  image->setObjectName(name);
  image->resize(size);
  // The SpriteButton is parented to the image, so it is destroyed along with it.
  return *new SpriteButton(*image, sprite, rowY, std::move(command));
}

TVekButton* WindowKit::AddPictureButton(const char* name, QPoint place, const QImage& strip,
                                        std::function<void()> command) {
  auto* button = new TVekButton(&Window);
  button->setObjectName(name);
  button->move(place);
  // With the window as the context object, the connection ends when the window is destroyed.
  QObject::connect(button, &TVekButton::OnClick, &Window, std::move(command));
  PictureButtons.emplace_back(button, strip);
  return button;
}

TVekButton* WindowKit::AddCloseBox(const char* name, QPoint place, const QImage& strip) {
  return AddPictureButton(name, place, strip, [this] { Window.close(); });
}

QLabel* WindowKit::AddCaption(const char* name, const QString& text, QPoint at, const std::optional<QFont>& font) {
  auto* label = new QLabel(text, &Window);
  label->setObjectName(name);
  if (font) label->setFont(*font);
  label->setTextFormat(Qt::PlainText);
  // Presses fall through to whatever lies under the label, such as the dragging background.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->move(at);
  label->adjustSize();
  return label;
}

void WindowKit::PaintFaces() {
  // Working on a copy keeps BackgroundPicture bare, so a second call gives the same picture.
  QImage background = BackgroundPicture;
  for (const SpriteButton* button : PlacedButtons) button->PaintNormalFaceOn(background);
  BackgroundImage->SetPicture(background);
  // Strips are laid over the finished background, so their see-through parts show any sprite faces
  // beneath.
  for (const auto& [button, strip] : PictureButtons) button->SetPictureOver(strip, background);
}

}  // namespace stampora

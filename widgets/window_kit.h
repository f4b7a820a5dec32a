#pragma once
// WindowKit: the pieces every borderless skinned window is built from. A
// window keeps its kit for its lifetime and builds itself with it:
//
//   WindowKit kit(*this, {418, 478}, pictures.Background);
//   kit.AddSpriteButton("OK_button", {309, 420, 75, 29}, pictures.ButtonSprite, 145, [this] { close(); });
//   kit.AddCloseBox("VekButton2", {352, 2}, pictures.CloseButton);
//   kit.PaintFaces();  // once every button is in its place
//
// so that a change to how windows look or behave is made here, once.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace stampora {

class SpriteButton;
class TVekButton;
class TVekImage;

// The pictures of a skinned dialog: its background, the close box's strip of
// four see-through faces and the sprite of the dialog buttons (75 × 29 cells:
// OK at y 58, Cancel at 87, Yes to all at 174, No at 203; OK again at 145).
struct DialogPictures {
  QImage Background;
  QImage CloseButton;
  QImage ButtonSprite;
};

class WindowKit {
 public:
  enum class BackgroundPress { Drags, DoesNothing };

  // Fixes the window at the size, cuts its corners round (a 9 × 9 ellipse) and
  // lays the background picture over all of it as a TVekImage of that name.
  WindowKit(QWidget& window, QSize size, const QImage& background, BackgroundPress press = BackgroundPress::Drags,
            const char* backgroundName = "Image1");

  TVekImage& Background() const { return *BackgroundImage; }

  // A button whose faces are the cells of one row of a sprite (see
  // SpriteButton). PaintFaces paints its normal face on the background, so it
  // stays where it is placed. A hint becomes its tool tip and accessible name.
  SpriteButton& AddSpriteButton(const char* name, QRect place, const QImage& sprite, int rowY,
                                std::function<void()> command, const QString& hint = {});
  // The same for a button its window moves, hides and shows: it shows its own
  // faces and none is painted on the background.
  SpriteButton& AddFloatingSpriteButton(const char* name, QSize size, const QImage& sprite, int rowY,
                                        std::function<void()> command);
  // A button with its four faces in one strip, each laid over the background
  // under it (see TVekButton).
  TVekButton* AddPictureButton(const char* name, QPoint place, const QImage& strip, std::function<void()> command);
  // The close box: a picture button that closes the window.
  TVekButton* AddCloseBox(const char* name, QPoint place, const QImage& strip);
  // A caption of plain text in the font (the window's without one), sized to
  // it; presses go through to the background, which drags.
  QLabel* AddCaption(const char* name, const QString& text, QPoint at, const std::optional<QFont>& font = {});

  // Paints the normal faces of the sprite buttons on the background picture
  // and lays the picture buttons' faces over the result. Call it once, after
  // the last button is added.
  void PaintFaces();

 private:
  QWidget& Window;
  QImage BackgroundPicture;
  TVekImage* BackgroundImage;
  std::vector<SpriteButton*> PlacedButtons;
  std::vector<std::pair<TVekButton*, QImage>> PictureButtons;  // with their strips
};

}  // namespace stampora

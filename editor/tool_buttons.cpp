/*
 * Makes one picture button per tool kind in a row on the window and keeps their faces in step with
 * the pointer and the active tool. Each face is a Size cell of the sprite: its row is the kind,
 * its column normal, hover, pressed or selected. This object filters the buttons' events itself,
 * changes faces there, and hands presses and releases other than the right button to the two
 * callbacks given to the constructor.
 */
#include "editor/tool_buttons.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "widgets/tvek_image.h"

namespace stampora {
namespace {

constexpr int Top = 48;
constexpr int FirstLeft = 25;
constexpr int Gap = 4;

// Both tables are indexed by LayerKind, so their order must follow the enum's.
const char* const Names[LayerKindCount] = {"addtextbutton", "addimagebutton", "addframebutton",
                                           "cropbutton",    "resizebutton",   "renamebutton"};
const char* const Hints[LayerKindCount] = {"Text", "Image", "Frame", "Crop", "Resize", "Rename"};

}  // namespace

ToolButtons::ToolButtons(QWidget& window, const QImage& sprite, std::function<void(LayerKind)> pressed,
                         std::function<void(LayerKind)> released)
    : QObject(&window), Sprite(sprite), WhenPressed(std::move(pressed)), WhenReleased(std::move(released)) {
  for (int i = 0; i < LayerKindCount; ++i) {
    auto* button = new TVekImage(&window);
    button->setObjectName(Names[i]);
    button->setToolTip(Hints[i]);
    button->setAccessibleName(Hints[i]);
    // Buttons stand Size.width() + Gap = 95 apart: the one at index 2 starts at x 25 + 2 × 95 =
    // 215.
    button->setGeometry(QRect(QPoint(FirstLeft + i * (Size.width() + Gap), Top), Size));
    button->installEventFilter(this);
    Buttons[static_cast<std::size_t>(i)] = button;
  }
  ShowActive(Active);
}

void ToolButtons::Show(LayerKind kind, Column column) const {
  // For kind 2 in the Selected column the cell starts at x 3 × 91 = 273, y 2 × 31 = 62.
  const int row = static_cast<int>(kind) * Size.height();
  Button(kind).SetPicture(Sprite.copy(column * Size.width(), row, Size.width(), Size.height()));
}

void ToolButtons::ShowActive(LayerKind active) {
  Active = active;
  for (int i = 0; i < LayerKindCount; ++i) {
    const auto kind = static_cast<LayerKind>(i);
    Show(kind, kind == active ? Selected : Normal);
  }
}

LayerKind ToolButtons::KindOf(const QObject* button) const {
  for (int i = 0; i < LayerKindCount; ++i)
    if (Buttons[static_cast<std::size_t>(i)] == button) return static_cast<LayerKind>(i);
  // An object that is none of the buttons is treated as the active kind.
  return Active;
}

// The active tool's button keeps its selected face under the pointer.
bool ToolButtons::eventFilter(QObject* watched, QEvent* event) {
  const LayerKind kind = KindOf(watched);
  const bool active = kind == Active;
  switch (event->type()) {
    case QEvent::Enter:
      if (!active) Show(kind, Hover);
      return false;
    case QEvent::Leave:
      Show(kind, active ? Selected : Normal);
      return false;
    case QEvent::MouseButtonPress:
      // A right press is swallowed: no face changes and no callback.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
      // Every button, the active one too, loses its selected face on a press until ShowActive runs
      // again.
      for (int i = 0; i < LayerKindCount; ++i) Show(static_cast<LayerKind>(i), Normal);
      Show(kind, Pressed);
      WhenPressed(kind);
      // Returning true keeps the button itself from seeing the press.
      return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
      WhenReleased(kind);
      return true;
    default:
      return false;
  }
}

}  // namespace stampora

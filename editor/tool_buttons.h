#pragma once
// The six tool buttons (addtextbutton … renamebutton): picture buttons whose
// faces come from the tool sprite, the active tool's button showing its
// selected face. A press shows the pressed face and the others' normal ones;
// a release (not of the right button) asks for the tool.

#include <QImage>
#include <QObject>

#include <array>
#include <functional>

#include "engine/layers/layer.h"

class QWidget;

namespace stampora {

class TVekImage;

class ToolButtons : public QObject {
 public:
  static constexpr QSize Size{91, 31};

  // Places the buttons on the window. pressed and released get the tool's kind.
  ToolButtons(QWidget& window, const QImage& sprite, std::function<void(LayerKind)> pressed,
              std::function<void(LayerKind)> released);

  TVekImage& Button(LayerKind kind) const { return *Buttons[static_cast<std::size_t>(kind)]; }
  // The active tool's button shows its selected face, the others their normal one.
  void ShowActive(LayerKind active);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Column { Normal = 0, Hover = 1, Pressed = 2, Selected = 3 };
  void Show(LayerKind kind, Column column) const;
  LayerKind KindOf(const QObject* button) const;

  QImage Sprite;
  std::array<TVekImage*, LayerKindCount> Buttons{};
  LayerKind Active = LayerKind::Text;
  std::function<void(LayerKind)> WhenPressed;
  std::function<void(LayerKind)> WhenReleased;
};

}  // namespace stampora

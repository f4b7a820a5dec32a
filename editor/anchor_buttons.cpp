/*
 * Creates the nine anchor buttons on a panel, one for each anchor code. Each TVekImage takes its
 * object name and hint from Buttons[code] and its place from places[code]. A SpriteButton draws it
 * from the sprite at an offset derived from the code and reports that code as an Anchor when
 * pressed. The buttons come back in an array indexed by code.
 */
#include "editor/anchor_buttons.h"

#include "widgets/sprite_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

struct AnchorButton {
  const char* Name;
  const char* Hint;
};

// In the order of the anchor codes.
constexpr AnchorButton Buttons[AnchorCount] = {
    {"center_button", "Centre"},         {"up_button", "Top"},
    {"rightup_button", "Top right"},     {"right_button", "Right"},
    {"rightdown_button", "Bottom right"}, {"down_button", "Bottom"},
    {"leftdown_button", "Bottom left"},  {"left_button", "Left"},
    {"leftup_button", "Top left"},
};

}  // namespace

std::array<TVekImage*, AnchorCount> AddAnchorButtons(QWidget& panel, const QImage& sprite, const AnchorPlaces& places,
                                                      const std::function<void(Anchor)>& pressed) {
  std::array<TVekImage*, AnchorCount> buttons{};
  for (int code = 0; code < AnchorCount; ++code) {
    auto* button = new TVekImage(&panel);
    button->setObjectName(Buttons[code].Name);
    // Each button is a 14 × 14 square whose top-left corner is the caller's point for that code.
    button->setGeometry(QRect(places[code], QSize(AnchorButtonSize, AnchorButtonSize)));
    button->setToolTip(Buttons[code].Hint);
    button->setAccessibleName(Buttons[code].Hint);
    // The cast only holds while Buttons and the Anchor codes share one order with Center at 0.
    // Each lambda captures its own anchor. The sprite offset is code × 14, so Right (code 3)
    // starts at 42.
    const auto anchor = static_cast<Anchor>(code);
    (new SpriteButton(*button, sprite, code * AnchorButtonSize, [pressed, anchor] { pressed(anchor); }))
        ->Show(SpriteButton::Normal);
    buttons[code] = button;
  }
  return buttons;
}

}  // namespace stampora

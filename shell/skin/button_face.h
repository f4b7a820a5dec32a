#pragma once
// One face of a button: its kind of look, its icon and label, in one of the
// four states every button shows.

#include <QRect>
#include <QString>

#include <optional>

#include "shell/skin/glyph.h"

class QPainter;

namespace stampora::skin {

enum class FaceStyle {
  Tile,         // framed, icon over label: the main window's large buttons
  IconButton,   // framed, icon only: the small tool buttons
  Flat,         // no frame until hovered, icon beside label: help and web buttons
  Push,         // framed, label only: Cancel, No
  PushPrimary,  // filled with the accent: OK, Yes to all
  TitleClose,   // on the title band: turns red under the pointer
  TitleButton,  // on the title band: lightens under the pointer
  Link,         // a text link
  Hero,         // the large accent button that moves on to the editor
  Tool,         // framed, icon beside label: the editor's tool buttons
};

// Selected: the one button of a group that is in use (the editor's tool).
enum class FaceState { Normal, Hover, Pressed, Disabled, Selected };

struct Face {
  FaceStyle Style;
  QString Label;
  std::optional<Glyph> Icon;
};

void PaintFace(QPainter& painter, const QRect& cell, const Face& face, FaceState state);

}  // namespace stampora::skin

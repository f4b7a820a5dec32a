#pragma once
// The one look of every window: a dark blue title band, light grey bodies
// on which all buttons sit, white panels, one blue accent.

#include <QColor>
#include <QFont>
#include <QStringList>

namespace stampora::skin {

inline const QColor Ink(0x1e, 0x2a, 0x38);
inline const QColor MutedInk(0x5b, 0x6b, 0x7e);
inline const QColor FaintInk(0x9a, 0xa5, 0xb1);
inline const QColor Surface(0xf4, 0xf6, 0xf9);  // every button is drawn on it
inline const QColor Panel(0xff, 0xff, 0xff);
inline const QColor PanelHeader(0xec, 0xf1, 0xf7);
inline const QColor Line(0xc9, 0xd2, 0xdd);
inline const QColor TitleTop(0x1f, 0x55, 0x93);
inline const QColor TitleBottom(0x17, 0x40, 0x70);
inline const QColor TitleInk(0xff, 0xff, 0xff);
inline const QColor Accent(0x2f, 0x80, 0xed);
inline const QColor AccentHover(0x4b, 0x93, 0xf1);
inline const QColor AccentPressed(0x1f, 0x66, 0xc9);
inline const QColor HoverFill(0xe6, 0xf0, 0xfd);
inline const QColor PressedFill(0xcf, 0xe1, 0xfb);
inline const QColor DisabledFill(0xec, 0xef, 0xf3);
inline const QColor CloseHover(0xe5, 0x48, 0x4d);
inline const QColor ClosePressed(0xc2, 0x33, 0x38);

// Corner radius of every button face and panel.
inline constexpr double Radius = 5.0;

inline QFont SkinFont(int pixelSize, QFont::Weight weight = QFont::Normal) {
  QFont font;
  font.setFamilies({"Liberation Sans", "DejaVu Sans", "Sans Serif"});
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

}  // namespace stampora::skin

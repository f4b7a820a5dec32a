#pragma once
// The text settings dialog's field rules, without widgets: the size shortcut
// and the width and height with their caps and Lock Ratio, and which entry
// of this machine's font list a stored font takes.

#include <QString>
#include <QStringList>

namespace stampora {

inline constexpr int MaxFontWidth = 1000;
inline constexpr int MaxFontHeight = 2000;

struct FontSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const FontSize&, const FontSize&) = default;
};

// The size shortcut's text: n × 2n, 18 when it is not a number, n at most
// 1000. Shown: what the box shows afterwards (empty: the typed text stays).
struct SizeShortcut {
  FontSize Size;
  QString Shown;
};
SizeShortcut ReadSizeShortcut(const QString& text);

// A new width or height, capped; with Lock Ratio the other follows (height =
// 2 × width).
FontSize WithWidth(FontSize size, int width, bool lockRatio);
FontSize WithHeight(FontSize size, int height, bool lockRatio);

// The entry of the font list a design's font takes: its stored name, else
// the family standing in for it ("Arial" is whatever the font system puts in
// its place), else the stored index when it is one of the list, else -1.
int FontListIndex(const QStringList& families, const QString& name, int storedIndex, const QString& arialStandIn);

// The family the font system draws for "Arial" on this machine.
QString ArialStandIn();

}  // namespace stampora

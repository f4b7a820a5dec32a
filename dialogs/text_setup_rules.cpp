/*
 * Field rules for the text settings dialog, kept apart from its widgets: they read the size
 * shortcut, cap width and height and keep the 1:2 ratio under Lock Ratio, and choose an entry of
 * the font list.
 */
#include "dialogs/text_setup_rules.h"

#include <QFont>
#include <QFontInfo>

#include <algorithm>

namespace stampora {

SizeShortcut ReadSizeShortcut(const QString& text) {
  bool number = false;
  int n = text.trimmed().toInt(&number);
  // Text that is not a whole number, such as "abc" or an empty box, reads as 18, giving 18 × 36.
  if (!number) n = 18;
  QString shown;
  if (n > MaxFontWidth) {
    n = MaxFontWidth;
    shown = QString::number(n);
  }
  return {{n, 2 * n}, shown};
}

FontSize WithWidth(FontSize size, int width, bool lockRatio) {
  size.Width = std::min(width, MaxFontWidth);
  if (lockRatio) size.Height = 2 * size.Width;
  return size;
}

FontSize WithHeight(FontSize size, int height, bool lockRatio) {
  size.Height = std::min(height, MaxFontHeight);
  // The width comes from integer division: a locked height of 35 gives a width of 17.
  if (lockRatio) size.Width = size.Height / 2;
  return size;
}

int FontListIndex(const QStringList& families, const QString& name, int storedIndex, const QString& arialStandIn) {
  if (const int at = families.indexOf(name); at >= 0) return at;
  if (name.compare("Arial", Qt::CaseInsensitive) == 0)
    if (const int at = families.indexOf(arialStandIn); at >= 0) return at;
  // A stored index outside the list gives -1.
  if (storedIndex < 0 || storedIndex >= families.size()) return -1;
  return storedIndex;
}

QString ArialStandIn() { return QFontInfo(QFont("Arial")).family(); }

}  // namespace stampora

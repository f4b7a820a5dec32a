#pragma once
// The insertion menu of the text settings dialog: the per-photo tokens from
// the one table the renderer replaces them by, and the copyright symbols.

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace stampora {

inline const QString SymbolC = QString(QChar(0x00A9));
inline const QString SymbolR = QString(QChar(0x00AE));
inline const QString SymbolTM = QString(QChar(0x2122));

// Each item calls insert with the text it stands for.
QMenu* MakeTokenMenu(QWidget* parent, const std::function<void(const QString&)>& insert);

}  // namespace stampora

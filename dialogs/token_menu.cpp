#include "dialogs/token_menu.h"

#include <QMenu>

#include <map>

#include "engine/layers/text_tokens.h"

namespace stampora {
namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString FromView(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

void AddItem(QMenu& menu, const QString& caption, const QString& inserted,
             const std::function<void(const QString&)>& insert) {
  QAction* item = menu.addAction(caption);
  // The lambda holds its own copies of the callback and the text, so an item still works after
  // MakeTokenMenu returns. Using the menu as the context object ties the connection's lifetime to
  // the menu.
  QObject::connect(item, &QAction::triggered, &menu, [insert, inserted] { insert(inserted); });
}

}  // namespace

QMenu* MakeTokenMenu(QWidget* parent, const std::function<void(const QString&)>& insert) {
  auto* menu = new QMenu(parent);
  menu->setObjectName("PopupMenu1");
  std::map<std::string_view, QMenu*> groups;
  for (const TextToken& token : TextTokens) {
    QMenu* into = menu;
    if (!token.MenuGroup.empty()) {
      // operator[] adds a null entry for a group not seen before, so the next line creates its
      // submenu once and later tokens of that group reuse it. Submenus appear in table order of
      // first use, not in the map's name order.
      QMenu*& group = groups[token.MenuGroup];
      if (!group) group = menu->addMenu(FromView(token.MenuGroup));
      into = group;
    }
    AddItem(*into, FromView(token.MenuCaption), FromView(token.Code), insert);
  }
  QMenu* symbols = menu->addMenu("Copyright Symbols");
  AddItem(*symbols, "Symbol C", SymbolC, insert);
  AddItem(*symbols, "Symbol R", SymbolR, insert);
  AddItem(*symbols, "Symbol TM", SymbolTM, insert);
  return menu;
}

}  // namespace stampora

/*
 * Checks the menu that inserts tokens and symbols into text. Every token item must insert text
 * that SubstituteTokens turns into that token's value. The captions, their order and what each
 * item inserts must also match a list written out in the test. CollectItems flattens the sub-menus
 * into caption paths, in menu order, for both checks.
 */
#include "dialogs/token_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include "engine/layers/text_tokens.h"
#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

// Every item of the menu and its sub-menus, by its path of captions.
void CollectItems(QMenu& menu, const QString& path, std::vector<std::pair<QString, QAction*>>& items) {
  // Walks depth first, so items come out in the order the menu shows them, with group captions
  // joined by " > ".
  for (QAction* action : menu.actions()) {
    const QString caption = path.isEmpty() ? action->text() : path + " > " + action->text();
    if (action->menu()) CollectItems(*action->menu(), caption, items);
    else items.emplace_back(caption, action);
  }
}

TEST(TokenMenuTest, EveryItemInsertsWhatTheRenderReplaces) {
  QWidget owner;
  QString inserted;
  QMenu* menu = MakeTokenMenu(&owner, [&](const QString& text) { inserted = text; });
  std::vector<std::pair<QString, QAction*>> items;
  CollectItems(*menu, "", items);
  // The three symbols come on top of one item per token. The loop below takes the first items to
  // be the tokens, in the order of TextTokens.
  ASSERT_EQ(items.size(), TextTokens.size() + 3);

  TokenValues values;
  int n = 0;
  // Each token gets its own value, value A, value B and so on, so an item that inserts the wrong
  // token shows up as a wrong letter.
  for (const TextToken& token : TextTokens) values.*token.Value = u"value " + std::u16string(1, u'A' + n++);
  for (std::size_t i = 0; i < TextTokens.size(); ++i) {
    items[i].second->trigger();
    // The brackets check that only the inserted text is replaced and that what surrounds it stays.
    const auto replaced = SubstituteTokens({u"[" + inserted.toStdU16String() + u"]"}, values);
    EXPECT_EQ(replaced, std::vector<std::u16string>{u"[" + values.*TextTokens[i].Value + u"]"}) << items[i].first.toStdString();
  }
}

TEST(TokenMenuTest, TheItemsAreWhereTheUserLooksForThem) {
  QWidget owner;
  QString inserted;
  QMenu* menu = MakeTokenMenu(&owner, [&](const QString& text) { inserted = text; });
  std::vector<std::pair<QString, QAction*>> items;
  CollectItems(*menu, "", items);
  // Thirteen entries, so with the three symbols TextTokens holds ten.
  const std::pair<const char*, QString> expected[] = {
      {"File Name", "</%NAME*\\>"},
      {"File Size", "</%SIZE*\\>"},
      {"Date and Time > Current System DateTime", "</%STIME*\\>"},
      {"Date and Time > Last Modified DateTime", "</%PTIME*\\>"},
      {"Date and Time > Original DateTime", "</%OTIME*\\>"},
      {"Exif Info > Manufacturer of the Recording Equipment", "</%MRE*\\>"},
      {"Exif Info > Model Number of Digicam", "</%MND*\\>"},
      {"Exif Info > CopyRight", "</%CR*\\>"},
      {"Exif Info > SoftWare", "</%SW*\\>"},
      {"Exif Info > Artist", "</%A*\\>"},
      {"Copyright Symbols > Symbol C", QString(QChar(0x00A9))},
      {"Copyright Symbols > Symbol R", QString(QChar(0x00AE))},
      {"Copyright Symbols > Symbol TM", QString(QChar(0x2122))},
  };
  ASSERT_EQ(items.size(), std::size(expected));
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].first, expected[i].first);
    items[i].second->trigger();
    EXPECT_EQ(inserted, expected[i].second) << expected[i].first;
  }
}

}  // namespace
}  // namespace stampora

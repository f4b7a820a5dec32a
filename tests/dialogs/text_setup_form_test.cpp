// The text settings dialog driven headless through its widgets, with links
// that record what reaches the editor.
#include "dialogs/text_setup_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include "dialogs/text_setup_rules.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"

namespace stampora {
namespace {

// Keeps a text look and a font name as the editor's copy. ChangeLook applies each change to them,
// and every link records what reached it, so a test checks both the widgets and the look.
class TextSetupFormTest : public testing::Test {
 protected:
  TextSetupFormTest() {
    Look.FontWidth = 12;
    Look.FontHeight = 24;
    Look.AlignLeft = 1;
    // Fills the widgets from the starting look. This records nothing, so Afters is empty when each
    // test begins.
    Form.ShowLook(Look, FontName);
  }

  TextSetupLinks Links() {
    TextSetupLinks links;
    links.ChangeLook = [this](AfterChange after, const TextLookChange& change) {
      change(Look, FontName);
      Afters.push_back(after);
    };
    links.TextTyped = [this](const QString& text) { Typed.push_back(text); };
    links.After = [this](AfterChange after) { Afters.push_back(after); };
    // Picked stays empty unless a test sets it, and an empty answer must leave the colour as it
    // was.
    links.PickColour = [this](QWidget*, const QColor&) { return Picked; };
    return links;
  }

  // Sets the text, marks the line edit modified and emits editingFinished, as typing into the box
  // and leaving it would.
  void FinishShortcut(const QString& text) {
    Form.fontsizeBox->setCurrentText(text);
    Form.fontsizeBox->lineEdit()->setModified(true);
    emit Form.fontsizeBox->lineEdit()->editingFinished();
  }

  TextBlock Look;
  std::string FontName = "Arial";
  std::vector<AfterChange> Afters;
  std::vector<QString> Typed;
  std::optional<QColor> Picked;
  // Members start in declaration order, and Links() captures Look, FontName and the records, so
  // those must be built before the form is.
  Tadd_text_setup_form Form{TextSetupPicturesOf(test::TheSkin()), Links()};
};

TEST_F(TextSetupFormTest, IsAStayOnTopToolWindowOfItsSize) {
  EXPECT_EQ(Form.size(), Tadd_text_setup_form::FormSize);
  EXPECT_TRUE(Form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(Form.isModal());
  EXPECT_EQ(Form.font_list1->currentText(), ArialStandIn());
  for (QToolButton* button : {Form.SpeedButton8, Form.SpeedButton1, Form.SpeedButton2, Form.SpeedButton3})
    EXPECT_EQ(button->accessibleName(), "Add Symbol");
}

TEST_F(TextSetupFormTest, TheSizeShortcutWritesWidthAndHeightWithOneRefresh) {
  FinishShortcut("36");
  // Width and height both change, yet only one Refresh is asked for.
  EXPECT_EQ(Afters, std::vector{AfterChange::Refresh});
  EXPECT_EQ(Look.FontWidth, 36);
  EXPECT_EQ(Look.FontHeight, 72);
  EXPECT_EQ(Form.font_size2->value(), 72);

  Afters.clear();
  FinishShortcut("5000");
  // 5000 is cut to 1000, and the box is rewritten to show that. The height follows at twice the
  // width.
  EXPECT_EQ(Form.fontsizeBox->currentText(), "1000");
  EXPECT_EQ(Look.FontWidth, 1000);
  EXPECT_EQ(Look.FontHeight, 2000);
  EXPECT_EQ(Afters.size(), 1u);
}

TEST_F(TextSetupFormTest, HeightIsCappedAndLockRatioKeepsTwiceTheWidth) {
  Form.font_size2->setValue(2500);
  // 2500 is held at the height's cap of 2000, and without the lock the width stays 12.
  EXPECT_EQ(Form.font_size2->value(), 2000);
  EXPECT_EQ(Look.FontHeight, 2000);
  EXPECT_EQ(Look.FontWidth, 12);

  Look.LockRatio = 1;
  // LockRatio set on the look reaches the checkbox only through ShowLook.
  Form.ShowLook(Look, FontName);
  EXPECT_TRUE(Form.CheckBox1->isChecked());
  Form.font_size1->setValue(40);
  EXPECT_EQ(Form.font_size2->value(), 80);
  EXPECT_EQ(Look.FontHeight, 80);
}

TEST_F(TextSetupFormTest, ShowingALookChangesNothing) {
  Look.Bold = 1;
  Look.AlignRight = 1;
  Look.AlignLeft = 0;
  Look.Shadow = 1;
  Look.ShadowDistance = -3;
  Form.ShowLook(Look, "Gone Family");
  // Showing a look asks the editor for nothing, even with a font the list does not have.
  EXPECT_TRUE(Afters.empty());
  EXPECT_TRUE(Form.checkbox16->isChecked());
  EXPECT_TRUE(Form.SpeedButton7->isChecked());
  EXPECT_EQ(Form.edit2->value(), -3);
  // The shadow distance field is enabled because the shown look has a shadow.
  EXPECT_TRUE(Form.edit2->isEnabled());
}

TEST_F(TextSetupFormTest, CentredTextCentresTheMemoWithOnlyAVerticalScrollBar) {
  Form.SpeedButton6->click();
  EXPECT_EQ(Look.AlignCenter, 1);
  EXPECT_EQ(Look.AlignLeft, 0);
  EXPECT_EQ(Form.Memo2->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(Form.Memo2->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // With the text centred, only the vertical scroll bar remains, and it is kept always on.
  EXPECT_EQ(Form.Memo2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(Afters, std::vector{AfterChange::Refresh});
}

TEST_F(TextSetupFormTest, AMenuItemReplacesTheSelectedWord) {
  Form.Memo2->setPlainText("Taken on date here");
  Typed.clear();
  QTextCursor cursor = Form.Memo2->textCursor();
  // Characters 9 to 13 are "date", so the token takes their place.
  cursor.setPosition(9);
  cursor.setPosition(13, QTextCursor::KeepAnchor);
  Form.Memo2->setTextCursor(cursor);
  QAction* original = nullptr;
  // Items sit one menu level down, under their group.
  for (QAction* group : Form.PopupMenu1->actions())
    if (group->menu())
      for (QAction* item : group->menu()->actions())
        if (item->text() == "Original DateTime") original = item;
  ASSERT_NE(original, nullptr);
  original->trigger();
  EXPECT_EQ(Form.Memo2->toPlainText(), "Taken on </%OTIME*\\> here");
  ASSERT_FALSE(Typed.empty());
  EXPECT_EQ(Typed.back(), "Taken on </%OTIME*\\> here");
  // The cursor now stands after the token, so the symbol goes in right behind it, before " here".
  QTest::mouseClick(Form.SpeedButton3, Qt::LeftButton);
  EXPECT_EQ(Form.Memo2->toPlainText(), QString("Taken on </%OTIME*\\>") + QChar(0x2122) + " here");
}

TEST_F(TextSetupFormTest, AColourIsTakenOnlyWhenTheDialogIsConfirmed) {
  // With Picked empty, the click changes nothing and records nothing.
  Form.Shape12->click();
  EXPECT_TRUE(Afters.empty());
  Picked = QColor(200, 10, 20);
  Form.Shape12->click();
  EXPECT_EQ(Look.FontColor, MakeColour(200, 10, 20));
  // A colour change asks for Render, not Refresh.
  EXPECT_EQ(Afters, std::vector{AfterChange::Render});
}

TEST_F(TextSetupFormTest, ShadowEnablesItsFields) {
  // The starting look has no shadow, so its fields start disabled.
  EXPECT_FALSE(Form.edit2->isEnabled());
  Form.CheckBox14->click();
  EXPECT_EQ(Look.Shadow, 1);
  EXPECT_TRUE(Form.edit2->isEnabled());
  EXPECT_TRUE(Form.edit10->isEnabled());
  // A negative distance is accepted and reaches the look unchanged.
  Form.edit2->setValue(-3);
  EXPECT_EQ(Look.ShadowDistance, -3);
}

}  // namespace
}  // namespace stampora

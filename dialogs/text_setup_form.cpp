/*
 * Builds and runs the text settings dialog: the constructor lays out the memo, symbol buttons,
 * font and size fields, style toggles, alignment, shadow and background controls, and wires each
 * signal to a handler. ShowLook fills every widget from a text block with Showing set, so the
 * handlers those fills trigger return at once. Every user edit goes through Change, which applies
 * the same edit to the local Look copy and to the editor through ChangeLook, then restyles the
 * memo. The memo's text goes to the editor through TextTyped, guarded by MemoGuard, and comes back
 * through SetText.
 */
#include "dialogs/text_setup_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "dialogs/text_memo_style.h"
#include "dialogs/text_setup_rules.h"
#include "dialogs/token_menu.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// Only red, green and blue cross between the engine's Colour and QColor, in either direction.
QColor ColourOf(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

Colour ColourOf(const QColor& colour) { return MakeColour(colour.red(), colour.green(), colour.blue()); }

void Paint(QPushButton& swatch, Colour colour) {
  swatch.setStyleSheet(QString("QPushButton { background: %1; border: 1px solid #8a94a6; border-radius: 3px; }")
                           .arg(ColourOf(colour).name()));
}

// The default colour picker, installed by the constructor when the links bring none; it is kept on
// top so it is not hidden behind this stay-on-top dialog. Cancel gives nothing.
std::optional<QColor> AskDesktopForColour(QWidget* owner, const QColor& initial) {
  QColorDialog dialog(initial, owner);
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

// Entries of the editable size box; ReadSizeShortcut turns each n into a width of n and a height
// of 2n.
const QStringList SizeShortcuts{"2",  "4",  "8",  "9",  "10", "11",  "12",  "14",  "16",  "18", "20",
                                "22", "24", "28", "36", "48", "72", "96", "128", "160", "200"};

}  // namespace

// Tool, frameless and stay-on-top: the window kit draws the background and adds its own close box
// in place of a title bar.
Tadd_text_setup_form::Tadd_text_setup_form(const TextSetupPictures& pictures, TextSetupLinks links, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Links(std::move(links)),
      Kit(*this, FormSize, pictures.Background) {
  setObjectName("add_text_setup_form");
  setWindowTitle("Text settings");
  setModal(false);
  // From here on PickColour is never empty, so PickSwatchColour calls it without a check.
  if (!Links.PickColour) Links.PickColour = AskDesktopForColour;
  BuildText(pictures);
  BuildFont();
  BuildStyles(pictures);
  BuildShadowAndBackground();
  // OK closes first, then asks for a render through After; the look is already with the editor,
  // since each change went out as it was made.
  OK_button = &Kit.AddSpriteButton("OK_button", {272, 446, 75, 29}, pictures.ButtonSprite, 58, [this] {
                     close();
                     Follow(AfterChange::Render);
                   }).Image();
  VekButton1 = Kit.AddCloseBox("VekButton1", {FormSize.width() - 36, 4}, pictures.CloseButton);
  Kit.PaintFaces();
}

void Tadd_text_setup_form::BuildText(const TextSetupPictures& pictures) {
  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName("Memo2");
  Memo2->setGeometry(27, 44, 313, 80);
  Memo2->setFrameShape(QFrame::NoFrame);
  Memo2->setPlainText("Click to Input Text!");
  // Every change of the memo's text, typed or set, lands in Memo2Change, which decides whether to
  // pass it on.
  connect(Memo2, &QPlainTextEdit::textChanged, this, [this] { Memo2Change(); });

  SpeedButton8 = AddToggle("SpeedButton8", {27, 132, 28, 24}, "Add Symbol");
  SpeedButton8->setCheckable(false);
  SpeedButton8->setIcon(QPixmap::fromImage(pictures.AddSymbol));
  // Tokens chosen from the menu go in at the memo's cursor, as the symbols from the three buttons
  // below do.
  PopupMenu1 = MakeTokenMenu(this, [this](const QString& text) { Insert(text); });
  // The menu opens under the button's bottom-left corner, mapped to screen coordinates.
  connect(SpeedButton8, &QToolButton::clicked, this,
          [this] { PopupMenu1->popup(SpeedButton8->mapToGlobal(SpeedButton8->rect().bottomLeft())); });
  // The three symbol buttons sit 32 pixels apart from x 63: at 63, 95 and 127.
  QToolButton** buttons[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3};
  const char* names[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3"};
  const QString* symbols[] = {&SymbolC, &SymbolR, &SymbolTM};
  for (int i = 0; i < 3; ++i) {
    QToolButton* button = *buttons[i] = AddToggle(names[i], {63 + 32 * i, 132, 28, 24}, "Add Symbol");
    button->setCheckable(false);
    button->setText(*symbols[i]);
    // The lambda holds a pointer to the symbol string, so a click inserts whatever that string
    // holds at that moment.
    connect(button, &QToolButton::clicked, this, [this, symbol = symbols[i]] { Insert(*symbol); });
  }
}

void Tadd_text_setup_form::BuildFont() {
  AddLabel("Label1", "Font:", {27, 172});
  font_list1 = new QComboBox(this);
  font_list1->setObjectName("font_list1");
  font_list1->setGeometry(112, 168, 228, 24);
  // This machine's fonts, read once.
  Families = QFontDatabase::families();
  font_list1->addItems(Families);
  // activated fires only on a user's choice, not when ShowLook sets the current index, so showing
  // a look sends no font change.
  connect(font_list1, &QComboBox::activated, this, [this](int index) { FontChosen(index); });

  AddLabel("Label2", "Size:", {27, 206});
  fontsizeBox = new QComboBox(this);
  fontsizeBox->setObjectName("fontsizeBox");
  fontsizeBox->setGeometry(112, 202, 64, 24);
  // Editable so that any size can be typed, with NoInsert so that typed sizes do not pile up as
  // new entries.
  fontsizeBox->setEditable(true);
  fontsizeBox->setInsertPolicy(QComboBox::NoInsert);
  fontsizeBox->addItems(SizeShortcuts);
  fontsizeBox->setCurrentText("12");
  // A choice from the list is read back through currentText, the same path as a typed size.
  connect(fontsizeBox, &QComboBox::activated, this, [this] { SizeShortcutChosen(); });
  // isModified keeps the focus leaving an untouched field from applying the size again.
  connect(fontsizeBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (fontsizeBox->lineEdit()->isModified()) SizeShortcutChosen();
  });

  AddLabel("Label3", "Width:", {27, 240});
  // The boxes allow up to 10000, but SizeChanged caps the width at 1000 and the height at 2000 and
  // writes the capped value back.
  font_size1 = AddNumber("font_size1", {112, 236, 64, 24}, 0, 10000, 10);
  AddLabel("Label4", "Height:", {196, 240});
  font_size2 = AddNumber("font_size2", {276, 236, 64, 24}, 0, 10000, 10);
  // valueChanged also fires on setValue from code; SizeChanged and Change both return while
  // Showing is set, which keeps those writes local.
  connect(font_size1, &QSpinBox::valueChanged, this, [this] { SizeChanged(true); });
  connect(font_size2, &QSpinBox::valueChanged, this, [this] { SizeChanged(false); });

  AddLabel("Label5", "Row spacing:", {27, 274});
  LabeledEdit1 = AddNumber("LabeledEdit1", {112, 270, 64, 24}, 0, 10000, 10);
  connect(LabeledEdit1, &QSpinBox::valueChanged, this, [this](int spacing) {
    Change(AfterChange::Refresh, [spacing](TextBlock& look, std::string&) { look.RowSpacing = spacing; });
  });
  AddLabel("Label8", "Colour:", {196, 274});
  Shape12 = AddSwatch("Shape12", {276, 270, 64, 24}, "Text colour");
  connect(Shape12, &QPushButton::clicked, this, [this] { PickSwatchColour(*Shape12, &TextBlock::FontColor); });
  CheckBox1 = new QCheckBox("Lock Ratio.", this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(196, 206, 140, 20);
  CheckBox1->hide();  // set only by a loaded text layer
  // clicked, not toggled, so setChecked in ShowLook sends nothing.
  connect(CheckBox1, &QCheckBox::clicked, this, [this](bool locked) {
    Change(AfterChange::Nothing, [locked](TextBlock& look, std::string&) { look.LockRatio = locked; });
  });
}

void Tadd_text_setup_form::BuildStyles(const TextSetupPictures& pictures) {
  // Each style toggle is paired with the flag it writes through a pointer to a TextBlock member,
  // so one loop builds and wires all three.
  const std::pair<QToolButton**, Flag TextBlock::*> styles[] = {
      {&checkbox16, &TextBlock::Bold}, {&CheckBox9, &TextBlock::Italic}, {&CheckBox8, &TextBlock::Underline}};
  const char* names[] = {"checkbox16", "CheckBox9", "CheckBox8"};
  const char* hints[] = {"Bold", "Italic", "Underline"};
  const char* letters[] = {"B", "I", "U"};
  for (int i = 0; i < 3; ++i) {
    QToolButton* button = *styles[i].first = AddToggle(names[i], {27 + 32 * i, 310, 28, 24}, hints[i]);
    button->setText(letters[i]);
    QFont font = button->font();
    font.setBold(i == 0);
    font.setItalic(i == 1);
    font.setUnderline(i == 2);
    button->setFont(font);
    // The button's checked state after the click becomes the flag; a style change asks for a
    // render, not a refresh.
    connect(button, &QToolButton::clicked, this, [this, field = styles[i].second](bool down) {
      Change(AfterChange::Render, [field, down](TextBlock& look, std::string&) { look.*field = down; });
    });
  }
  CheckBox10 = AddToggle("CheckBox10", {123, 310, 28, 24}, "Vertical");
  CheckBox10->setText("V");
  connect(CheckBox10, &QToolButton::clicked, this, [this](bool down) {
    Change(AfterChange::Refresh, [down](TextBlock& look, std::string&) { look.Vertical = down; });
  });

  const std::pair<QToolButton**, const QImage*> alignments[] = {
      {&SpeedButton5, &pictures.AlignLeft}, {&SpeedButton6, &pictures.AlignCenter}, {&SpeedButton7, &pictures.AlignRight}};
  const char* alignNames[] = {"SpeedButton5", "SpeedButton6", "SpeedButton7"};
  const char* alignHints[] = {"Align left", "Align centre", "Align right"};
  for (int i = 0; i < 3; ++i) {
    QToolButton* button = *alignments[i].first = AddToggle(alignNames[i], {248 + 32 * i, 310, 28, 24}, alignHints[i]);
    button->setIcon(QPixmap::fromImage(*alignments[i].second));
    // Auto-exclusive within this parent: once one alignment is checked, clicking another unchecks
    // it, and a click cannot leave none checked.
    button->setAutoExclusive(true);
    connect(button, &QToolButton::clicked, this, [this] { AlignmentChosen(); });
  }
  // Left stays checked until ShowLook sets the shown look's alignment.
  SpeedButton5->setChecked(true);
}

void Tadd_text_setup_form::BuildShadowAndBackground() {
  CheckBox14 = new QCheckBox("Shadow", this);
  CheckBox14->setObjectName("CheckBox14");
  CheckBox14->setGeometry(27, 354, 80, 22);
  connect(CheckBox14, &QCheckBox::clicked, this, [this] { ShadowClicked(); });
  Shape43 = AddSwatch("Shape43", {112, 353, 40, 24}, "Shadow colour");
  connect(Shape43, &QPushButton::clicked, this, [this] { PickSwatchColour(*Shape43, &TextBlock::ShadowColor); });
  Label6 = AddLabel("Label6", "Distance:", {196, 358});
  edit2 = AddNumber("edit2", {276, 353, 64, 24}, -10000, 10000, 1);
  connect(edit2, &QSpinBox::valueChanged, this, [this](int distance) {
    Change(AfterChange::Refresh, [distance](TextBlock& look, std::string&) { look.ShadowDistance = distance; });
  });
  Label7 = AddLabel("Label7", "Softening:", {196, 390});
  edit10 = AddNumber("edit10", {276, 385, 64, 24}, 0, 256, 1);
  connect(edit10, &QSpinBox::valueChanged, this, [this](int softening) {
    Change(AfterChange::Render, [softening](TextBlock& look, std::string&) { look.ShadowSoftening = softening; });
  });

  CheckBox11 = new QCheckBox("Background", this);
  CheckBox11->setObjectName("CheckBox11");
  CheckBox11->setGeometry(27, 404, 100, 22);
  connect(CheckBox11, &QCheckBox::clicked, this, [this](bool on) {
    Change(AfterChange::Render, [on](TextBlock& look, std::string&) { look.Background = on; });
  });
  Shape13 = AddSwatch("Shape13", {112, 403, 40, 24}, "Background colour");
  connect(Shape13, &QPushButton::clicked, this,
          [this] { PickSwatchColour(*Shape13, &TextBlock::BackgroundColor); });
}

// Each box is parented to the dialog, which deletes it with itself.
QSpinBox* Tadd_text_setup_form::AddNumber(const char* name, QRect place, int low, int high, int step) {
  auto* box = new QSpinBox(this);
  box->setObjectName(name);
  box->setGeometry(place);
  box->setRange(low, high);
  box->setSingleStep(step);
  // A number is taken when it is finished (Enter, the focus leaving, an
  // arrow), not at every key on the way to it.
  box->setKeyboardTracking(false);
  return box;
}

// Toggles start checkable, and the symbol buttons switch that off; the hint serves as both tooltip
// and accessible name.
QToolButton* Tadd_text_setup_form::AddToggle(const char* name, QRect place, const QString& hint) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setCheckable(true);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  return button;
}

QPushButton* Tadd_text_setup_form::AddSwatch(const char* name, QRect place, const QString& hint) {
  auto* swatch = new QPushButton(this);
  swatch->setObjectName(name);
  swatch->setGeometry(place);
  swatch->setToolTip(hint);
  swatch->setAccessibleName(hint);
  return swatch;
}

// adjustSize fits the label to its text, since only a position is given.
QLabel* Tadd_text_setup_form::AddLabel(const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->move(at);
  label->adjustSize();
  return label;
}

// Look is replaced first, so any code reading it during the fill sees the new values; Showing
// stays set until the memo has been restyled.
void Tadd_text_setup_form::ShowLook(const TextBlock& look, const std::string& fontName) {
  Showing = true;
  Look = look;
  const int font = FontListIndex(Families, QString::fromStdString(fontName), look.FontIndex, ArialStandIn());
  font_list1->setCurrentIndex(font >= 0 ? font : 0);
  font_size1->setValue(look.FontWidth);
  font_size2->setValue(look.FontHeight);
  LabeledEdit1->setValue(look.RowSpacing);
  checkbox16->setChecked(look.Bold);
  CheckBox9->setChecked(look.Italic);
  CheckBox8->setChecked(look.Underline);
  CheckBox10->setChecked(look.Vertical);
  (look.AlignCenter ? SpeedButton6 : look.AlignRight ? SpeedButton7 : SpeedButton5)->setChecked(true);
  CheckBox14->setChecked(look.Shadow);
  edit2->setValue(look.ShadowDistance);
  edit10->setValue(look.ShadowSoftening);
  CheckBox11->setChecked(look.Background);
  CheckBox1->setChecked(look.LockRatio);
  Paint(*Shape12, look.FontColor);
  Paint(*Shape43, look.ShadowColor);
  Paint(*Shape13, look.BackgroundColor);
  // The shadow fields are set to follow the box here, since setChecked does not fire the box's
  // clicked handler.
  ShowEnabledShadow();
  StyleMemo(*Memo2, look, fontName, Links.DisplayTextSize);
  Showing = false;
}

void Tadd_text_setup_form::SetText(const QString& text) {
  // Only differing text is written, so identical text raises no textChanged and keeps the memo's
  // cursor where it is.
  if (Memo2->toPlainText() != text) Memo2->setPlainText(text);
}

void Tadd_text_setup_form::ShowBeside(const QWidget& editor) {
  // The dialog is placed only while hidden, so one the user has moved stays put. For an editor
  // whose right edge is at 1200 and top at 100, it goes to x 602, y 180.
  if (!isVisible()) move(editor.geometry().right() - FormSize.width() - 230, editor.geometry().top() + 80);
  show();
  raise();
  activateWindow();
}

void Tadd_text_setup_form::Change(AfterChange after, const TextLookChange& change) {
  // Nothing goes out while widgets are being filled or when no editor listens, and in those cases
  // the local Look is left unchanged too.
  if (Showing || !Links.ChangeLook) return;
  // Here the change gets a throwaway font name: the name reaches the editor through ChangeLook,
  // and the memo takes its family from the list.
  std::string unusedName;
  change(Look, unusedName);
  Links.ChangeLook(after, change);
  StyleMemo(*Memo2, Look, font_list1->currentText().toStdString(), Links.DisplayTextSize);
}

void Tadd_text_setup_form::Follow(AfterChange after) {
  if (Links.After) Links.After(after);
}

void Tadd_text_setup_form::Memo2Change() {
  // MemoGuard blocks echoes from the editor and is held during TextTyped, so a write back into
  // this memo does not come round again.
  if (Showing || MemoGuard || !Links.TextTyped) return;
  MemoGuard = true;
  Links.TextTyped(Memo2->toPlainText());
  // Typed text asks for a refresh, so the auto-fit check runs when it is on.
  Follow(AfterChange::Refresh);
  MemoGuard = false;
}

void Tadd_text_setup_form::FontChosen(int index) {
  // The entry's text becomes the font name, and its index is stored in the look alongside it.
  const std::string name = font_list1->itemText(index).toStdString();
  Change(AfterChange::Refresh, [name, index](TextBlock& look, std::string& fontName) {
    fontName = name;
    look.FontIndex = index;
  });
}

// The width and height are written without their own handlers, and the text
// refreshed once. A choice from the list and the box's Enter both come here:
// a size the text already has changes nothing.
void Tadd_text_setup_form::SizeShortcutChosen() {
  // For example, "abc" reads as 18 × 36 and the box text is left as typed; "1500" reads as 1000 ×
  // 2000 and the box shows 1000.
  const SizeShortcut shortcut = ReadSizeShortcut(fontsizeBox->currentText());
  if (!shortcut.Shown.isEmpty()) fontsizeBox->setCurrentText(shortcut.Shown);
  // A size equal to the look's current one stops here, before any field is written or the editor
  // is called.
  if (shortcut.Size == FontSize{Look.FontWidth, Look.FontHeight}) return;
  // Showing is raised only for the two setValue calls, so SizeChanged stays out and Change below
  // sends one refresh; the previous value is put back rather than cleared.
  const bool wasShowing = std::exchange(Showing, true);
  font_size1->setValue(shortcut.Size.Width);
  font_size2->setValue(shortcut.Size.Height);
  Showing = wasShowing;
  Change(AfterChange::Refresh, [size = shortcut.Size](TextBlock& look, std::string&) {
    look.FontWidth = size.Width;
    look.FontHeight = size.Height;
  });
}

// Reached from either spin box once a value is finished. With Lock Ratio, a width of 30 gives 30 ×
// 60, and a height of 2500 is capped to 2000 and gives 1000 × 2000.
void Tadd_text_setup_form::SizeChanged(bool width) {
  if (Showing) return;
  const FontSize before{Look.FontWidth, Look.FontHeight};
  const bool locked = CheckBox1->isChecked();
  const FontSize size = width ? WithWidth(before, font_size1->value(), locked)
                              : WithHeight(before, font_size2->value(), locked);
  // The capped and locked values are written back into the boxes while Showing keeps this handler
  // from running again for them.
  Showing = true;
  font_size1->setValue(size.Width);
  font_size2->setValue(size.Height);
  Showing = false;
  Change(AfterChange::Refresh, [size](TextBlock& look, std::string&) {
    look.FontWidth = size.Width;
    look.FontHeight = size.Height;
  });
}

void Tadd_text_setup_form::AlignmentChosen() {
  // Read after the click, when auto-exclusion has already unchecked the other two, so the look
  // takes the shown state of all three.
  const bool left = SpeedButton5->isChecked(), centre = SpeedButton6->isChecked(), right = SpeedButton7->isChecked();
  Change(AfterChange::Refresh, [=](TextBlock& look, std::string&) {
    look.AlignLeft = left;
    look.AlignCenter = centre;
    look.AlignRight = right;
  });
}

void Tadd_text_setup_form::ShadowClicked() {
  // The shadow fields are enabled or disabled from the box's state after the click, before the
  // change goes out.
  const bool on = CheckBox14->isChecked();
  ShowEnabledShadow();
  Change(AfterChange::Render, [on](TextBlock& look, std::string&) { look.Shadow = on; });
}

void Tadd_text_setup_form::ShowEnabledShadow() {
  for (QWidget* widget : std::initializer_list<QWidget*>{edit2, edit10, Label6, Label7})
    widget->setEnabled(CheckBox14->isChecked());
}

void Tadd_text_setup_form::PickSwatchColour(QPushButton& swatch, Colour TextBlock::*field) {
  // The picker opens on the look's current colour; a cancel or an invalid colour leaves the swatch
  // and the look as they are.
  const std::optional<QColor> chosen = Links.PickColour(this, ColourOf(Look.*field));
  if (!chosen || !chosen->isValid()) return;
  const Colour colour = ColourOf(*chosen);
  // The swatch is painted before Change, which may still send nothing if no editor listens.
  Paint(swatch, colour);
  Change(AfterChange::Render, [field, colour](TextBlock& look, std::string&) { look.*field = colour; });
}

void Tadd_text_setup_form::Insert(const QString& text) {
  // Inserting at the memo's cursor raises textChanged, so the new text reaches the editor through
  // Memo2Change; focus goes back to the memo so typing can carry on.
  Memo2->textCursor().insertText(text);
  Memo2->setFocus();
}

void Tadd_text_setup_form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is raised on every show, not only through ShowBeside.
  raise();
}

void Tadd_text_setup_form::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only the dialog becoming the active window counts; losing activation does nothing.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // The shared count is set to 2 each time the dialog becomes active; the editor reads it through
  // the same pointer.
  if (Links.IgnoreMouseDowns) *Links.IgnoreMouseDowns = 2;
  if (Links.Activated) Links.Activated();
}

void Tadd_text_setup_form::closeEvent(QCloseEvent* event) {
  // Closing clears the shared count, so no further press is swallowed once the dialog is gone.
  if (Links.IgnoreMouseDowns) *Links.IgnoreMouseDowns = 0;
  QDialog::closeEvent(event);
}

}  // namespace stampora

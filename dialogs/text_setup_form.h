#pragma once
// Tadd_text_setup_form, the text settings dialog: a stay-on-top tool window,
// not modal, in which the look of the watermark text is set (font, sizes,
// row spacing, colours, styles, alignment, shadow, background) and tokens and
// symbols are put into the text. Its memo mirrors the text panel's both ways.
// It holds no settings of its own: it shows the text's look, and every
// change goes to the editor through its links, which write it into the
// pending text and the current text layer and then draw again.

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

#include "dialogs/text_setup_pictures.h"
#include "engine/layers/layer_fields.h"
#include "widgets/window_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace stampora {

class TVekButton;
class TVekImage;

// What follows a change: nothing, a render, or a refresh (the auto-fit
// re-check when the text panel's auto-fit is on, a render otherwise).
enum class AfterChange { Nothing, Render, Refresh };
using TextLookChange = std::function<void(TextBlock& look, std::string& fontName)>;

struct TextSetupLinks {
  // One change of the text's look, into the pending text and the current
  // text layer, then what follows it.
  std::function<void(AfterChange, const TextLookChange&)> ChangeLook;
  // The dialog's memo changed: the editor's memo takes the text.
  std::function<void(const QString& text)> TextTyped;
  std::function<void(AfterChange)> After;
  // The colour dialog over every window; nothing when cancelled.
  std::function<std::optional<QColor>(QWidget* owner, const QColor& initial)> PickColour;
  // The editor's presses to swallow while the dialog is in front (shared with
  // the main window), and its display size for the memos.
  int* IgnoreMouseDowns = nullptr;
  int DisplayTextSize = 12;
  std::function<void()> Activated;
};

class Tadd_text_setup_form : public QDialog {
 public:
  static constexpr QSize FormSize{368, 488};

  Tadd_text_setup_form(const TextSetupPictures& pictures, TextSetupLinks links, QWidget* parent = nullptr);

  // The look and the text of the text being edited; no change goes out.
  void ShowLook(const TextBlock& look, const std::string& fontName);
  void SetText(const QString& text);
  // Shown beside the editor, in front of every window, not modal.
  void ShowBeside(const QWidget& editor);

  // Set while one memo writes the other, so that neither writes back.
  bool MemoGuard = false;

  QPlainTextEdit* Memo2;
  QComboBox* font_list1;
  QComboBox* fontsizeBox;
  QSpinBox* font_size1;
  QSpinBox* font_size2;
  QSpinBox* LabeledEdit1;
  QPushButton* Shape12;
  QToolButton* checkbox16;
  QToolButton* CheckBox9;
  QToolButton* CheckBox8;
  QToolButton* CheckBox10;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton6;
  QToolButton* SpeedButton7;
  QCheckBox* CheckBox14;
  QPushButton* Shape43;
  QLabel* Label6;
  QSpinBox* edit2;
  QLabel* Label7;
  QSpinBox* edit10;
  QCheckBox* CheckBox11;
  QPushButton* Shape13;
  QToolButton* SpeedButton8;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QCheckBox* CheckBox1;
  TVekImage* OK_button;
  TVekButton* VekButton1;
  QMenu* PopupMenu1;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildText(const TextSetupPictures& pictures);
  void BuildFont();
  void BuildStyles(const TextSetupPictures& pictures);
  void BuildShadowAndBackground();
  QSpinBox* AddNumber(const char* name, QRect place, int low, int high, int step);
  QToolButton* AddToggle(const char* name, QRect place, const QString& hint);
  QPushButton* AddSwatch(const char* name, QRect place, const QString& hint);
  QLabel* AddLabel(const char* name, const QString& text, QPoint at);

  void Change(AfterChange after, const TextLookChange& change);
  void Follow(AfterChange after);
  void Memo2Change();
  void FontChosen(int index);
  void SizeShortcutChosen();
  void SizeChanged(bool width);
  void AlignmentChosen();
  void ShadowClicked();
  void PickSwatchColour(QPushButton& swatch, Colour TextBlock::*field);
  void Insert(const QString& text);
  void ShowEnabledShadow();

  TextSetupLinks Links;
  WindowKit Kit;
  QStringList Families;
  TextBlock Look;  // as last shown or changed here
  bool Showing = false;  // the widgets are being filled: their handlers stay quiet
};

}  // namespace stampora

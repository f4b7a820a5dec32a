#pragma once
// TextPanel (Panel_TEXT): the text tool's panel. It holds the text, its
// opacity, rotation, single or tiled placement, position, the nine anchors
// and auto-fit, and opens the text settings dialog for the text's look. Its
// settings are the pending text (EditorModel::Pending.Text); every change
// goes into them and into the current text layer, then draws once.

#include <array>
#include <string>

#include "dialogs/text_setup_form.h"
#include "editor/editor_pictures.h"
#include "editor/tool_panel.h"
#include "engine/layers/text_layer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QSpinBox;

namespace stampora {

class TextPanel : public ToolPanel {
 public:
  TextPanel(EditorModel& model, const EditorPictures& pictures, QWidget& window);
  ~TextPanel() override;

  void RefreshWidgets() override;
  void EditorOpened() override;

  QPlainTextEdit* Memo2;
  TVekImage* textsetup_button;
  QSlider* text_alpha;
  QSpinBox* Edit3;
  QSlider* text_rotate;
  QSpinBox* edit4;
  QComboBox* can_tile;
  QSpinBox* TILE_VALUE;
  QSlider* text_space;
  QLineEdit* edit_x1;
  QLineEdit* edit_y1;
  std::array<TVekImage*, 9> AnchorButtons{};
  QCheckBox* CheckBox4;
  QLabel* Label9;
  TVekImage* OK_button;
  Tadd_text_setup_form* Dialog;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One change of the text, into the pending text and the current text
  // layer, then what follows it. Nothing while the widgets are being filled.
  using TextChange = std::function<void(std::vector<std::u16string>& lines, std::string& fontName, TextBlock& block)>;
  void Change(AfterChange after, const TextChange& change);
  void Follow(AfterChange after);
  void Draw();
  void ChangeLook(AfterChange after, const TextLookChange& change);

  void BuildText(const EditorPictures& pictures);
  void BuildSliders();
  void BuildPlacement(const EditorPictures& pictures);
  TextSetupLinks DialogLinks();

  void Memo2Change();
  void SliderMoved(QSlider& slider, QSpinBox& spin, int shown, int TextBlock::*field);
  void SpinChanged(QSlider& slider, int value);
  void TileChosen(int index);
  void PositionFinished(QLineEdit& edit, double TextBlock::*field);
  void ApplyAnchor(Anchor anchor);
  void AutoFitClicked();
  void SetAutoFit(bool on, TTextLayer::BlockSize ownSize, AfterChange after);
  void RecheckAutoFit();
  void OpenDialog();
  void ShowPosition();
  void ShowTileState();
  void StyleOwnMemo();
  bool Filling() const;

  bool Refreshing = false;
};

}  // namespace stampora

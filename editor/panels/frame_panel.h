#pragma once
// Panel_FRAME, the frame tool's panel: a texture band inside the picture's
// edge, a pattern laid over the picture and gradient outer lines, each with
// its check box and its group of controls. Its settings are the pending
// frame, which the renderer draws until OK makes the first frame layer; after
// that the controls write through into the current frame layer. The texture
// and pattern lists are read once, when the editor is first opened.

#include <QListWidget>

#include <functional>
#include <optional>
#include <vector>

#include "editor/panels/frame_panel_pictures.h"
#include "editor/tool_panel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace stampora {

class ColourSwatch;

// A drop list of 40 × 40 icons. It closes on a press anywhere in the program
// outside it and the widgets that open it (they toggle it themselves), when
// it loses the focus, or on a right-button release.
class FrameDropList : public QListWidget {
 public:
  FrameDropList(QWidget& panel, std::vector<QWidget*> openers);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool Holds(const QObject& receiver, QPoint screenPosition) const;

  std::vector<QWidget*> Openers;
  QObject* Presses;  // watches the program's presses while the list shows
};

class FramePanel : public ToolPanel {
 public:
  FramePanel(EditorModel& model, const QImage& background, const QImage& okSprite, QWidget& window);

  void Activated() override;
  void EditorOpened() override;
  void RefreshWidgets() override;

  // The frame panel's defaults, as the pending frame starts.
  static FrameBlock DefaultFrameBlock();

  // Asks for a colour, starting from the swatch's; nothing when cancelled.
  // Tests answer it.
  std::function<std::optional<Colour>(Colour current)> ChooseColour;

  const FramePictureList& Patterns() const { return PatternList; }
  const FramePictureList& Textures() const { return TextureList; }
  int SelectedPatternIndex() const { return SelectedPattern; }

  QCheckBox* radio_texture;
  QCheckBox* Radio_image;
  QCheckBox* Radio_color;
  TVekImage* Image_texture;
  QToolButton* SpeedButton3;
  ColourSwatch* Shape2;
  QComboBox* texture_combobox;
  QSpinBox* texture_size;
  QCheckBox* innerline;
  QSpinBox* texture_width;
  ColourSwatch* Shape1;
  QSpinBox* edit7;
  QSlider* frame_alpha;
  TVekImage* Image_PATTER;
  QToolButton* SpeedButton2;
  QLineEdit* LabeledEdit18;
  QLineEdit* LabeledEdit19;
  ColourSwatch* Shape48;
  QSpinBox* frame_alpha_edit;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton1;
  QLineEdit* LabeledEdit16;
  QLineEdit* LabeledEdit17;
  ColourSwatch* Shape46;
  ColourSwatch* Shape45;
  ColourSwatch* Shape44;
  FrameDropList* listbox1;
  FrameDropList* listbox2;
  TVekImage* OK_button2;

 private:
  void BuildTexture();
  void BuildPattern();
  void BuildOuterLine();
  QLabel* AddLabel(const char* name, const QString& text, QPoint at);
  QCheckBox* AddCheck(const char* name, const QString& text, QPoint at);
  QSpinBox* AddSpin(const char* name, QRect place, int low, int high, int step);
  QLineEdit* AddNumberEdit(const char* name, QRect place, int fallback, Int FrameBlock::*field);
  ColourSwatch* AddSwatch(const char* name, QRect place, Colour FrameBlock::*field);
  template <class Value>
  void Write(Value FrameBlock::*field, Value value);
  // One change to the pending frame and the current frame layer (their
  // blocks and picture paths), then one render.
  template <class Change>
  void ChangeFrame(Change change);

  void FillLists();
  void FillDropList(FrameDropList& list, const FramePictureList& pictures);
  void ToggleList(FrameDropList& shown, FrameDropList& other);
  void ChooseTexture(int index);
  void ChoosePattern(int index);
  void EnableGroups();
  void PrepareForRender(FrameSettings& frame);
  void ShowMessages();

  FramePictureList PatternList;
  FramePictureList TextureList;
  FramePreparation Preparation;
  int SelectedPattern = -1;
  bool MessagesQueued = false;
  std::vector<QWidget*> TextureGroup, PatternGroup, OuterLineGroup;
  QLabel* InnerLineWidthLabel = nullptr;
};

}  // namespace stampora

#pragma once
// The resize tool's panel (Panel_resize): the output size in pixels (with
// the photo's own size beside it and the size presets) or in percent of each
// photo (with Lock), and the resampling method. Resize layers follow the
// panel's live size, in the preview and in the run; a layer keeps its method
// and its constrain flag.

#include "editor/panels/resize_rules.h"
#include "editor/editor_pictures.h"
#include "editor/tool_panel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace stampora {

class ResizePanel : public ToolPanel {
 public:
  ResizePanel(EditorModel& model, const EditorPictures& pictures, QWidget& window);

  void RefreshWidgets() override;
  void EditorOpened() override { RefreshWidgets(); }
  void PhotoChanged() override { RefreshWidgets(); }

  QRadioButton* RadioButton4;  // "Pixel"
  QWidget* PixelGroup;
  QLineEdit* LabeledEdit7;  // the photo's own width and height
  QLineEdit* LabeledEdit8;
  QSpinBox* pic_width;
  QSpinBox* pic_height;
  QComboBox* bsSkinComboBox1;  // the size presets
  QRadioButton* RadioButton5;  // "Percentage"
  QWidget* PercentGroup;
  QSpinBox* bsSkinSpinEdit1;  // width and height in percent
  QSpinBox* bsSkinSpinEdit2;
  QCheckBox* CheckBox3;  // "Lock"
  TVekImage* Image6;     // the chain, linked
  TVekImage* Image7;     // its open link, hidden while locked
  QComboBox* ComboBox1;  // the resampling method
  QCheckBox* CheckBox5;  // the hidden constrain flag a loaded layer sets
  TVekImage* reset_button1;
  TVekImage* ok_button4;

 private:
  QSpinBox* AddSizeField(QWidget& group, const char* name, const char* label, QPoint at, int low, int high);
  QLineEdit* AddShownSize(QWidget& group, const char* name, const char* label, QPoint at);

  void PixelWidthChanged(int width);
  void PixelHeightChanged(int height);
  void PresetChosen(int index);
  void PercentChanged();
  void ModeChosen();
  void FilterChosen(int index);
  void Reset();
  void DesignOpened();
  void Ok();

  // The size into the current resize layer's record, the widgets from the
  // settings, one render.
  void Changed();
  void StoreInCurrentLayer();
  double PhotoRatio() const;
  bool Quiet() const;

  bool Refreshing = false;
};

}  // namespace stampora

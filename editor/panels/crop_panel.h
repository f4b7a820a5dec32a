#pragma once
// The crop tool's panel (Panel_crop): the rectangle every output photo is
// cut to, as percentages of the photo or in its own pixels, with the linked
// edges of Constrain Proportion, the size text, Reset and OK. The rectangle
// is the pending crop of the model, which the preview draws and the pointer
// drags; the panel shows it and follows the drags.

#include <optional>

#include "editor/panels/crop_rules.h"
#include "editor/tool_panel.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace stampora {

class CropPanel : public ToolPanel {
 public:
  CropPanel(EditorModel& model, const QImage& background, const QImage& buttonSprite, QWidget& window);

  // After a layer is loaded; the ratio is the loaded rectangle's.
  void RefreshWidgets() override;
  // The tool's opening checks: pixel edges left at 0 or beyond the photo
  // come inside it.
  void Activated() override;
  // Without a crop layer the editor starts from Reset.
  void EditorOpened() override;

  QRadioButton* RadioButton13;  // "Crop Mode: Percentage"
  QRadioButton* RadioButton14;  // "Crop Mode: Pixel"
  QWidget* Panel3;
  QWidget* Panel2;
  QDoubleSpinBox* LabeledEdit6;  // percentages: left, top, right, bottom
  QDoubleSpinBox* LabeledEdit4;
  QDoubleSpinBox* LabeledEdit3;
  QDoubleSpinBox* LabeledEdit2;
  QSpinBox* LabeledEdit12;  // pixels: left, top, right, bottom
  QSpinBox* LabeledEdit13;
  QSpinBox* LabeledEdit14;
  QSpinBox* LabeledEdit15;
  QCheckBox* CheckBox25;  // "Constrain Proportion:"
  QLineEdit* Edit9;       // the size text
  TVekImage* RESET_button;
  TVekImage* ok_button3;

 private:
  QWidget* AddGroup(const char* name, int top);
  QDoubleSpinBox* AddPercentField(QWidget& group, const char* name, const char* label, QPoint at, CropEdge edge);
  QSpinBox* AddPixelField(QWidget& group, const char* name, const char* label, QPoint at, CropEdge edge);

  void PercentTyped(CropEdge edge, double value);
  void PixelTyped(CropEdge edge, int value);
  void ModeChosen();
  void ConstrainClicked(bool checked);
  void Reset();
  void DragMoved();

  // The settings into the current crop layer, the widgets from them, and a
  // render unless the pointer is dragging (the drag renders itself).
  void Changed();
  void ShowSettings();
  void StoreInCurrentLayer();
  bool Quiet() const;
  std::optional<double> Constraint() const;
  QSize FullSize() const;

  double Ratio = 0;         // height ÷ width, frozen while constrained
  bool SizeShown = false;   // Reset clears the size text until an edge moves
  bool Refreshing = false;  // the widgets are being filled from the settings
};

}  // namespace stampora

#pragma once
// ImagePanel (Panel_IMAGE): the image tool's panel. It chooses the watermark
// picture (from the gallery), shows it, and holds its size with the lock of
// its proportions, its opacity, rotation, single or tiled placement,
// position, the nine anchors and auto-fit. Its settings are the pending
// picture (EditorModel::Pending.Image); every change goes into them and into
// the current image layer, then draws once.

#include <QString>

#include <array>
#include <functional>
#include <string>

#include "editor/editor_pictures.h"
#include "editor/tool_panel.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QSpinBox;

namespace stampora {

class TImageLayer;
class WatermarkPictureBox;

class ImagePanel : public ToolPanel {
 public:
  ImagePanel(EditorModel& model, const EditorPictures& pictures, QWidget& window);

  void RefreshWidgets() override;
  void Activated() override;
  void EditorOpened() override;

  // Reads the picture file into the watermark picture and its mask, both or
  // neither; only then does the picture take the path and Setup.ini's "logo"
  // remember it. A file that cannot be read is named in a message and
  // changes nothing. No render.
  bool LoadWatermarkPicture(const std::string& path);

  TVekImage* open_button;
  WatermarkPictureBox* PaintBox2;
  QMenu* PopupMenu1;
  QAction* Invert1;  // "Load Pictrue"
  QAction* N1;       // "Invert"
  QCheckBox* lock_check;
  QSlider* width_bar;
  QLineEdit* Edit8;
  QSlider* height_bar;
  QLineEdit* Edit10;
  QSlider* image_alpha;
  QSpinBox* edit5;
  QSlider* image_rotate;
  QSpinBox* edit6;
  QComboBox* can_tile1;
  QSpinBox* tile_value1;
  QSlider* image_space;
  QLineEdit* EDIT_X2;
  QLineEdit* EDIT_Y2;
  std::array<TVekImage*, 9> AnchorButtons{};
  QCheckBox* CheckBox1;
  QLabel* Label10;
  TVekImage* ok_button1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using BlockChange = std::function<void(ImageBlock&)>;
  // One change into the pending picture's block and the current image
  // layer's; nothing while the widgets are being filled.
  void Change(bool render, const BlockChange& change);
  bool Filling() const;
  TImageLayer* CurrentImageLayer() const;

  void BuildPicture(const EditorPictures& pictures);
  void BuildSize();
  void BuildSliders();
  void BuildPlacement(const EditorPictures& pictures);
  QLineEdit* AddFactorField(const char* name, QRect place, QSlider& slider);
  void AddCaption(const QString& text, QPoint at);

  void RememberLogo(const std::string& path);
  void ChoosePicture();
  void InvertPicture();
  void SliderMoved(QSpinBox& spin, int shown, int ImageBlock::*field, int value);
  void SpinChanged(QSlider& slider, int value);
  void SizeMoved(QSlider& moved, QSlider& other);
  void FactorFinished(QLineEdit& field, QSlider& slider);
  void TileChosen(int index);
  void PositionFinished(QLineEdit& edit, double ImageBlock::*field);
  void ApplyAnchor(Anchor anchor);
  void AutoFitClicked();
  void TakeFitReference(ImageBlock& block) const;
  void ShowFactors();
  void ShowPosition();
  void ShowTileState();

  bool Refreshing = false;
};

}  // namespace stampora

#pragma once
// Tmain2, the editor window: the preview of the current photo with its view
// buttons, the picture strip, the six tool buttons and the panel of the active
// tool, and the Run button. The editor's working state lives in its model
// (EditorModel); the window builds the controls, shows the panels, and turns
// the window's own events (activation, wheel, Space, leaving) into the
// model's work. It is shown by the main window's Next button and shows the
// main window again when it is left; the design survives leaving.
//
// Split by concern: editor_window.cpp builds the window and runs its frame
// commands, editor_window_activation.cpp activation, tools and photos.

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

#include "editor/editor_model.h"
#include "editor/editor_pictures.h"
#include "widgets/window_kit.h"

class QLabel;
class QTimer;

namespace stampora {

class LayerListPanel;
class PictureStrip;
class PreviewView;
class SpriteButton;
class ToolButtons;
class ToolPanel;
class TVekButton;
class TVekImage;

class Tmain2 : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize FormSize{921, 627};

  Tmain2(const EditorPictures& pictures, EditorLinks links);
  ~Tmain2() override;

  // The main window's Next: the editor with its top-left corner there, its
  // view and strip buttons at rest.
  void Open(QPoint topLeft);
  // Back, close and the window's close request: the main window again.
  void Leave();
  void Run();
  // A tool button's release.
  void SelectTool(LayerKind kind);
  void ShowFullScreen();
  void PreviousPhoto();
  void NextPhoto();

  EditorModel Model;

  TVekImage* Image1_main;
  TVekButton* VekButton1;
  TVekButton* VekButton2;
  TVekButton* VekButton3;
  TVekImage* Runbutton;
  QLabel* Label_tip;
  ToolButtons* Tools;
  std::array<ToolPanel*, LayerKindCount> Panels{};
  LayerListPanel* LayerPanel;
  PreviewView* PaintBox1;
  PictureStrip* file_samll_bmp;
  TVekImage* pre_button;
  TVekImage* next_button;
  TVekImage* fullbutton;
  TVekImage* truebutton;
  TVekImage* canvasbutton;
  TVekImage* outbutton;
  TVekImage* inbutton;
  TVekImage* movebutton;
  QTimer* READING_T;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // editor_window.cpp
  void BuildFrame();
  TVekImage* AddViewButton(const char* name, int left, int row, const QString& hint, std::function<void()> command);
  void BuildViewButtons();
  void BuildPanels();
  void ConnectModel();
  void LoadDefaultWatermark();
  void ResetViewButtons();
  void Tell(const QString& text);
  bool PointerIn(const QWidget& widget) const;

  // editor_window_activation.cpp
  void Activate();
  void StartWithTextTool();
  void ReloadPhoto();
  void ToolPressed(LayerKind kind);
  void ShowPanelOf(LayerKind kind);
  // The tool's button, panel and cursor, without the tool's first render.
  void ShowTool(LayerKind kind);
  void LoadCurrentLayer();

  EditorPictures Pictures;
  WindowKit Kit;
  std::vector<SpriteButton*> ViewButtons;
  bool ActivatedByShow = false;
};

}  // namespace stampora

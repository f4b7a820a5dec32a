/*
 * Builds the frameless editor window from the skin's pictures: frame buttons, preview, view
 * buttons, picture strip, tool buttons, one panel per layer kind, and the layer list. It then
 * wires the model's callbacks to these widgets and seeds the pending image with the default
 * watermark. Run, full screen, leaving, the wheel and the Space key are handled here, each turned
 * into calls on the model.
 */
#include "editor/editor_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include "editor/layer_list.h"
#include "editor/panels/tool_panels.h"
#include "editor/picture_strip.h"
#include "editor/preview_view.h"
#include "editor/tool_buttons.h"
#include "photolist/full_screen_view.h"
#include "photolist/photo_preview.h"
#include "platform/canvas/surface_image.h"
#include "platform/ini/ini_file.h"
#include "platform/picture_io/file_picture_source.h"
#include "widgets/mouse_hook.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// The preview's box in pixels, handed to the model when it is built.
constexpr QSize PreviewBox(433, 330);
constexpr QSize ViewButtonSize(26, 23);
constexpr int ViewButtonTop = 445;
// One wheel notch in Qt's angle-delta units; only exactly this much, either way, counts.
constexpr int WheelStep = 120;

// Widgets where Space types a character, so it must not start a pan. Spin boxes count as text
// entries.
bool IsTextEntry(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

}  // namespace

Tmain2::Tmain2(const EditorPictures& pictures, EditorLinks links)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      Model(std::move(links), PreviewBox),
      Pictures(pictures),
      Kit(*this, FormSize, pictures.Background, WindowKit::BackgroundPress::Drags, "Image1_main") {
  setObjectName("main2");
  setWindowTitle("Stampora");
  BuildFrame();
  PaintBox1 = new PreviewView(Model, *this);
  BuildViewButtons();
  file_samll_bmp = new PictureStrip(Model, *this);
  Tools = new ToolButtons(
      *this, Pictures.ToolSprite, [this](LayerKind kind) { ToolPressed(kind); },
      [this](LayerKind kind) { SelectTool(kind); });
  BuildPanels();
  LayerPanel = new LayerListPanel(Model, Pictures, *this, [this](LayerKind kind) { ShowTool(kind); });
  Kit.PaintFaces();
  // Comes after every widget exists, because the callbacks dereference PaintBox1, LayerPanel,
  // file_samll_bmp and Panels.
  ConnectModel();
  LoadDefaultWatermark();
  // A single-shot 678 ms timer. When it fires, StartupBusy is cleared and the tool buttons take
  // releases again.
  READING_T = new QTimer(this);
  READING_T->setObjectName("READING_T");
  READING_T->setSingleShot(true);
  READING_T->setInterval(678);
  connect(READING_T, &QTimer::timeout, this, [this] { Model.State.StartupBusy = false; });
}

Tmain2::~Tmain2() = default;

void Tmain2::BuildFrame() {
  Image1_main = &Kit.Background();
  VekButton1 = Kit.AddPictureButton("VekButton1", {823, 2}, Pictures.SysMin, [this] { showMinimized(); });
  VekButton2 = Kit.AddPictureButton("VekButton2", {862, 2}, Pictures.SysClose, [this] { Leave(); });
  VekButton3 = Kit.AddPictureButton("VekButton3", {724, 596}, Pictures.Back, [this] { Leave(); });
  VekButton3->setToolTip("Back to the photos");
  VekButton3->setAccessibleName("Back to the photos");
  Runbutton = &Kit.AddSpriteButton("Runbutton", {{812, 490}, QSize(86, 86)}, Pictures.RunSprite, 0, [this] { Run(); },
                                   "Run")
                   .Image();
  Label_tip = Kit.AddCaption(
      "Label_tip",
      "Tip: Over 800*600 size pictures has been resized during editing process, will not change output pictures size.",
      {24, 600});
}

// Each view button uses its own row of the view sprite, offset by row × 23 pixels: row 3 starts at
// y 69. Every button sits at y 445 and is kept in ViewButtons, so ResetViewButtons can return it
// to normal.
TVekImage* Tmain2::AddViewButton(const char* name, int left, int row, const QString& hint,
                                 std::function<void()> command) {
  SpriteButton& button = Kit.AddSpriteButton(name, {{left, ViewButtonTop}, ViewButtonSize}, Pictures.ViewSprite,
                                             row * ViewButtonSize.height(), std::move(command), hint);
  ViewButtons.push_back(&button);
  return &button.Image();
}

void Tmain2::BuildViewButtons() {
  pre_button = AddViewButton("pre_button", 92, 0, "Previous", [this] { PreviousPhoto(); });
  next_button = AddViewButton("next_button", 130, 1, "Next", [this] { NextPhoto(); });
  fullbutton = AddViewButton("fullbutton", 169, 2, "Full screen", [this] { ShowFullScreen(); });
  truebutton = AddViewButton("truebutton", 222, 3, "Canvas size", [this] { Model.FitToBox(); });
  canvasbutton = AddViewButton("canvasbutton", 250, 4, "True size", [this] { Model.ShowTrueSize(); });
  outbutton = AddViewButton("outbutton", 278, 5, "Zoom in", [this] { Model.Zoom(true); });
  inbutton = AddViewButton("inbutton", 306, 6, "Zoom out", [this] { Model.Zoom(false); });
  // Move puts the model into pan mode, then refreshes the preview so the change shows at once.
  movebutton = AddViewButton("movebutton", 334, 7, "Move", [this] {
    Model.StartPan();
    PaintBox1->Refresh();
  });
}

void Tmain2::BuildPanels() {
  // Panels are stored by kind value, and only the text panel starts visible.
  for (int i = 0; i < LayerKindCount; ++i) {
    ToolPanel* panel = MakeToolPanel(static_cast<LayerKind>(i), Model, Pictures, *this);
    panel->setVisible(i == static_cast<int>(LayerKind::Text));
    Panels[static_cast<std::size_t>(i)] = panel;
  }
}

void Tmain2::ConnectModel() {
  // A repaint also updates the layer list's viewport, since its rows draw from the same model.
  Model.OnRepaint = [this] {
    PaintBox1->Refresh();
    LayerPanel->layer_list->viewport()->update();
  };
  Model.OnPhotoChanged = [this] {
    file_samll_bmp->update();
    for (ToolPanel* panel : Panels) panel->PhotoChanged();
  };
  Model.OnCurrentLayerChanged = [this] {
    LoadCurrentLayer();
    LayerPanel->Sync();
  };
  Model.Tell = [this](const QString& text) { Tell(text); };
}

// The picture Setup.ini's "logo" names, else the shipped Watermark.png, each
// with its path so that a layer made from it keeps the file; the skin's own
// drawing of the mark when neither can be read.
void Tmain2::LoadDefaultWatermark() {
  // The skin's mark comes first: its colour flattened onto white, its alpha kept as a grey mask,
  // and no path. It stays in place when there is no Folders link or neither file loads.
  ImageSettings& image = Model.Pending.Image;
  const Picture mark = PictureOf(Pictures.DefaultWatermark);
  image.Picture = FlattenOnto(mark, White);
  image.Mask = AlphaAsGrey(mark);
  const EditorLinks& links = Model.Links();
  if (!links.Folders) return;
  const QString logo = IniFile(links.Folders->SettingsFile()).Read(SetupSection, "logo", "");
  FilePictureSource files;
  // The logo from the ini file is tried before Watermark.png, and an empty logo is skipped. The
  // first file that loads wins, and its path is recorded.
  for (const QString& path : {logo, links.Folders->AppDir() + "Watermark.png"}) {
    if (path.isEmpty()) continue;
    if (auto chosen = files.LoadWatermark(path.toStdString())) {
      image.Picture = std::move(chosen->Colour);
      image.Mask = std::move(chosen->Mask);
      image.PicturePath = path.toStdString();
      return;
    }
  }
}

void Tmain2::ResetViewButtons() {
  for (SpriteButton* button : ViewButtons) button->Show(SpriteButton::Normal);
}

void Tmain2::Tell(const QString& text) {
  // With no Ask link the message is dropped.
  if (Model.Links().Ask) Model.Links().Ask(this, Confirm::OkOnly, text);
}

void Tmain2::Open(QPoint topLeft) {
  ResetViewButtons();
  move(topLeft);
  // The cursor returns to the arrow, so nothing of the last visit's drag mode shows.
  Model.State.Pointer.Cursor = Qt::ArrowCursor;
  PaintBox1->setCursor(Qt::ArrowCursor);
  show();
  raise();
  activateWindow();
}

void Tmain2::Leave() {
  hide();
  Model.State.ReinitOnActivate = true;
  PaintBox1->setCursor(Qt::ArrowCursor);
  if (Model.Links().ShowMainWindow) Model.Links().ShowMainWindow();
}

// A close request hides the editor: the design stays for the next visit.
void Tmain2::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window alive. Only a visible window goes through Leave, so a
  // close request on a hidden editor does not show the main window a second time.
  event->ignore();
  if (isVisible()) Leave();
}

void Tmain2::Run() {
  // With no photos Run does nothing. With no layers it tells the user instead of opening the
  // output window.
  if (Model.Links().Photos->PhotoCount() == 0) return;
  if (Model.Layers.Empty())
    return Tell("            No changes on the process! \rPlease click \"Apply\" button to apply your settings.");
  if (!Model.Links().OpenOutputWindow) return Tell("      The output window is not part of this version of Stampora yet.");
  Model.Links().OpenOutputWindow();
}

void Tmain2::ShowFullScreen() {
  // Nothing happens before a composite exists.
  if (Model.Composite().Empty()) return;
  if (int* ignored = Model.Links().IgnoreMouseDowns) *ignored = 1;
  // A hidden preview carries the composite into the full-screen view, which runs modally and
  // returns when closed.
  PhotoPreview shown(this);
  shown.hide();
  Picture composite;
  composite.Colour = Model.Composite();
  shown.ShowPicture(std::move(composite));
  FullScreenView(shown).ShowModal();
}

bool Tmain2::PointerIn(const QWidget& widget) const {
  const MouseHook* hook = Model.Links().Hook;
  if (!hook) return false;
  const QRect box(widget.mapToGlobal(QPoint(0, 0)), widget.size());
  // The comparisons are strict, so the widget's first and last rows and columns count as outside.
  // A 433-wide box at left 100 takes x from 101 to 532.
  const int x = hook->HookPointerX, y = hook->HookPointerY;
  return x > box.left() && x < box.left() + box.width() && y > box.top() && y < box.top() + box.height();
}

// Exactly one notch: faster wheels neither zoom nor scroll.
void Tmain2::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // A fast wheel reporting 240 is ignored. A delta of 120 zooms in when over the preview and
  // scrolls the strip back one step when over the strip. Both checks run, and the event still
  // reaches the base class.
  if (delta == WheelStep || delta == -WheelStep) {
    if (PointerIn(*file_samll_bmp)) file_samll_bmp->ScrollBySteps(delta > 0 ? -1 : 1);
    if (PointerIn(*PaintBox1)) Model.Zoom(delta > 0);
  }
  QWidget::wheelEvent(event);
}

// Space pans while held, unless a text is being typed; a held key's repeats
// change nothing.
void Tmain2::keyPressEvent(QKeyEvent* event) {
  // The focus widget may be null, and qobject_cast on null gives null, so Space then pans. The
  // event is accepted so the base class never sees it.
  if (event->key() == Qt::Key_Space && !IsTextEntry(QApplication::focusWidget())) {
    if (!event->isAutoRepeat()) {
      Model.StartPan();
      PaintBox1->Refresh();
    }
    return event->accept();
  }
  QWidget::keyPressEvent(event);
}

void Tmain2::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !IsTextEntry(QApplication::focusWidget())) {
    // The first release ends the pan; its repeats are swallowed, like those of the press.
    if (!event->isAutoRepeat()) {
      Model.EndPan();
      PaintBox1->Refresh();
    }
    return event->accept();
  }
  QWidget::keyReleaseEvent(event);
}

}  // namespace stampora

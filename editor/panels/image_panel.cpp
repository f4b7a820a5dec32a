#include "editor/panels/image_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>

#include <optional>
#include <utility>

#include "editor/anchor_buttons.h"
#include "editor/anchors.h"
#include "editor/panels/image_panel_pictures.h"
#include "editor/panels/image_panel_rules.h"
#include "editor/panels/slider_pairs.h"
#include "engine/layers/image_layer.h"
#include "platform/ini/ini_error.h"
#include "platform/ini/ini_file.h"
#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/picture_error.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// The anchor buttons around the centre button at 178,292.
constexpr AnchorPlaces ImageAnchorPlaces{{{178, 292},
                                          {178, 261},
                                          {199, 269},
                                          {209, 292},
                                          {199, 311},
                                          {178, 322},
                                          {157, 311},
                                          {148, 292},
                                          {157, 269}}};

const QString OpenHint = "Select a existing watermark or load your own watermark";

}  // namespace

ImagePanel::ImagePanel(EditorModel& model, const EditorPictures& pictures, QWidget& window)
    : ToolPanel(LayerKind::Image, model, pictures.PanelBackground, window) {
  setObjectName("Panel_IMAGE");
  Model.Pending.Image.Block.AutoFit = 1;  // auto-fit starts on, its reference taken when the tool is first used
  BuildPicture(pictures);
  BuildSize();
  BuildSliders();
  BuildPlacement(pictures);
  ok_button1 = AddOkButton("ok_button1", {142, 361}, pictures.PanelOkSprite);
  // A drag on the preview moves the picture: the position fields follow it.
  Model.OnImageMoved = [this] { ShowPosition(); };
  RefreshWidgets();
}

void ImagePanel::AddCaption(const QString& text, QPoint at) {
  auto* label = new QLabel(text, this);
  label->move(at);
  label->adjustSize();
}

void ImagePanel::BuildPicture(const EditorPictures& pictures) {
  auto* title = new QLabel("Image", this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  title->setFont(bold);
  title->setGeometry(14, 10, 90, 22);

  open_button = new TVekImage(this);
  open_button->setObjectName("open_button");
  open_button->setGeometry(111, 7, 28, 28);
  open_button->setToolTip(OpenHint);
  open_button->setAccessibleName(OpenHint);
  (new SpriteButton(*open_button, pictures.ImageOpenSprite, 0, [this] { ChoosePicture(); }))
      ->Show(SpriteButton::Normal);

  PaintBox2 = new WatermarkPictureBox(Model.Pending.Image.Picture, *this);
  PaintBox2->setObjectName("PaintBox2");
  PaintBox2->setGeometry(9, 38, 124, 81);
  PaintBox2->OnDoubleClick = [this] { ChoosePicture(); };
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Invert1 = PopupMenu1->addAction("Load Pictrue", this, [this] { ChoosePicture(); });
  Invert1->setObjectName("Invert1");
  N1 = PopupMenu1->addAction("Invert", this, [this] { InvertPicture(); });
  N1->setObjectName("N1");
  PaintBox2->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(PaintBox2, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { PopupMenu1->popup(PaintBox2->mapToGlobal(at)); });
}

// A factor field takes digits and points only, and sets its slider once
// finished (Enter, the focus leaving).
QLineEdit* ImagePanel::AddFactorField(const char* name, QRect place, QSlider& slider) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  field->setGeometry(place);
  field->setFrame(false);
  QFont small = field->font();
  small.setPixelSize(10);
  field->setFont(small);
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), field));
  connect(field, &QLineEdit::textChanged, this, [field](const QString& text) {
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, FactorColour(text));
    field->setPalette(colours);
  });
  connect(field, &QLineEdit::editingFinished, this, [this, field, &slider] { FactorFinished(*field, slider); });
  return field;
}

void ImagePanel::BuildSize() {
  lock_check = new QCheckBox("Lock ratio.", this);
  lock_check->setObjectName("lock_check");
  lock_check->move(155, 46);
  lock_check->adjustSize();
  connect(lock_check, &QCheckBox::clicked, this,
          [this](bool locked) { Change(false, [locked](ImageBlock& block) { block.LockRatio = locked; }); });
  AddCaption("W:", {140, 73});
  AddCaption("H:", {140, 97});
  const auto redraw = [this] { Model.Render(); };
  width_bar = AddPairSlider(*this, "width_bar", {180, 71, 51, 14}, MinSizePercent, MaxSizePercent, redraw);
  height_bar = AddPairSlider(*this, "height_bar", {180, 95, 51, 14}, MinSizePercent, MaxSizePercent, redraw);
  Edit8 = AddFactorField("Edit8", {155, 71, 22, 17}, *width_bar);
  Edit10 = AddFactorField("Edit10", {155, 95, 22, 17}, *height_bar);
  connect(width_bar, &QSlider::valueChanged, this, [this] { SizeMoved(*width_bar, *height_bar); });
  connect(height_bar, &QSlider::valueChanged, this, [this] { SizeMoved(*height_bar, *width_bar); });
}

void ImagePanel::BuildSliders() {
  AddCaption("Opacity (%)", {16, 127});
  AddCaption("Rotation (degrees)", {16, 169});
  AddCaption("Placement and tile spacing", {16, 205});
  const auto redraw = [this] { Model.Render(); };
  image_alpha = AddPairSlider(*this, "image_alpha", {65, 147, 164, 16}, 0, 255, redraw);
  edit5 = AddPairBox(*this, "edit5", {17, 145, 41, 20}, 100, 10);
  image_rotate = AddPairSlider(*this, "image_rotate", {65, 189, 164, 16}, 0, 360, redraw);
  edit6 = AddPairBox(*this, "edit6", {17, 187, 41, 20}, 360, 5);
  tile_value1 = AddPairBox(*this, "tile_value1", {98, 222, 41, 20}, 500, 1);
  image_space = AddPairSlider(*this, "image_space", {149, 224, 81, 16}, 0, 500, redraw);
  connect(image_alpha, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(*edit5, PercentFromOpacity(v), &ImageBlock::Alpha, v); });
  connect(edit5, &QSpinBox::valueChanged, this, [this](int v) { SpinChanged(*image_alpha, OpacityFromPercent(v)); });
  connect(image_rotate, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(*edit6, v, &ImageBlock::Angle, v); });
  connect(edit6, &QSpinBox::valueChanged, this, [this](int v) { SpinChanged(*image_rotate, v); });
  connect(image_space, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(*tile_value1, v, &ImageBlock::TileSpacing, v); });
  connect(tile_value1, &QSpinBox::valueChanged, this, [this](int v) { SpinChanged(*image_space, v); });

  can_tile1 = new QComboBox(this);
  can_tile1->setObjectName("can_tile1");
  can_tile1->setGeometry(17, 222, 73, 20);
  can_tile1->addItems({"Single", "Tile"});
  connect(can_tile1, &QComboBox::currentIndexChanged, this, [this](int index) { TileChosen(index); });
}

void ImagePanel::BuildPlacement(const EditorPictures& pictures) {
  const std::pair<QLineEdit**, double ImageBlock::*> fields[] = {{&EDIT_X2, &ImageBlock::CenterX},
                                                                 {&EDIT_Y2, &ImageBlock::CenterY}};
  const char* names[] = {"EDIT_X2", "EDIT_Y2"};
  const char* captions[] = {"X offset:", "Y offset:"};
  for (int i = 0; i < 2; ++i) {
    AddCaption(captions[i], {17, 278 + 25 * i});
    QLineEdit* edit = *fields[i].first = new QLineEdit(this);
    edit->setObjectName(names[i]);
    edit->setGeometry(66, 275 + 25 * i, 49, 20);
    // Checked once finished: "-" on the way to "-5" is not yet a mistake.
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit, field = fields[i].second] { PositionFinished(*edit, field); });
  }
  AnchorButtons = AddAnchorButtons(*this, pictures.AnchorSprite, ImageAnchorPlaces,
                                   [this](Anchor anchor) { ApplyAnchor(anchor); });
  // The image panel's buttons carry the names of its own layout.
  for (TVekImage* button : AnchorButtons) button->setObjectName(button->objectName() + "1");

  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->move(8, 343);
  CheckBox1->resize(18, 18);
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { AutoFitClicked(); });
  Label10 = new QLabel(" Auto resize watermark to fit all images.", this);
  Label10->setObjectName("Label10");
  Label10->move(26, 343);
  Label10->adjustSize();
  Label10->installEventFilter(this);
}

bool ImagePanel::Filling() const { return Refreshing || Model.State.LoadGuard; }

TImageLayer* ImagePanel::CurrentImageLayer() const {
  TLayer* current = Model.CurrentLayer();
  return current ? LayerAs<TImageLayer>(*current) : nullptr;
}

void ImagePanel::Change(bool render, const BlockChange& change) {
  if (Filling()) return;
  change(Model.Pending.Image.Block);
  if (TImageLayer* layer = CurrentImageLayer()) change(*layer);
  if (render) Model.Render();
}

void ImagePanel::RefreshWidgets() {
  const bool wasRefreshing = std::exchange(Refreshing, true);
  const ImageBlock& block = Model.Pending.Image.Block;
  lock_check->setChecked(block.LockRatio);
  width_bar->setValue(block.WidthPercent);
  height_bar->setValue(block.HeightPercent);
  ShowFactors();
  image_alpha->setValue(block.Alpha);
  edit5->setValue(PercentFromOpacity(block.Alpha));
  image_rotate->setValue(block.Angle);
  edit6->setValue(block.Angle);
  can_tile1->setCurrentIndex(block.Tiled ? 1 : 0);
  image_space->setValue(block.TileSpacing);
  tile_value1->setValue(block.TileSpacing);
  ShowTileState();
  EDIT_X2->setModified(false);
  EDIT_Y2->setModified(false);
  ShowPosition();
  CheckBox1->setChecked(block.AutoFit);
  PaintBox2->update();
  Refreshing = wasRefreshing;
}

// The tool taken up with auto-fit on and no reference yet: the reference
// comes from the picture's size on this photo.
void ImagePanel::Activated() {
  if (CheckBox1->isChecked() && Model.Pending.Image.Block.FitWidth == 0) return AutoFitClicked();
  Model.Render();
}

// The editor opened on a photo with auto-fit on and no reference yet: the
// picture's size on that photo is the reference, so that a layer made before
// the tool is used keeps the picture at its size.
void ImagePanel::EditorOpened() {
  ImageBlock& block = Model.Pending.Image.Block;
  if (CheckBox1->isChecked() && block.FitWidth == 0) TakeFitReference(block);
}

void ImagePanel::ShowFactors() {
  Edit8->setText(FactorText(width_bar->value()));
  Edit10->setText(FactorText(height_bar->value()));
}

// A field the user is typing in keeps what is typed.
void ImagePanel::ShowPosition() {
  const ImageBlock& block = Model.Pending.Image.Block;
  for (auto [edit, value] : {std::pair{EDIT_X2, block.CenterX}, std::pair{EDIT_Y2, block.CenterY}})
    if (!edit->isModified()) edit->setText(PositionText(value));
}

void ImagePanel::ShowTileState() {
  const bool tiled = Model.Pending.Image.Block.Tiled != 0;
  tile_value1->setEnabled(tiled);
  image_space->setEnabled(tiled);
}

bool ImagePanel::LoadWatermarkPicture(const std::string& path) {
  if (path.empty()) return false;
  FilePictureSource files;
  std::optional<WatermarkPicture> loaded = files.LoadWatermark(path);
  if (loaded && loaded->Colour.Empty()) {
    loaded.reset();
    if (Model.Tell) Model.Tell(PictureError::Reading(path, "it holds no picture.").what());
  } else if (!loaded && Model.Tell) {
    Model.Tell(QString::fromStdString(files.LastError()));
  }
  if (!loaded) return false;
  ImageSettings& image = Model.Pending.Image;
  image.Picture = std::move(loaded->Colour);
  image.Mask = std::move(loaded->Mask);
  image.PicturePath = path;
  PaintBox2->update();
  RememberLogo(path);
  return true;
}

// A logo that cannot be remembered (Setup.ini not writable, a path Setup.ini
// cannot hold) is still the picture; the user is told.
void ImagePanel::RememberLogo(const std::string& path) {
  const ProgramFolders* folders = Model.Links().Folders;
  if (!folders) return;
  try {
    IniFile(folders->SettingsFile()).Write(SetupSection, {{"logo", QString::fromStdString(path)}});
  } catch (const IniError& error) {
    if (Model.Tell) Model.Tell(QString::fromStdString(error.what()));
  }
}

// Only a picture chosen in this showing of the gallery changes anything;
// the current image layer takes it with its path.
void ImagePanel::ChoosePicture() {
  const auto& choose = Model.Links().ChooseGalleryPicture;
  if (!choose) return;
  const std::optional<std::string> path = choose();
  if (!path || !LoadWatermarkPicture(*path)) return;
  if (TImageLayer* layer = CurrentImageLayer()) {
    const ImageSettings& image = Model.Pending.Image;
    layer->PicturePath = image.PicturePath;
    layer->SourcePicture = layer->ScaledPicture = image.Picture;
    layer->SourceMask = layer->ScaledMask = image.Mask;
  }
  Model.Render();
}

// The picture being edited itself, and the current image layer's, so that
// every later render shows it inverted.
void ImagePanel::InvertPicture() {
  InvertColours(Model.Pending.Image.Picture);
  if (TImageLayer* layer = CurrentImageLayer()) {
    InvertColours(layer->SourcePicture);
    layer->ScaledPicture = layer->SourcePicture;
  }
  PaintBox2->update();
  Model.Render();
}

// The slider and its spin box show one setting; the slider writes the box
// under the sync guard, so that the box does not write the slider back.
void ImagePanel::SliderMoved(QSpinBox& spin, int shown, int ImageBlock::*field, int value) {
  if (Filling()) return;
  Model.State.SyncGuard = true;
  spin.setValue(shown);
  Model.State.SyncGuard = false;
  Change(true, [field, value](ImageBlock& block) { block.*field = value; });
}

void ImagePanel::SpinChanged(QSlider& slider, int value) {
  if (Filling() || Model.State.SyncGuard) return;
  slider.setValue(value);
}

// Locked, the other slider follows without a change of its own: both sizes
// go through at once and the picture is drawn once.
void ImagePanel::SizeMoved(QSlider& moved, QSlider& other) {
  if (Filling()) return;
  if (lock_check->isChecked()) {
    const QSignalBlocker quiet(other);
    other.setValue(moved.value());
  }
  ShowFactors();
  ImageBlock reference = Model.Pending.Image.Block;
  reference.WidthPercent = width_bar->value();
  reference.HeightPercent = height_bar->value();
  const bool fit = CheckBox1->isChecked();
  if (fit) TakeFitReference(reference);
  Change(true, [&](ImageBlock& block) {
    block.WidthPercent = reference.WidthPercent;
    block.HeightPercent = reference.HeightPercent;
    if (!fit) return;
    block.FitWidth = reference.FitWidth;
    block.FitAspect = reference.FitAspect;
  });
}

// The slider's own change draws; a factor that leaves the slider where it
// was only shows the slider's factor again.
void ImagePanel::FactorFinished(QLineEdit& field, QSlider& slider) {
  if (Filling()) return;
  slider.setValue(PercentFromFactor(field.text()));
  field.setText(FactorText(slider.value()));
}

// Tiling starts beyond the picture's corner, a single picture at it.
void ImagePanel::TileChosen(int index) {
  if (Filling()) return;
  const bool tiled = index == 1;
  const double centre = PlacementCentre(tiled);
  Change(false, [&](ImageBlock& block) {
    block.Tiled = tiled;
    block.CenterX = block.CenterY = centre;
  });
  EDIT_X2->setModified(false);
  EDIT_Y2->setModified(false);
  ShowPosition();
  ShowTileState();
  Model.Render();
}

void ImagePanel::PositionFinished(QLineEdit& edit, double ImageBlock::*field) {
  if (Filling() || !edit.isModified()) return;
  edit.setModified(false);
  const PositionEntry entry = ReadImagePosition(edit.text());
  if (entry.NotANumber && Model.Tell) Model.Tell(ImagePositionMessage);
  if (!entry.Shown.isEmpty()) edit.setText(entry.Shown);
  // During a drag the drag draws.
  Change(!Model.State.Pointer.PointerDown, [&](ImageBlock& block) { block.*field = entry.Fraction; });
}

// The anchored place from the picture's last drawn size; the position goes
// through to the layer, and the picture is drawn again only when the anchor
// changed. A photo of no size has no place to anchor to.
void ImagePanel::ApplyAnchor(Anchor anchor) {
  ImageSettings& image = Model.Pending.Image;
  const Surface& photo = Model.Photo().Picture;
  const auto centre = AnchoredCentre(anchor, image.WidthPx, image.HeightPx, photo.Width(), photo.Height());
  if (!centre) return;
  Change(false, [&](ImageBlock& block) {
    block.CenterX = ClampImagePosition(centre->X);
    block.CenterY = ClampImagePosition(centre->Y);
  });
  ShowPosition();
  if (std::exchange(image.ImageAnchor, anchor) != anchor) Model.Render();
}

// The picture's size on the working picture as the share of its width the
// picture keeps on every photo; unchanged when there is no size to take.
void ImagePanel::TakeFitReference(ImageBlock& block) const {
  const Surface& picture = Model.Pending.Image.Picture;
  const auto fit = ImageFitReference(picture.Width(), picture.Height(), Model.State.EditScaleX,
                                     Model.State.EditScaleY, block.WidthPercent, block.HeightPercent,
                                     Model.Photo().Picture.Width());
  if (!fit) return;
  block.FitWidth = fit->FitWidth;
  block.FitAspect = fit->FitAspect;
}

void ImagePanel::AutoFitClicked() {
  if (Filling()) return;
  const bool on = CheckBox1->isChecked();
  ImageBlock reference = Model.Pending.Image.Block;
  if (on) TakeFitReference(reference);
  Change(true, [&](ImageBlock& block) {
    block.AutoFit = on;
    if (!on) return;
    block.FitWidth = reference.FitWidth;
    block.FitAspect = reference.FitAspect;
  });
}

bool ImagePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label10 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    CheckBox1->click();
    return true;
  }
  return ToolPanel::eventFilter(watched, event);
}

}  // namespace stampora

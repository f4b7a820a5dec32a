/*
 * Builds the resize panel's widgets and keeps them in step with Model.Pending.Resize. Each widget
 * signal reaches a handler that returns at once while Quiet(). Otherwise the handler writes the
 * pending settings through the functions of resize_rules and calls Changed(). Changed() copies the
 * size into the current resize layer, refills every widget from the settings and renders once.
 * RefreshWidgets raises Refreshing around its setters, so the signals those setters fire do not
 * run the handlers again.
 */
#include "editor/panels/resize_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "engine/layers/layer_kinds.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

constexpr int FieldHeight = 22;
constexpr int CaptionWidth = 52;
constexpr int FieldWidth = 56;
// The spin boxes accept up to 10000, but the handlers store CappedWidth or CappedHeight and the
// refresh shows that. A typed width of 9500 is stored as 8888 and the field then shows 8888.
constexpr int LargestPixelField = 10000;

// The heading spans 218 pixels, the full width of either group.
QLabel* AddHeading(QWidget& parent, const char* name, const char* text, QPoint at) {
  auto* heading = new QLabel(text, &parent);
  heading->setObjectName(name);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->setGeometry(at.x(), at.y(), 218, 20);
  return heading;
}

QLabel* AddCaption(QWidget& parent, const char* text, QPoint at, int width = CaptionWidth) {
  auto* caption = new QLabel(text, &parent);
  caption->setGeometry(at.x(), at.y(), width, FieldHeight);
  return caption;
}

}  // namespace

// Both radio buttons have this panel as their parent, so Qt makes them exclusive: checking one
// unchecks the other.
ResizePanel::ResizePanel(EditorModel& model, const EditorPictures& pictures, QWidget& window)
    : ToolPanel(LayerKind::Resize, model, pictures.PanelBackground, window) {
  setObjectName("Panel_resize");
  RadioButton4 = new QRadioButton("Pixel", this);
  RadioButton4->setObjectName("RadioButton4");
  RadioButton4->setGeometry(12, 8, 218, 22);
  PixelGroup = new QWidget(this);
  PixelGroup->setGeometry(12, 30, 218, 134);
  AddHeading(*PixelGroup, "Label43", "Original Image Size:", {0, 0});
  LabeledEdit7 = AddShownSize(*PixelGroup, "LabeledEdit7", "Width:", {0, 22});
  LabeledEdit8 = AddShownSize(*PixelGroup, "LabeledEdit8", "Height:", {110, 22});
  AddHeading(*PixelGroup, "Label44", "Output Image Size:", {0, 50});
  pic_width = AddSizeField(*PixelGroup, "pic_width", "Width:", {0, 72}, 0, LargestPixelField);
  pic_height = AddSizeField(*PixelGroup, "pic_height", "Height:", {110, 72}, 0, LargestPixelField);
  // List index 0 is "Custom" and index n is preset n-1; RefreshWidgets sets the list back to 0
  // after every change.
  bsSkinComboBox1 = new QComboBox(PixelGroup);
  bsSkinComboBox1->setObjectName("bsSkinComboBox1");
  bsSkinComboBox1->addItems(SizePresetCaptions());
  bsSkinComboBox1->setGeometry(0, 104, 218, 24);

  RadioButton5 = new QRadioButton("Percentage", this);
  RadioButton5->setObjectName("RadioButton5");
  RadioButton5->setGeometry(12, 168, 218, 22);
  PercentGroup = new QWidget(this);
  PercentGroup->setGeometry(12, 190, 218, 82);
  AddHeading(*PercentGroup, "Label50", "Output Image Percentage", {0, 0});
  bsSkinSpinEdit1 = AddSizeField(*PercentGroup, "bsSkinSpinEdit1", "Width:", {0, 24}, 1, 999);
  bsSkinSpinEdit2 = AddSizeField(*PercentGroup, "bsSkinSpinEdit2", "Height:", {0, 54}, 1, 999);
  // Each percent field steps by 10 and gets a "%" caption 4 pixels to the right of its box.
  for (QSpinBox* percent : {bsSkinSpinEdit1, bsSkinSpinEdit2}) {
    percent->setSingleStep(10);
    AddCaption(*PercentGroup, "%", {percent->x() + FieldWidth + 4, percent->y()}, 14);
  }
  Image6 = new TVekImage(PercentGroup);
  Image6->setObjectName("Image6");
  Image6->setGeometry(128, 24, pictures.ChainLinked.width(), pictures.ChainLinked.height());
  Image6->SetPicture(pictures.ChainLinked);
  // Image7 is created after Image6 at the same place, so it covers the linked chain until
  // RefreshWidgets hides it while Lock is checked.
  Image7 = new TVekImage(PercentGroup);
  Image7->setObjectName("Image7");
  Image7->setGeometry(Image6->geometry());
  Image7->SetPicture(pictures.ChainOpen);
  CheckBox3 = new QCheckBox("Lock", PercentGroup);
  CheckBox3->setObjectName("CheckBox3");
  CheckBox3->setGeometry(158, 39, 60, 22);

  AddCaption(*this, "Interpolation Methods:", {12, 280}, 218)->setObjectName("Label18");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->addItems(ResizeFilterCaptions());
  ComboBox1->setGeometry(12, 304, 218, 24);
  // CheckBox5 is never shown; RefreshWidgets only mirrors ConstrainProportion into it, and that
  // flag drives the linked side in the pixel handlers.
  CheckBox5 = new QCheckBox("Constrain Proportion", this);
  CheckBox5->setObjectName("CheckBox5");
  CheckBox5->hide();

  reset_button1 = AddResetButton("reset_button1", {34, 361}, pictures.PanelOkSprite, [this] { Reset(); });
  ok_button4 = AddOkButton("ok_button4", {142, 361}, pictures.PanelOkSprite, [this] { Ok(); });

  Model.OnDesignOpened = [this] { DesignOpened(); };
  // Only RadioButton4 is connected, because checking either button toggles this one. ModeChosen
  // reads its checked state.
  connect(RadioButton4, &QRadioButton::toggled, this, [this] { ModeChosen(); });
  connect(pic_width, &QSpinBox::valueChanged, this, [this](int width) { PixelWidthChanged(width); });
  connect(pic_height, &QSpinBox::valueChanged, this, [this](int height) { PixelHeightChanged(height); });
  // activated fires only on a choice made by the user, so RefreshWidgets' setCurrentIndex(0) does
  // not run PresetChosen.
  connect(bsSkinComboBox1, &QComboBox::activated, this, [this](int index) { PresetChosen(index); });
  connect(bsSkinSpinEdit1, &QSpinBox::valueChanged, this, [this] { PercentChanged(); });
  connect(bsSkinSpinEdit2, &QSpinBox::valueChanged, this, [this] { PercentChanged(); });
  // Toggling Lock runs PercentChanged, so checking it copies the width percentage to the height at
  // once.
  connect(CheckBox3, &QCheckBox::toggled, this, [this] { PercentChanged(); });
  connect(ComboBox1, &QComboBox::activated, this, [this](int index) { FilterChosen(index); });
  // The widgets start from the pending settings; Refreshing is false here, so none of the handlers
  // run yet.
  RefreshWidgets();
}

QSpinBox* ResizePanel::AddSizeField(QWidget& group, const char* name, const char* label, QPoint at, int low,
                                    int high) {
  AddCaption(group, label, at);
  auto* field = new QSpinBox(&group);
  field->setObjectName(name);
  field->setGeometry(at.x() + CaptionWidth, at.y(), FieldWidth, FieldHeight);
  field->setRange(low, high);
  // Every key press is taken, so that the size a field shows is the size the
  // preview, OK and a run use. Taken at Enter or when the field lost focus, a
  // typed width was dropped when the height's change refreshed the panel,
  // unless the focus had left it first, which depends on the window being
  // active: the run then kept the photo's own width.
  return field;
}

QLineEdit* ResizePanel::AddShownSize(QWidget& group, const char* name, const char* label, QPoint at) {
  AddCaption(group, label, at);
  auto* shown = new QLineEdit(&group);
  shown->setObjectName(name);
  shown->setReadOnly(true);
  shown->setGeometry(at.x() + CaptionWidth, at.y(), FieldWidth, FieldHeight);
  return shown;
}

void ResizePanel::RefreshWidgets() {
  const ResizePanelSettings& resize = Model.Pending.Resize;
  const ResizeSettings& size = resize.Size;
  Refreshing = true;
  RadioButton4->setChecked(size.PixelMode);
  RadioButton5->setChecked(!size.PixelMode);
  PixelGroup->setEnabled(size.PixelMode);
  PercentGroup->setEnabled(!size.PixelMode);
  const QSize full = Model.State.FullSize;
  LabeledEdit7->setText(QString::number(full.width()));
  LabeledEdit8->setText(QString::number(full.height()));
  // A side with no value shows 0, which keeps that side of each photo.
  pic_width->setValue(size.Width.value_or(0));
  pic_height->setValue(size.Height.value_or(0));
  bsSkinComboBox1->setCurrentIndex(0);
  bsSkinSpinEdit1->setValue(Round(size.WidthPercent));
  bsSkinSpinEdit2->setValue(Round(size.HeightPercent));
  bsSkinSpinEdit2->setEnabled(!CheckBox3->isChecked());
  Image7->setVisible(!CheckBox3->isChecked());
  // A FilterText that is not among the captions gives indexOf -1, and the max turns that into 0,
  // "Smooth".
  ComboBox1->setCurrentIndex(std::max<int>(0, ResizeFilterCaptions().indexOf(QString::fromStdString(resize.FilterText))));
  CheckBox5->setChecked(resize.ConstrainProportion);
  Refreshing = false;
}

// Example: a 4000 x 3000 photo gives a ratio of 1.333. A typed width of 800 with the proportion
// constrained sets the height to Round(800 / 1.333) = 600. With a ratio of 0 the height is left as
// it was.
void ResizePanel::PixelWidthChanged(int width) {
  if (Quiet()) return;
  ResizeSettings& size = Model.Pending.Resize.Size;
  size.Width = CappedWidth(width);
  if (Model.Pending.Resize.ConstrainProportion)
    if (const auto height = LinkedHeight(*size.Width, PhotoRatio())) size.Height = height;
  Changed();
}

// Example: on the same 4000 x 3000 photo, a height of 600 links a width of Round(600 × 1.333) =
// 800.
void ResizePanel::PixelHeightChanged(int height) {
  if (Quiet()) return;
  ResizeSettings& size = Model.Pending.Resize.Size;
  size.Height = CappedHeight(height);
  if (Model.Pending.Resize.ConstrainProportion)
    if (const auto width = LinkedWidth(*size.Height, PhotoRatio())) size.Width = width;
  Changed();
}

// Both sides at once; the list shows "Custom" again.
void ResizePanel::PresetChosen(int index) {
  // Index 0 ("Custom") gives no preset and changes nothing. Both sides are set directly, with no
  // linked side.
  if (Quiet()) return;
  const auto preset = SizePreset(index);
  if (!preset) return;
  ResizeSettings& size = Model.Pending.Resize.Size;
  size.Width = CappedWidth(preset->width());
  size.Height = CappedHeight(preset->height());
  Changed();
}

// Both percentages are read from the fields. With Lock checked, a width of 50 and a height of 80
// become 50 and 50.
void ResizePanel::PercentChanged() {
  if (Quiet()) return;
  ResizeSettings& size = Model.Pending.Resize.Size;
  size.WidthPercent = bsSkinSpinEdit1->value();
  size.HeightPercent = bsSkinSpinEdit2->value();
  if (CheckBox3->isChecked()) size = Locked(size);
  Changed();
}

void ResizePanel::ModeChosen() {
  if (Quiet()) return;
  Model.Pending.Resize.Size.PixelMode = RadioButton4->isChecked();
  Changed();
}

void ResizePanel::FilterChosen(int index) {
  if (Quiet()) return;
  // value() returns an empty string for an index outside the captions.
  Model.Pending.Resize.FilterText = ResizeFilterCaptions().value(index).toStdString();
  Changed();
}

// Both pixel sides at once, so a constrained side does not follow the other.
void ResizePanel::Reset() {
  // Only LoadGuard is checked, not Refreshing: Reset comes from its button, not from a widget
  // refresh. ResetResize keeps the mode.
  if (Model.State.LoadGuard) return;
  Model.Pending.Resize.Size = ResetResize(Model.Pending.Resize.Size);
  Changed();
}

// A design's resize layer brings the size it recorded, so that the editor
// gives what stampora-batch gives for the same file.
void ResizePanel::DesignOpened() {
  // Only the first resize layer in the list counts. With none, the pending size stays as it is and
  // the widgets are not refreshed. Nothing is stored or rendered here.
  for (int i = 0; i < Model.Layers.Count(); ++i)
    if (const auto* layer = LayerAs<TResizeLayer>(Model.Layers[i])) {
      Model.Pending.Resize.Size = RecordedResize(*layer);
      return RefreshWidgets();
    }
}

void ResizePanel::Ok() {
  // OK adds a layer only while no resize layer exists yet; with one already present it does
  // nothing and shows no message.
  if (Model.Counts()[LayerKind::Resize] != 0) return;
  if (SizeUnchanged(Model.Pending.Resize.Size)) {
    if (Model.Tell) Model.Tell(NoSizeChange);
    return;
  }
  AddFirstLayer();
}

void ResizePanel::Changed() {
  // The layer is written before the render, so the preview uses the new size.
  StoreInCurrentLayer();
  RefreshWidgets();
  Model.Render();
}

// The layer follows the panel's live size; what it keeps is the record a
// design file stores, -1 by -1 for a size in percent.
void ResizePanel::StoreInCurrentLayer() {
  TLayer* current = Model.CurrentLayer();
  TResizeLayer* layer = current ? LayerAs<TResizeLayer>(*current) : nullptr;
  if (layer == nullptr || Model.State.LoadGuard) return;
  const ResizePanelSettings& resize = Model.Pending.Resize;
  // In percent mode both sides are stored as -1, which RecordedResize reads back as percentage
  // mode. The percentages themselves are not stored in the layer. An unset pixel side is stored as
  // 0.
  layer->TargetWidth = resize.Size.PixelMode ? resize.Size.Width.value_or(0) : -1;
  layer->TargetHeight = resize.Size.PixelMode ? resize.Size.Height.value_or(0) : -1;
  layer->Filter = std::max<int>(0, ResizeFilterCaptions().indexOf(QString::fromStdString(resize.FilterText)));
}

double ResizePanel::PhotoRatio() const {
  const QSize full = Model.State.FullSize;
  // Example: a 1920 x 1080 photo gives 1.778. A height of 0 gives 0, which LinkedHeight and
  // LinkedWidth reject.
  return full.height() > 0 ? double(full.width()) / full.height() : 0;
}

bool ResizePanel::Quiet() const { return Refreshing || Model.State.LoadGuard; }

}  // namespace stampora

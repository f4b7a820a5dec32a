/*
 * The crop tool's panel. It shows two radio-chosen groups of four edge fields, percent and pixel,
 * a constrain checkbox and a read-only size line. Every edit updates Model.Pending.Crop through
 * the edge helpers, then Changed copies the settings into the current crop layer, refreshes the
 * fields and renders unless the pointer is down. ShowSettings sets the widgets with Refreshing
 * raised, and Quiet also honours LoadGuard, so the widgets' own change signals never feed back
 * into the settings. Ratio comes from CropRatio and is passed as the constraint while the box is
 * checked. SizeShown decides whether the size line shows text.
 */
#include "editor/panels/crop_panel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// A percentage field that shows as many decimals as the value has, up to
// four: "20", "12.5", "0.0001".
class PercentSpinBox : public QDoubleSpinBox {
 public:
  using QDoubleSpinBox::QDoubleSpinBox;

  QString textFromValue(double value) const override {
    // The value 12.5 with 4 decimals gives "12.5000", and the trimming below turns it into "12.5";
    // 20 becomes "20.0000", then "20.", then "20".
    QString text = locale().toString(value, 'f', decimals());
    const QChar point = locale().decimalPoint().front();
    // Text with no decimal point is returned as it is, so the zeros of "100" are not cut.
    if (!text.contains(point)) return text;
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith(point)) text.chop(1);
    return text;
  }
};

constexpr int FieldHeight = 22;
constexpr int CaptionWidth = 52;
constexpr int FieldWidth = 56;
// The largest pixel edge a field takes before a photo is read.
constexpr int NoPhotoMaximum = 10000;

// A pixel field's range follows the photo's side; a value a layer holds
// beyond it is still shown as it is.
void SetPixelField(QSpinBox& field, int value, int side) {
  // With side 4000 and value 4500 the range is 0–4500; with no photo (side 0) it is 0–10000.
  field.setRange(0, std::max({side > 0 ? side : NoPhotoMaximum, value, 0}));
  // The range is set first so that the value is not clamped by the old range.
  field.setValue(value);
}

}  // namespace

CropPanel::CropPanel(EditorModel& model, const QImage& background, const QImage& buttonSprite, QWidget& window)
    : ToolPanel(LayerKind::Crop, model, background, window) {
  setObjectName("Panel_crop");
  RadioButton13 = new QRadioButton("Crop Mode: Percentage", this);
  RadioButton13->setObjectName("RadioButton13");
  RadioButton13->setGeometry(12, 10, 220, 22);
  Panel3 = AddGroup("Panel3", 34);
  LabeledEdit6 = AddPercentField(*Panel3, "LabeledEdit6", "Left:", {0, 0}, CropEdge::Left);
  LabeledEdit4 = AddPercentField(*Panel3, "LabeledEdit4", "Top:", {110, 0}, CropEdge::Top);
  LabeledEdit3 = AddPercentField(*Panel3, "LabeledEdit3", "Right:", {0, 30}, CropEdge::Right);
  LabeledEdit2 = AddPercentField(*Panel3, "LabeledEdit2", "Bottom:", {110, 30}, CropEdge::Bottom);

  RadioButton14 = new QRadioButton("Crop Mode: Pixel", this);
  RadioButton14->setObjectName("RadioButton14");
  RadioButton14->setGeometry(12, 112, 220, 22);
  Panel2 = AddGroup("Panel2", 136);
  LabeledEdit12 = AddPixelField(*Panel2, "LabeledEdit12", "Left:", {0, 0}, CropEdge::Left);
  LabeledEdit13 = AddPixelField(*Panel2, "LabeledEdit13", "Top:", {110, 0}, CropEdge::Top);
  LabeledEdit14 = AddPixelField(*Panel2, "LabeledEdit14", "Right:", {0, 30}, CropEdge::Right);
  LabeledEdit15 = AddPixelField(*Panel2, "LabeledEdit15", "Bottom:", {110, 30}, CropEdge::Bottom);

  CheckBox25 = new QCheckBox("Constrain Proportion:", this);
  CheckBox25->setObjectName("CheckBox25");
  CheckBox25->setGeometry(12, 204, 220, 22);
  Edit9 = new QLineEdit(this);
  Edit9->setObjectName("Edit9");
  Edit9->setReadOnly(true);
  Edit9->setGeometry(12, 232, 218, 24);

  RESET_button = AddResetButton("RESET_button", {34, 361}, buttonSprite, [this] { Reset(); });
  ok_button3 = AddOkButton("ok_button3", {142, 361}, buttonSprite);

  connect(RadioButton13, &QRadioButton::toggled, this, [this] { ModeChosen(); });
  connect(CheckBox25, &QCheckBox::clicked, this, [this](bool checked) { ConstrainClicked(checked); });
  // The model calls this hook when the pointer moves the crop rectangle.
  Model.OnCropMoved = [this] { DragMoved(); };
  ShowSettings();
}

QWidget* CropPanel::AddGroup(const char* name, int top) {
  auto* group = new QWidget(this);
  group->setObjectName(name);
  // Tall enough for two rows of 22-pixel fields with an 8-pixel gap.
  group->setGeometry(12, top, 218, 2 * FieldHeight + 8);
  return group;
}

QDoubleSpinBox* CropPanel::AddPercentField(QWidget& group, const char* name, const char* label, QPoint at,
                                           CropEdge edge) {
  auto* caption = new QLabel(label, &group);
  caption->setGeometry(at.x(), at.y(), CaptionWidth, FieldHeight);
  auto* field = new PercentSpinBox(&group);
  field->setObjectName(name);
  field->setGeometry(at.x() + CaptionWidth, at.y(), FieldWidth, FieldHeight);
  field->setDecimals(4);
  field->setRange(0, 100);
  field->setSingleStep(1);
  // A value is taken once typed in full (Enter, leaving the field, an arrow).
  field->setKeyboardTracking(false);
  caption->setBuddy(field);
  // The edge is captured, so one slot serves all four fields of the group.
  connect(field, &QDoubleSpinBox::valueChanged, this, [this, edge](double value) { PercentTyped(edge, value); });
  return field;
}

QSpinBox* CropPanel::AddPixelField(QWidget& group, const char* name, const char* label, QPoint at, CropEdge edge) {
  auto* caption = new QLabel(label, &group);
  caption->setGeometry(at.x(), at.y(), CaptionWidth, FieldHeight);
  auto* field = new QSpinBox(&group);
  field->setObjectName(name);
  field->setGeometry(at.x() + CaptionWidth, at.y(), FieldWidth, FieldHeight);
  field->setRange(0, NoPhotoMaximum);
  field->setKeyboardTracking(false);
  caption->setBuddy(field);
  connect(field, &QSpinBox::valueChanged, this, [this, edge](int value) { PixelTyped(edge, value); });
  return field;
}

// After a layer is loaded: its rectangle gives the ratio and the size text.
void CropPanel::RefreshWidgets() {
  // The ratio is taken from the loaded layer's pixel edges.
  Ratio = CropRatio(PixelEdgesOf(Model.Pending.Crop));
  SizeShown = true;
  ShowSettings();
}

void CropPanel::ShowSettings() {
  const CropSettings& crop = Model.Pending.Crop;
  // Every setChecked and setValue below emits a signal; Quiet ignores them while this flag is
  // raised.
  Refreshing = true;
  RadioButton13->setChecked(crop.PercentMode);
  RadioButton14->setChecked(!crop.PercentMode);
  Panel3->setEnabled(crop.PercentMode);
  Panel2->setEnabled(!crop.PercentMode);
  // The constrain box and the size line are enabled only in pixel mode.
  CheckBox25->setEnabled(!crop.PercentMode);
  Edit9->setEnabled(!crop.PercentMode);
  LabeledEdit6->setValue(crop.LeftPercent);
  LabeledEdit4->setValue(crop.TopPercent);
  LabeledEdit3->setValue(crop.RightPercent);
  LabeledEdit2->setValue(crop.BottomPercent);
  const QSize full = FullSize();
  // Left and right fields are bounded by the full width, top and bottom by the full height.
  SetPixelField(*LabeledEdit12, crop.LeftPx, full.width());
  SetPixelField(*LabeledEdit13, crop.TopPx, full.height());
  SetPixelField(*LabeledEdit14, crop.RightPx, full.width());
  SetPixelField(*LabeledEdit15, crop.BottomPx, full.height());
  CheckBox25->setChecked(crop.ConstrainProportion);
  // The size line stays empty until a size has been set by an edit, a drag, a load or activation.
  Edit9->setText(SizeShown ? CropSizeText(PixelEdgesOf(crop), Constraint()) : QString());
  Edit9->setCursorPosition(0);
  Refreshing = false;
}

void CropPanel::Activated() {
  CropSettings& crop = Model.Pending.Crop;
  // OpeningPixelEdges fits the current pixel edges to the full size, and the result is stored in
  // the current layer and rendered.
  SetPixelEdges(crop, OpeningPixelEdges(PixelEdgesOf(crop), FullSize()));
  Ratio = CropRatio(PixelEdgesOf(crop));
  SizeShown = true;
  StoreInCurrentLayer();
  ShowSettings();
  Model.Render();
}

void CropPanel::EditorOpened() {
  // Pending crop settings are reset only when the design has no crop layer.
  if (Model.Counts()[LayerKind::Crop] != 0) return;
  Model.Pending.Crop = ResetCrop(Model.Pending.Crop, FullSize());
  SizeShown = false;
  ShowSettings();
}

void CropPanel::PercentTyped(CropEdge edge, double value) {
  if (Quiet()) return;
  // Percent edits change neither Ratio nor SizeShown.
  SetPercentEdges(Model.Pending.Crop, PercentEdgeTyped(PercentEdgesOf(Model.Pending.Crop), edge, value));
  Changed();
}

void CropPanel::PixelTyped(CropEdge edge, int value) {
  if (Quiet()) return;
  CropSettings& crop = Model.Pending.Crop;
  SetPixelEdges(crop, PixelEdgeTyped(PixelEdgesOf(crop), edge, value, FullSize(), Constraint()));
  // While constrained, Ratio is kept so that PixelEdgeTyped can hold the proportion.
  if (!crop.ConstrainProportion) Ratio = CropRatio(PixelEdgesOf(crop));
  SizeShown = true;
  Changed();
}

void CropPanel::ModeChosen() {
  if (Quiet()) return;
  // Only RadioButton13 is connected, but it toggles on both check and uncheck, so choosing Pixel
  // also arrives here.
  Model.Pending.Crop.PercentMode = RadioButton13->isChecked();
  Changed();
}

// The ratio stays as it was while checked: only unconstrained edits change it.
void CropPanel::ConstrainClicked(bool checked) {
  if (Quiet()) return;
  Model.Pending.Crop.ConstrainProportion = checked;
  Changed();
}

// All four edges of each unit are set together and checked once, so that no
// edge is held back by the old place of the edge opposite.
void CropPanel::Reset() {
  if (Model.State.LoadGuard) return;
  // Resets against the full size and empties the size line.
  Model.Pending.Crop = ResetCrop(Model.Pending.Crop, FullSize());
  SizeShown = false;
  Changed();
}

// The pointer moved the rectangle: the fields show it and the current crop
// layer takes it; the drag renders.
void CropPanel::DragMoved() {
  // The ratio follows the dragged rectangle unless proportions are constrained.
  if (!Model.Pending.Crop.ConstrainProportion) Ratio = CropRatio(PixelEdgesOf(Model.Pending.Crop));
  SizeShown = true;
  StoreInCurrentLayer();
  ShowSettings();
}

void CropPanel::Changed() {
  StoreInCurrentLayer();
  ShowSettings();
  // While the pointer is down the drag renders, so no render is done here.
  if (!Model.State.Pointer.PointerDown) Model.Render();
}

void CropPanel::StoreInCurrentLayer() {
  TLayer* current = Model.CurrentLayer();
  TCropLayer* layer = current ? LayerAs<TCropLayer>(*current) : nullptr;
  // Nothing is written when the current layer is not a crop layer or while LoadGuard is set.
  if (layer == nullptr || Model.State.LoadGuard) return;
  const CropSettings& crop = Model.Pending.Crop;
  layer->PercentMode = crop.PercentMode;
  // PixelMode is always stored as the opposite of PercentMode.
  layer->PixelMode = !crop.PercentMode;
  layer->ConstrainProportion = crop.ConstrainProportion;
  layer->LeftPercent = crop.LeftPercent;
  layer->TopPercent = crop.TopPercent;
  layer->RightPercent = crop.RightPercent;
  layer->BottomPercent = crop.BottomPercent;
  layer->LeftPx = crop.LeftPx;
  layer->TopPx = crop.TopPx;
  layer->RightPx = crop.RightPx;
  layer->BottomPx = crop.BottomPx;
}

bool CropPanel::Quiet() const { return Refreshing || Model.State.LoadGuard; }

std::optional<double> CropPanel::Constraint() const {
  // Without the box checked, no ratio is passed and the edges move freely.
  return Model.Pending.Crop.ConstrainProportion ? std::optional(Ratio) : std::nullopt;
}

QSize CropPanel::FullSize() const { return Model.State.FullSize; }

}  // namespace stampora

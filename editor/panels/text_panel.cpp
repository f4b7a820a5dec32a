#include "editor/panels/text_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>

#include "dialogs/text_memo_style.h"
#include "editor/anchor_buttons.h"
#include "editor/anchors.h"
#include "editor/panels/slider_pairs.h"
#include "editor/panels/text_panel_rules.h"
#include "engine/layers/text_layer.h"
#include "engine/text_lines.h"
#include "widgets/settings_choices.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

QString TextOf(const std::vector<std::u16string>& lines) {
  QStringList shown;
  for (const auto& line : lines) shown << QString::fromStdU16String(line);
  return shown.join('\n');
}

// The anchor buttons around the centre button at 173,287.
constexpr AnchorPlaces TextAnchorPlaces{{{173, 287},
                                         {173, 256},
                                         {194, 264},
                                         {204, 287},
                                         {194, 306},
                                         {173, 317},
                                         {152, 306},
                                         {143, 287},
                                         {152, 264}}};

}  // namespace

TextPanel::TextPanel(EditorModel& model, const EditorPictures& pictures, QWidget& window)
    : ToolPanel(LayerKind::Text, model, pictures.PanelBackground, window),
      Dialog(new Tadd_text_setup_form(pictures.TextSetup, DialogLinks(), &window)) {
  setObjectName("Panel_TEXT");
  Model.Pending.Text.Block.AutoFit = 1;  // auto-fit starts on, its reference taken on the first photo
  BuildText(pictures);
  BuildSliders();
  BuildPlacement(pictures);
  OK_button = AddOkButton("OK_button", {142, 361}, pictures.PanelOkSprite);
  window.installEventFilter(this);
  // A drag on the preview moves the text: the position fields follow it.
  Model.OnTextMoved = [this] { ShowPosition(); };
  RefreshWidgets();
}

TextPanel::~TextPanel() = default;

void TextPanel::BuildText(const EditorPictures& pictures) {
  auto* title = new QLabel("Text", this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  title->setFont(bold);
  title->setGeometry(14, 10, 120, 22);

  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName("Memo2");
  Memo2->setGeometry(9, 44, 222, 75);
  Memo2->setFrameShape(QFrame::NoFrame);
  connect(Memo2, &QPlainTextEdit::textChanged, this, [this] { Memo2Change(); });

  textsetup_button = new TVekImage(this);
  textsetup_button->setObjectName("textsetup_button");
  textsetup_button->setGeometry(148, 8, 80, 29);
  textsetup_button->setToolTip("Text settings");
  textsetup_button->setAccessibleName("Text settings");
  (new SpriteButton(*textsetup_button, pictures.TextSetupButton, 0, [this] { OpenDialog(); }))
      ->Show(SpriteButton::Normal);
}

void TextPanel::BuildSliders() {
  const std::pair<const char*, QPoint> captions[] = {
      {"Opacity (%)", {16, 126}}, {"Rotation (degrees)", {16, 166}}, {"Placement and tile spacing", {16, 202}}};
  for (const auto& [caption, at] : captions) {
    auto* label = new QLabel(caption, this);
    label->move(at);
    label->adjustSize();
  }
  text_alpha = AddPairSlider(*this, "text_alpha", {63, 147, 160, 16}, 0, 255, [this] { Draw(); });
  Edit3 = AddPairBox(*this, "Edit3", {16, 144, 41, 20}, 100, 10);
  text_rotate = AddPairSlider(*this, "text_rotate", {63, 188, 160, 16}, 0, 360, [this] { Draw(); });
  edit4 = AddPairBox(*this, "edit4", {16, 184, 41, 20}, 360, 5);
  TILE_VALUE = AddPairBox(*this, "TILE_VALUE", {97, 219, 41, 20}, 500, 1);
  text_space = AddPairSlider(*this, "text_space", {144, 222, 85, 12}, 0, 500, [this] { Draw(); });
  connect(text_alpha, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(*text_alpha, *Edit3, PercentFromOpacity(v), &TextBlock::Alpha); });
  connect(Edit3, &QSpinBox::valueChanged, this, [this](int v) { SpinChanged(*text_alpha, OpacityFromPercent(v)); });
  connect(text_rotate, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(*text_rotate, *edit4, v, &TextBlock::Angle); });
  connect(edit4, &QSpinBox::valueChanged, this, [this](int v) { SpinChanged(*text_rotate, v); });
  connect(text_space, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(*text_space, *TILE_VALUE, v, &TextBlock::TileSpacing); });
  connect(TILE_VALUE, &QSpinBox::valueChanged, this, [this](int v) { SpinChanged(*text_space, v); });

  can_tile = new QComboBox(this);
  can_tile->setObjectName("can_tile");
  can_tile->setGeometry(16, 219, 73, 20);
  can_tile->addItems({"Single", "Tile"});
  connect(can_tile, &QComboBox::currentIndexChanged, this, [this](int index) { TileChosen(index); });
}

void TextPanel::BuildPlacement(const EditorPictures& pictures) {
  const std::pair<QLineEdit**, double TextBlock::*> fields[] = {{&edit_x1, &TextBlock::CenterX},
                                                                {&edit_y1, &TextBlock::CenterY}};
  const char* names[] = {"edit_x1", "edit_y1"};
  const char* captions[] = {"X offset:", "Y offset:"};
  for (int i = 0; i < 2; ++i) {
    auto* caption = new QLabel(captions[i], this);
    caption->move(23, 276 + 23 * i);
    QLineEdit* edit = *fields[i].first = new QLineEdit(this);
    edit->setObjectName(names[i]);
    edit->setGeometry(66, 272 + 25 * i, 49, 20);
    // Checked once finished (Enter, the focus leaving): "-" on the way to
    // "-20" is not yet a mistake.
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit, field = fields[i].second] { PositionFinished(*edit, field); });
  }
  AnchorButtons = AddAnchorButtons(*this, pictures.AnchorSprite, TextAnchorPlaces,
                                   [this](Anchor anchor) { ApplyAnchor(anchor); });

  CheckBox4 = new QCheckBox(this);
  CheckBox4->setObjectName("CheckBox4");
  CheckBox4->move(8, 338);
  CheckBox4->resize(18, 18);
  connect(CheckBox4, &QCheckBox::clicked, this, [this] { AutoFitClicked(); });
  Label9 = new QLabel(" Auto resize text to fit all images.", this);
  Label9->setObjectName("Label9");
  Label9->move(26, 338);
  Label9->adjustSize();
  Label9->installEventFilter(this);
}

TextSetupLinks TextPanel::DialogLinks() {
  TextSetupLinks links;
  links.ChangeLook = [this](AfterChange after, const TextLookChange& change) { ChangeLook(after, change); };
  links.TextTyped = [this](const QString& text) {
    if (Memo2->toPlainText() != text) Memo2->setPlainText(text);
  };
  links.After = [this](AfterChange after) { Follow(after); };
  links.IgnoreMouseDowns = Model.Links().IgnoreMouseDowns;
  if (const SettingsChoices* settings = Model.Links().Settings) links.DisplayTextSize = settings->DisplayTextSize();
  links.Activated = [this] { Model.State.ReinitOnActivate = false; };
  return links;
}

bool TextPanel::Filling() const { return Refreshing || Model.State.LoadGuard; }

void TextPanel::Change(AfterChange after, const TextChange& change) {
  if (Filling()) return;
  TextSettings& text = Model.Pending.Text;
  change(text.Lines, text.FontName, text.Block);
  if (TLayer* current = Model.CurrentLayer())
    if (auto* layer = LayerAs<TTextLayer>(*current)) change(layer->Lines, layer->FontName, *layer);
  Follow(after);
}

void TextPanel::Follow(AfterChange after) {
  if (after == AfterChange::Render) Draw();
  if (after == AfterChange::Refresh) CheckBox4->isChecked() ? RecheckAutoFit() : Draw();
}

// An anchored text moves with what changes its size: the position fields
// show where the render put it.
void TextPanel::Draw() {
  Model.Render();
  ShowPosition();
}

void TextPanel::ChangeLook(AfterChange after, const TextLookChange& change) {
  Change(AfterChange::Nothing, [&](std::vector<std::u16string>&, std::string& fontName, TextBlock& block) {
    change(block, fontName);
  });
  StyleOwnMemo();
  Follow(after);
}

void TextPanel::RefreshWidgets() {
  const bool wasRefreshing = std::exchange(Refreshing, true);
  const TextSettings& text = Model.Pending.Text;
  const TextBlock& block = text.Block;
  if (Memo2->toPlainText() != TextOf(text.Lines)) Memo2->setPlainText(TextOf(text.Lines));
  text_alpha->setValue(block.Alpha);
  Edit3->setValue(PercentFromOpacity(block.Alpha));
  text_rotate->setValue(block.Angle);
  edit4->setValue(block.Angle);
  can_tile->setCurrentIndex(block.Tiled ? 1 : 0);
  text_space->setValue(block.TileSpacing);
  TILE_VALUE->setValue(block.TileSpacing);
  ShowTileState();
  edit_x1->setModified(false);
  edit_y1->setModified(false);
  ShowPosition();
  CheckBox4->setChecked(block.AutoFit);
  StyleOwnMemo();
  Dialog->ShowLook(block, text.FontName);
  Dialog->MemoGuard = true;
  Dialog->SetText(Memo2->toPlainText());
  Dialog->MemoGuard = false;
  Refreshing = wasRefreshing;
}

void TextPanel::StyleOwnMemo() {
  const SettingsChoices* settings = Model.Links().Settings;
  StyleMemo(*Memo2, Model.Pending.Text.Block, Model.Pending.Text.FontName,
            settings ? settings->DisplayTextSize() : 12);
}

// A field the user is typing in keeps what is typed.
void TextPanel::ShowPosition() {
  const TextBlock& block = Model.Pending.Text.Block;
  for (auto [edit, value] : {std::pair{edit_x1, block.CenterX}, std::pair{edit_y1, block.CenterY}})
    if (!edit->isModified()) edit->setText(PositionText(value));
}

void TextPanel::ShowTileState() {
  const bool tiled = Model.Pending.Text.Block.Tiled != 0;
  TILE_VALUE->setEnabled(tiled);
  text_space->setEnabled(tiled);
}

// The editor opened on a photo with auto-fit on and no reference yet: the
// reference is the text's size on that photo, measured without drawing, and
// the window draws once afterwards. Fitted to its own size the text keeps
// that size, so an anchored one is placed from it now and the position
// fields show where that render puts it.
void TextPanel::EditorOpened() {
  TextSettings& text = Model.Pending.Text;
  if (Model.Counts()[LayerKind::Text] != 0 || !CheckBox4->isChecked() || text.Block.FitWidth != 0) return;
  const TTextLayer::BlockSize size = Model.MeasureText();
  SetAutoFit(true, size, AfterChange::Nothing);
  text.WidthPx = size.Width;
  text.HeightPx = size.Height;
  ApplyAnchor(text.TextAnchor);
}

void TextPanel::Memo2Change() {
  const auto lines = SplitLines(Memo2->toPlainText().toStdU16String());
  Change(AfterChange::Nothing, [&](std::vector<std::u16string>& text, std::string&, TextBlock&) { text = lines; });
  if (Filling() || Dialog->MemoGuard) return;
  Dialog->MemoGuard = true;
  Dialog->SetText(Memo2->toPlainText());
  Follow(AfterChange::Refresh);
  Dialog->MemoGuard = false;
}

// The slider and its spin box show one setting; the slider writes the box
// under the sync guard, so that the box does not write the slider back.
void TextPanel::SliderMoved(QSlider& slider, QSpinBox& spin, int shown, int TextBlock::*field) {
  if (Filling()) return;
  Model.State.SyncGuard = true;
  spin.setValue(shown);
  Model.State.SyncGuard = false;
  const int value = slider.value();
  Change(AfterChange::Render, [field, value](auto&, auto&, TextBlock& block) { block.*field = value; });
}

void TextPanel::SpinChanged(QSlider& slider, int value) {
  if (Filling() || Model.State.SyncGuard) return;
  slider.setValue(value);
}

// Tiling starts from the picture's own corner, beyond it; a single text
// starts at the corner until it is moved or anchored.
void TextPanel::TileChosen(int index) {
  if (Filling()) return;
  const bool tiled = index == 1;
  const double centre = tiled ? -0.5 : 0;
  Change(AfterChange::Nothing, [&](auto&, auto&, TextBlock& block) {
    block.Tiled = tiled;
    block.CenterX = block.CenterY = centre;
  });
  ShowPosition();
  ShowTileState();
  Draw();
}

void TextPanel::PositionFinished(QLineEdit& edit, double TextBlock::*field) {
  if (Filling() || !edit.isModified()) return;
  edit.setModified(false);
  const PositionEntry entry = ReadTextPosition(edit.text());
  if (entry.NotANumber && Model.Tell) Model.Tell(PositionMessage);
  if (!entry.Shown.isEmpty()) edit.setText(entry.Shown);
  // During a drag the drag draws.
  const AfterChange after = Model.State.Pointer.PointerDown ? AfterChange::Nothing : AfterChange::Render;
  Change(after, [&](auto&, auto&, TextBlock& block) { block.*field = entry.Fraction; });
}

// The anchored place from the text's last measured size; the position goes
// through to the layer, and the text is drawn again only when the anchor
// changed. A picture of no size has no place to anchor to.
void TextPanel::ApplyAnchor(Anchor anchor) {
  TextSettings& text = Model.Pending.Text;
  const Surface& picture = Model.Photo().Picture;
  const auto centre = AnchoredCentre(anchor, text.WidthPx, text.HeightPx, picture.Width(), picture.Height());
  if (!centre) return;
  Change(AfterChange::Nothing, [&](auto&, auto&, TextBlock& block) {
    block.CenterX = ClampTextPosition(centre->X);
    block.CenterY = ClampTextPosition(centre->Y);
  });
  ShowPosition();
  if (std::exchange(text.TextAnchor, anchor) != anchor) Draw();
}

void TextPanel::AutoFitClicked() {
  if (Filling()) return;
  const bool on = CheckBox4->isChecked();
  SetAutoFit(on, on ? Model.MeasureText() : TTextLayer::BlockSize{}, AfterChange::Render);
}

// Auto-fit on keeps the share of the picture the text's own size takes.
void TextPanel::SetAutoFit(bool on, TTextLayer::BlockSize ownSize, AfterChange after) {
  const Surface& picture = Model.Photo().Picture;
  const bool measured = on && !picture.Empty() && ownSize.Width > 0;
  const double fitWidth = measured ? static_cast<double>(ownSize.Width) / picture.Width() : 0;
  const double fitAspect = measured ? static_cast<double>(ownSize.Height) / ownSize.Width : 0;
  Change(after, [&](auto&, auto&, TextBlock& block) {
    block.AutoFit = on;
    if (!measured) return;
    block.FitWidth = fitWidth;
    block.FitAspect = fitAspect;
  });
}

// The text changed its size: auto-fit takes the share of the picture it has
// now, measured without drawing, and the text is drawn once.
void TextPanel::RecheckAutoFit() { SetAutoFit(true, Model.MeasureText(), AfterChange::Render); }

void TextPanel::OpenDialog() {
  Dialog->ShowLook(Model.Pending.Text.Block, Model.Pending.Text.FontName);
  Dialog->ShowBeside(*window());
}

bool TextPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label9 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    CheckBox4->click();
    return true;
  }
  // Leaving the editor closes the dialog.
  if (watched == window() && event->type() == QEvent::Hide) Dialog->close();
  return ToolPanel::eventFilter(watched, event);
}

}  // namespace stampora

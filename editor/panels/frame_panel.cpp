/*
 * Builds the frame tool's panel and keeps the pending frame settings and the current frame layer
 * in step with its controls. A control writes through Write, which sets one FrameBlock field, or
 * through ChangeFrame, which applies a change to the pending frame and to a current frame layer
 * and then renders. RefreshWidgets fills the controls under the load guard, so their handlers
 * write nothing back. Two FrameDropList pop-ups list the texture and pattern pictures, filled once
 * from the application folders, and hide when a press lands outside them and their openers. During
 * a render, PrepareForRender readies the pictures and defers any messages until the render has
 * returned.
 */
#include "editor/panels/frame_panel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "editor/panels/frame_panel_rules.h"
#include "engine/layers/layer_kinds.h"
#include "widgets/tvek_image.h"

namespace stampora {

// A colour swatch: a left-button release asks for another colour.
class ColourSwatch : public QWidget {
 public:
  explicit ColourSwatch(QWidget& parent) : QWidget(&parent) {}
  void SetColour(Colour colour) {
    Shown = colour;
    update();
  }
  Colour Value() const { return Shown; }

  std::function<void()> OnPressed;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // A disabled swatch paints grey instead of its colour, so a switched-off group shows no
    // colours.
    painter.fillRect(rect(), isEnabled() ? QColor(RedOf(Shown), GreenOf(Shown), BlueOf(Shown)) : QColor(200, 200, 200));
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The release must fall inside the swatch, and any button but the right one counts; a press
    // dragged off the swatch asks for nothing.
    if (event->button() != Qt::RightButton && rect().contains(event->position().toPoint()) && OnPressed) OnPressed();
  }

 private:
  Colour Shown = Black;
};

namespace {

// Both drop lists share this fixed width; their height comes from DropListHeight for the picture
// count.
constexpr int DropListWidth = 168;

std::optional<Colour> AskForColour(QWidget& owner, Colour current) {
  const QColor chosen =
      QColorDialog::getColor(QColor(RedOf(current), GreenOf(current), BlueOf(current)), &owner, "Color");
  // A cancelled dialog gives an invalid colour, which becomes "no colour", and AddSwatch then
  // changes nothing.
  if (!chosen.isValid()) return std::nullopt;
  return MakeColour(chosen.red(), chosen.green(), chosen.blue());
}

QImage PictureBoxImage(const FramePictureList& list, int index) {
  // An index out of range, such as −1 for no selection, gives an empty image, which clears the
  // picture box.
  if (index < 0 || index >= list.Count()) return {};
  return list.Icons[static_cast<std::size_t>(index)].scaled(43, 43, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Sees every mouse press of the program while it is installed on the
// application: first as its window receives it, then as each widget does.
class PressWatch final : public QObject {
 public:
  PressWatch(QObject& owner, std::function<void(const QObject&, QPoint)> pressed)
      : QObject(&owner), Pressed(std::move(pressed)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress)
      Pressed(*watched, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    // Returning false lets every press still reach its receiver: the filter only watches.
    return false;
  }

 private:
  std::function<void(const QObject&, QPoint)> Pressed;
};

}  // namespace

FrameDropList::FrameDropList(QWidget& panel, std::vector<QWidget*> openers)
    : QListWidget(&panel),
      Openers(std::move(openers)),
      Presses(new PressWatch(*this, [this](const QObject& receiver, QPoint at) {
        // A press outside the list and its openers hides it. A press on an opener is left to that
        // opener's own toggle, so the toggle is not undone.
        if (!Holds(receiver, at)) hide();
      })) {
  // An icon grid with FrameIconSize icons in 50-pixel cells and no horizontal scrolling; the list
  // stays hidden until an opener toggles it.
  setViewMode(QListView::IconMode);
  setIconSize(QSize(FrameIconSize, FrameIconSize));
  setGridSize(QSize(50, 50));
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  hide();
}

void FrameDropList::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  hide();
}

void FrameDropList::mouseReleaseEvent(QMouseEvent* event) {
  // A right-button release closes the list without passing the release on.
  if (event->button() == Qt::RightButton) return hide();
  QListWidget::mouseReleaseEvent(event);
}

void FrameDropList::showEvent(QShowEvent* event) {
  QListWidget::showEvent(event);
  // The application-wide watch is installed on show and removed on hide, so presses are watched
  // only while the list is open.
  QCoreApplication::instance()->installEventFilter(Presses);
}

void FrameDropList::hideEvent(QHideEvent* event) {
  QCoreApplication::instance()->removeEventFilter(Presses);
  QListWidget::hideEvent(event);
}

// A press is told to its window before its widgets, and told again to each
// parent that its widget leaves it to: only a widget's delivery counts, and
// where the press was, so that all deliveries of one press agree.
bool FrameDropList::Holds(const QObject& receiver, QPoint screenPosition) const {
  const auto* widget = qobject_cast<const QWidget*>(&receiver);
  // A receiver that is not a widget never counts as a press outside; a press in another window
  // always does.
  if (widget == nullptr) return true;
  if (widget->window() != window()) return false;
  const auto under = [&](const QWidget* shown) {
    // The test uses the screen position, not the receiver, so every delivery of one press gives
    // the same answer.
    return shown->isVisible() && shown->rect().contains(shown->mapFromGlobal(screenPosition));
  };
  return under(this) || std::any_of(Openers.begin(), Openers.end(), under);
}

// Texture is on, and no texture or pattern is chosen yet (−1); FillLists later sets the first
// pictures when the folders have any.
FrameBlock FramePanel::DefaultFrameBlock() {
  FrameBlock block;
  block.TextureOn = 1;
  block.TextureIndex = block.PatternIndex = -1;
  block.TextureBackColor = Black;
  block.TextureSize = 30;
  block.InnerLineWidth = 3;
  block.InnerLineColor = White;
  block.FrameAlpha = 255;
  block.PatternBackColor = Black;
  block.PatternOpacity = 100;
  block.LowQuality = 1;
  block.LineWidth = 3;
  block.LineColor1 = MakeColour(255, 128, 64);
  block.LineColor2 = MakeColour(255, 255, 0);
  block.LineColor3 = MakeColour(128, 0, 64);
  block.LoadedPatternId = block.PatternId = -1;
  return block;
}

FramePanel::FramePanel(EditorModel& model, const QImage& background, const QImage& okSprite, QWidget& window)
    : ToolPanel(LayerKind::Frame, model, background, window), Preparation(model.Pictures()) {
  setObjectName("Panel_FRAME");
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  // Swatches ask through this hook and not the dialog directly, so what asks for a colour can be
  // swapped.
  ChooseColour = [this](Colour current) { return AskForColour(*this, current); };
  Model.Pending.Frame.Block = DefaultFrameBlock();
  // Each render calls back into PrepareForRender for the pending frame; the hook is set before any
  // widget can trigger a render.
  Model.Pending.Frame.Prepare = [this](FrameSettings& frame) { PrepareForRender(frame); };
  BuildTexture();
  BuildPattern();
  BuildOuterLine();
  OK_button2 = AddOkButton("OK_button2", {142, 361}, okSprite);
  if (auto* ground = findChild<TVekImage*>("PanelBackground"))
    connect(ground, &TVekImage::OnMouseDown, this, [this] { listbox1->hide(), listbox2->hide(); });
  // Called after all three parts are built, because it reads every control.
  RefreshWidgets();
}

QLabel* FramePanel::AddLabel(const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->move(at);
  label->adjustSize();
  return label;
}

QCheckBox* FramePanel::AddCheck(const char* name, const QString& text, QPoint at) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(name);
  box->move(at);
  box->adjustSize();
  return box;
}

QSpinBox* FramePanel::AddSpin(const char* name, QRect place, int low, int high, int step) {
  auto* spin = new QSpinBox(this);
  spin->setObjectName(name);
  spin->setGeometry(place);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  return spin;
}

// Checked once typed out, so that a minus sign on its own is no error.
QLineEdit* FramePanel::AddNumberEdit(const char* name, QRect place, int fallback, Int FrameBlock::*field) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setGeometry(place);
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, fallback, field] {
    // Text that cannot be read falls back to the field's default, which is 8 for the line width
    // and 0 for the others: "abc" becomes 0.
    const int value = WholeNumberOr(edit->text(), fallback);
    // The edit is rewritten only when its text differs from the number, so " 07" becomes "7".
    if (QString::number(value) != edit->text().trimmed()) edit->setText(QString::number(value));
    // An unchanged value writes nothing, so leaving an edit without typing causes no write.
    if (Model.Pending.Frame.Block.*field != value) Write(field, value);
  });
  return edit;
}

// A cancelled colour dialog changes nothing and draws nothing.
ColourSwatch* FramePanel::AddSwatch(const char* name, QRect place, Colour FrameBlock::*field) {
  auto* swatch = new ColourSwatch(*this);
  swatch->setObjectName(name);
  swatch->setGeometry(place);
  swatch->OnPressed = [this, swatch, field] {
    if (const auto chosen = ChooseColour(swatch->Value())) {
      swatch->SetColour(*chosen);
      Write(field, *chosen);
    }
  };
  return swatch;
}

template <class Value>
void FramePanel::Write(Value FrameBlock::*field, Value value) {
  WriteThrough<TFrameLayer, FrameBlock>(Model.Pending.Frame.Block, [&](FrameBlock& block) { block.*field = value; });
}

template <class Change>
void FramePanel::ChangeFrame(Change change) {
  // Nothing is written while RefreshWidgets fills the controls from the settings.
  if (Model.State.LoadGuard) return;
  FrameSettings& pending = Model.Pending.Frame;
  // The same change runs on the pending settings and then on the current layer when it is a frame
  // layer, so the two stay equal.
  change(pending.Block, pending.TexturePath, pending.PatternPath);
  if (TLayer* current = Model.CurrentLayer())
    if (auto* layer = LayerAs<TFrameLayer>(*current)) change(*layer, layer->TexturePath, layer->PatternPath);
  Model.Render();
}

void FramePanel::BuildTexture() {
  radio_texture = AddCheck("radio_texture", "Texture", {20, 16});
  Image_texture = new TVekImage(this);
  Image_texture->setObjectName("Image_texture");
  Image_texture->setGeometry(20, 39, 43, 43);
  SpeedButton3 = new QToolButton(this);
  SpeedButton3->setObjectName("SpeedButton3");
  SpeedButton3->setGeometry(64, 39, 9, 43);
  SpeedButton3->setArrowType(Qt::DownArrow);
  QLabel* back = AddLabel("Label37", "Back Color:", {173, 40});
  Shape2 = AddSwatch("Shape2", {173, 57, 46, 20}, &FrameBlock::TextureBackColor);
  QLabel* type = AddLabel("Label33", "Type:", {16, 110});
  texture_combobox = new QComboBox(this);
  texture_combobox->setObjectName("texture_combobox");
  texture_combobox->setGeometry(48, 107, 81, 20);
  texture_combobox->addItems({"Rectangle", "Ellipse", "Diamond"});
  QLabel* size = AddLabel("Label34", "Size:", {150, 110});
  texture_size = AddSpin("texture_size", {179, 107, 46, 20}, 0, 1000, 10);
  innerline = AddCheck("innerline", "Inner Line", {18, 132});
  InnerLineWidthLabel = AddLabel("Label35", "Width:", {40, 153});
  texture_width = AddSpin("texture_width", {77, 150, 44, 20}, 1, 1000, 1);
  QLabel* colour = AddLabel("Label36", "Color:", {146, 153});
  Shape1 = AddSwatch("Shape1", {179, 153, 46, 14}, &FrameBlock::InnerLineColor);
  // edit7 shows FrameAlpha as a percentage of 255 and is tied to frame_alpha in both directions
  // below.
  edit7 = AddSpin("edit7", {17, 191, 44, 20}, 0, 100, 10);
  frame_alpha = new QSlider(Qt::Horizontal, this);
  frame_alpha->setObjectName("frame_alpha");
  frame_alpha->setGeometry(64, 196, 160, 16);
  frame_alpha->setRange(0, 255);
  TextureGroup = {type,  texture_combobox, size,          texture_size, innerline, colour, Shape1,
                  edit7, frame_alpha,      Image_texture, SpeedButton3, back,      Shape2};

  // Toggling stores the on flag together with the list's current row and its path, so turning the
  // texture on takes whatever row is shown.
  connect(radio_texture, &QCheckBox::toggled, this, [this](bool on) {
    EnableGroups();
    const int index = listbox2->currentRow();
    const std::string path = TextureList.PathAt(index);
    ChangeFrame([&](FrameBlock& block, std::string& texture, std::string&) {
      block.TextureOn = on;
      block.TextureIndex = index;
      texture = path;
    });
  });
  connect(innerline, &QCheckBox::toggled, this, [this](bool on) {
    EnableGroups();
    Write(&FrameBlock::InnerLineOn, static_cast<Flag>(on));
  });
  connect(texture_combobox, &QComboBox::currentIndexChanged, this,
          [this](int shape) { Write(&FrameBlock::Shape, shape); });
  connect(texture_size, &QSpinBox::valueChanged, this, [this](int value) { Write(&FrameBlock::TextureSize, value); });
  connect(texture_width, &QSpinBox::valueChanged, this,
          [this](int value) { Write(&FrameBlock::InnerLineWidth, value); });
  connect(frame_alpha, &QSlider::valueChanged, this, [this](int value) {
    // SyncGuard stops edit7's handler from setting the slider back, which could move it: slider
    // 129 shows 51, and 51 × 2.55 = 130.05 would round to 130.
    Model.State.SyncGuard = true;
    edit7->setValue(Round(value / 2.55));
    Write(&FrameBlock::FrameAlpha, value);
    Model.State.SyncGuard = false;
  });
  connect(edit7, &QSpinBox::valueChanged, this, [this](int value) {
    if (!Model.State.SyncGuard) frame_alpha->setValue(Round(value * 2.55));
  });
  // Drawn quickly while the slider is held, at full quality once it is let go.
  connect(frame_alpha, &QSlider::sliderReleased, this, [this] { Model.Render(); });
  // Presses on the arrow button and on the picture do not hide the list; their own handlers toggle
  // it.
  listbox2 = new FrameDropList(*this, {SpeedButton3, Image_texture});
  listbox2->setObjectName("listbox2");
  listbox2->move(20, 84);
  // Opening one list always closes the other.
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { ToggleList(*listbox2, *listbox1); });
  connect(Image_texture, &TVekImage::OnMouseUp, this, [this](Qt::MouseButton button) {
    if (button != Qt::RightButton) ToggleList(*listbox2, *listbox1);
  });
  // Changing the row chooses the texture at once; a double click only closes the list.
  connect(listbox2, &QListWidget::currentRowChanged, this, [this](int row) { ChooseTexture(row); });
  connect(listbox2, &QListWidget::itemDoubleClicked, listbox2, &QWidget::hide);
}

void FramePanel::BuildPattern() {
  Radio_image = AddCheck("Radio_image", "Pattern", {96, 16});
  Image_PATTER = new TVekImage(this);
  Image_PATTER->setObjectName("Image_PATTER");
  Image_PATTER->setGeometry(96, 39, 43, 43);
  SpeedButton2 = new QToolButton(this);
  SpeedButton2->setObjectName("SpeedButton2");
  SpeedButton2->setGeometry(140, 39, 9, 43);
  SpeedButton2->setArrowType(Qt::DownArrow);
  QLabel* x = AddLabel("Label12", "X offset:", {16, 231});
  LabeledEdit18 = AddNumberEdit("LabeledEdit18", {67, 228, 56, 20}, 0, &FrameBlock::PatternOffsetX);
  QLabel* y = AddLabel("Label31", "Y offset:", {16, 252});
  LabeledEdit19 = AddNumberEdit("LabeledEdit19", {67, 249, 56, 20}, 0, &FrameBlock::PatternOffsetY);
  QLabel* back = AddLabel("Label29", "Back Color:", {122, 230});
  Shape48 = AddSwatch("Shape48", {179, 230, 46, 14}, &FrameBlock::PatternBackColor);
  QLabel* opacity = AddLabel("Label32", "Opacity:", {131, 252});
  frame_alpha_edit = AddSpin("frame_alpha_edit", {179, 249, 46, 20}, 0, 100, 10);
  auto* qualities = new QWidget(this);
  qualities->setObjectName("Panel1");
  qualities->setGeometry(15, 272, 212, 20);
  RadioButton3 = new QRadioButton("High Quality", qualities);
  RadioButton3->setObjectName("RadioButton3");
  RadioButton3->move(0, 0);
  RadioButton1 = new QRadioButton("Low Quality", qualities);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->move(106, 0);
  PatternGroup = {Image_PATTER,     SpeedButton2, x,           LabeledEdit18, y, LabeledEdit19, back, Shape48, opacity,
                  frame_alpha_edit, RadioButton3, RadioButton1};

  connect(Radio_image, &QCheckBox::toggled, this, [this](bool on) {
    EnableGroups();
    // Takes SelectedPattern rather than the list's row. ChoosePattern updates it only outside
    // loads, and RefreshWidgets sets it from the pending path.
    const int index = SelectedPattern;
    const std::string path = PatternList.PathAt(index);
    ChangeFrame([&](FrameBlock& block, std::string&, std::string& pattern) {
      block.PatternOn = on;
      block.PatternIndex = index;
      pattern = path;
      block.LoadedPatternId = -1;  // the path may be another one now: read it afresh
    });
  });
  connect(frame_alpha_edit, &QSpinBox::valueChanged, this,
          [this](int value) { Write(&FrameBlock::PatternOpacity, value); });
  // One button's change unchecks the other: one write for both.
  connect(RadioButton3, &QRadioButton::toggled, this, [this](bool high) {
    ChangeFrame([&](FrameBlock& block, std::string&, std::string&) {
      block.HighQuality = high;
      block.LowQuality = !high;
    });
  });
  listbox1 = new FrameDropList(*this, {SpeedButton2, Image_PATTER});
  listbox1->setObjectName("listbox1");
  listbox1->move(60, 84);
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { ToggleList(*listbox1, *listbox2); });
  connect(Image_PATTER, &TVekImage::OnMouseUp, this, [this](Qt::MouseButton button) {
    if (button != Qt::RightButton) ToggleList(*listbox1, *listbox2);
  });
  connect(listbox1, &QListWidget::currentRowChanged, this, [this](int row) { ChoosePattern(row); });
  connect(listbox1, &QListWidget::itemDoubleClicked, listbox1, &QWidget::hide);
}

void FramePanel::BuildOuterLine() {
  Radio_color = AddCheck("Radio_color", "Outer Line", {162, 16});
  QLabel* width = AddLabel("Label27", "Line Width:", {16, 311});
  // The line width falls back to 8 when its text cannot be read.
  LabeledEdit16 = AddNumberEdit("LabeledEdit16", {77, 308, 35, 20}, 8, &FrameBlock::LineWidth);
  QLabel* frameWidth = AddLabel("Label28", "Frame Width:", {118, 311});
  LabeledEdit17 = AddNumberEdit("LabeledEdit17", {188, 308, 35, 20}, 0, &FrameBlock::OuterWidth);
  QLabel* one = AddLabel("Label11", "1:", {18, 336});
  Shape46 = AddSwatch("Shape46", {31, 336, 39, 15}, &FrameBlock::LineColor1);
  QLabel* two = AddLabel("Label25", "2:", {96, 336});
  Shape45 = AddSwatch("Shape45", {109, 336, 39, 15}, &FrameBlock::LineColor2);
  QLabel* three = AddLabel("Label26", "3:", {171, 336});
  Shape44 = AddSwatch("Shape44", {184, 336, 39, 15}, &FrameBlock::LineColor3);
  OuterLineGroup = {width, LabeledEdit16, frameWidth, LabeledEdit17, one, Shape46, two, Shape45, three, Shape44};
  connect(Radio_color, &QCheckBox::toggled, this, [this](bool on) {
    EnableGroups();
    Write(&FrameBlock::OuterLineOn, static_cast<Flag>(on));
  });
}

void FramePanel::EnableGroups() {
  const auto enable = [](const std::vector<QWidget*>& group, bool on) {
    for (QWidget* widget : group) widget->setEnabled(on);
  };
  enable(TextureGroup, radio_texture->isChecked());
  enable(PatternGroup, Radio_image->isChecked());
  enable(OuterLineGroup, Radio_color->isChecked());
  // The inner line's width and colour need both boxes checked: with the texture off they stay
  // disabled, even when Inner Line is checked.
  const bool inner = radio_texture->isChecked() && innerline->isChecked();
  for (QWidget* widget : std::initializer_list<QWidget*>{InnerLineWidthLabel, texture_width, Shape1})
    widget->setEnabled(inner);
  // A part whose folder had no pictures cannot be checked on.
  radio_texture->setEnabled(TextureList.Count() > 0);
  Radio_image->setEnabled(PatternList.Count() > 0);
}

void FramePanel::ToggleList(FrameDropList& shown, FrameDropList& other) {
  other.hide();
  // When opened, the list is raised above its siblings and takes focus, so losing focus hides it
  // through focusOutEvent.
  shown.setVisible(!shown.isVisible());
  if (shown.isVisible()) {
    shown.raise();
    shown.setFocus();
  }
}

void FramePanel::ChooseTexture(int index) {
  // Negative rows, as when a list is cleared, and rows out of range are ignored.
  if (index < 0 || index >= TextureList.Count()) return;
  Image_texture->SetPicture(PictureBoxImage(TextureList, index));
  const std::string path = TextureList.PathAt(index);
  ChangeFrame([&](FrameBlock& block, std::string& texture, std::string&) {
    block.TextureIndex = index;
    texture = path;
  });
}

// A chosen pattern is read afresh by the layer; the pending frame reads it
// only when it is not the one prepared last.
void FramePanel::ChoosePattern(int index) {
  if (index < 0 || index >= PatternList.Count()) return;
  Image_PATTER->SetPicture(PictureBoxImage(PatternList, index));
  // During a load the selection is left alone; RefreshWidgets sets it from the path afterwards.
  if (!Model.State.LoadGuard) SelectedPattern = index;
  const std::string path = PatternList.PathAt(index);
  ChangeFrame([&](FrameBlock& block, std::string&, std::string& pattern) {
    block.PatternIndex = block.PatternId = index;
    block.LoadedPatternId = -1;
    pattern = path;
  });
}

void FramePanel::FillDropList(FrameDropList& list, const FramePictureList& pictures) {
  list.clear();
  for (const QImage& icon : pictures.Icons) list.addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(icon)), {}));
  // A folder without pictures gives a list of zero height.
  list.resize(DropListWidth, pictures.Count() == 0 ? 0 : DropListHeight(pictures.Count()));
}

// Once, when the editor is first opened. A folder without pictures leaves its
// part off and the outer line on.
void FramePanel::FillLists() {
  // The Filled flags make this run only once.
  if (PatternList.Filled && TextureList.Filled) return;
  // Without a folder service the paths are relative to the working folder.
  const std::string appDir = Model.Links().Folders ? Model.Links().Folders->AppDir().toStdString() : std::string();
  FillPictureList(PatternList, appDir + "pattern", true, Model.Links().Progress, window());
  FillPictureList(TextureList, appDir + "Texture", false, Model.Links().Progress, window());
  FillDropList(*listbox1, PatternList);
  FillDropList(*listbox2, TextureList);
  FrameSettings& pending = Model.Pending.Frame;
  // An empty folder switches its part off. If either folder is empty, the outer line is turned on.
  if (PatternList.Count() == 0) pending.Block.PatternOn = 0;
  if (TextureList.Count() == 0) pending.Block.TextureOn = 0;
  if (PatternList.Count() == 0 || TextureList.Count() == 0) pending.Block.OuterLineOn = 1;
  // The first picture becomes the default only when no path is set yet, so a path already in the
  // settings is kept.
  if (pending.PatternPath.empty() && PatternList.Count() > 0) {
    pending.PatternPath = PatternList.PathAt(0);
    pending.Block.PatternIndex = pending.Block.PatternId = 0;
  }
  if (pending.TexturePath.empty() && TextureList.Count() > 0) {
    pending.TexturePath = TextureList.PathAt(0);
    pending.Block.TextureIndex = 0;
  }
}

void FramePanel::EditorOpened() {
  FillLists();
  RefreshWidgets();
}

void FramePanel::Activated() {
  FillLists();
  RefreshWidgets();
  // Unlike EditorOpened, activation also renders.
  Model.Render();
}

// Under the load guard: the controls' own handlers write nothing back.
void FramePanel::RefreshWidgets() {
  // The old guard value is restored at the end, so a refresh inside a load leaves the guard on.
  const bool guarded = std::exchange(Model.State.LoadGuard, true);
  const FrameSettings& frame = Model.Pending.Frame;
  const FrameBlock& block = frame.Block;
  radio_texture->setChecked(block.TextureOn);
  Radio_image->setChecked(block.PatternOn);
  Radio_color->setChecked(block.OuterLineOn);
  // IndexOf can give −1 for a path not in the list; the row and the picture are then cleared.
  const int texture = TextureList.IndexOf(frame.TexturePath);
  listbox2->setCurrentRow(texture);
  Image_texture->SetPicture(PictureBoxImage(TextureList, texture));
  const int pattern = PatternList.IndexOf(frame.PatternPath);
  listbox1->setCurrentRow(pattern);
  Image_PATTER->SetPicture(PictureBoxImage(PatternList, pattern));
  SelectedPattern = pattern;
  Shape2->SetColour(block.TextureBackColor);
  // Shape is clamped to the three entries of the combo box.
  texture_combobox->setCurrentIndex(std::clamp(block.Shape, 0, 2));
  texture_size->setValue(block.TextureSize);
  innerline->setChecked(block.InnerLineOn);
  texture_width->setValue(block.InnerLineWidth);
  Shape1->SetColour(block.InnerLineColor);
  frame_alpha->setValue(block.FrameAlpha);
  edit7->setValue(Round(block.FrameAlpha / 2.55));
  LabeledEdit18->setText(QString::number(block.PatternOffsetX));
  LabeledEdit19->setText(QString::number(block.PatternOffsetY));
  Shape48->SetColour(block.PatternBackColor);
  frame_alpha_edit->setValue(block.PatternOpacity);
  (block.HighQuality ? RadioButton3 : RadioButton1)->setChecked(true);
  LabeledEdit16->setText(QString::number(block.LineWidth));
  LabeledEdit17->setText(QString::number(block.OuterWidth));
  Shape46->SetColour(block.LineColor1);
  Shape45->SetColour(block.LineColor2);
  Shape44->SetColour(block.LineColor3);
  EnableGroups();
  Model.State.LoadGuard = guarded;
}

// Inside a render: the pictures are made ready and the messages wait until
// the render has returned.
void FramePanel::PrepareForRender(FrameSettings& frame) {
  const Surface& working = Model.Photo().Picture;
  // The pattern comes from SelectedPattern. Its ids are copied back into the block whether or not
  // the pattern is on.
  if (frame.Block.PatternOn) Preparation.PreparePattern(PatternList, SelectedPattern, frame.Resources);
  frame.Block.PatternId = frame.Resources.PatternId;
  frame.Block.LoadedPatternId = frame.Resources.LoadedPatternId;
  if (frame.Block.TextureOn)
    Preparation.PrepareTexture(frame.TexturePath, frame.Block, working.Width(), working.Height(),
                               Model.State.EditScaleX, Model.State.EditScaleY, frame.Resources);
  // Messages are shown from a zero-delay timer once the render has returned; MessagesQueued keeps
  // several renders to one pending timer.
  if (Preparation.HasMessages() && !std::exchange(MessagesQueued, true))
    QTimer::singleShot(0, this, [this] { ShowMessages(); });
}

void FramePanel::ShowMessages() {
  // Cleared before the messages are taken, so a later render can queue a new timer.
  MessagesQueued = false;
  for (const QString& message : Preparation.TakeMessages())
    if (Model.Tell) Model.Tell(message);
}

}  // namespace stampora

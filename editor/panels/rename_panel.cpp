/*
 * Lays out the rename panel and keeps its widgets, the pending rename settings and the selected
 * rename layer in step. Each widget's signal writes one field of Model.Pending.Rename and then
 * calls Changed, which copies the settings into the current rename layer and refills the widgets.
 * RefreshWidgets sets Refreshing so the signals its own setters raise are ignored, and Quiet also
 * ignores them while the model's LoadGuard is set. RenamePreview reads the photo list and the
 * pending settings by reference and works out a new name only when the view asks for that row, so
 * Rebuild only has to reset the model.
 */
#include "editor/panels/rename_panel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include "editor/pending_layers.h"
#include "engine/layers/layer_kinds.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

constexpr int FieldHeight = 22;
constexpr int FieldLeft = 112;
constexpr int RowHeight = 18;

// The combo's index is stored as RenameSettings::CaseChange, so this order is the meaning of each
// stored number: 0 is no change.
const QStringList CaseRules{"No Change",          "File name to Capital",   "File name to Lowercase",
                            "Extension to Capital", "Extension to Lowercase", "All to Capital",
                            "All to Lowercase"};

QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, &parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

QLineEdit* AddEdit(QWidget& parent, const char* name, QRect place) {
  auto* edit = new QLineEdit(&parent);
  edit->setObjectName(name);
  edit->setGeometry(place);
  return edit;
}

QToolButton* AddArrow(QWidget& parent, const char* name, Qt::ArrowType arrow, const QString& hint, QRect place) {
  auto* button = new QToolButton(&parent);
  button->setObjectName(name);
  button->setArrowType(arrow);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  button->setGeometry(place);
  return button;
}

// Only a text that differs is set, so that the cursor stays where the user
// is typing.
void ShowText(QLineEdit& edit, const QString& text) {
  if (edit.text() != text) edit.setText(text);
}

}  // namespace

RenamePreview::RenamePreview(const PhotoList& photos, const RenameSettings& settings, QObject* parent)
    : QAbstractTableModel(parent), Photos(photos), Settings(settings) {}

// Nothing is cached; the reset only makes the view ask again for the row count and the text of the
// rows it shows.
void RenamePreview::Rebuild() {
  beginResetModel();
  endResetModel();
}

// A flat table: only the invisible root has children, one row per photo and two columns.
int RenamePreview::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Photos.PhotoCount(); }

int RenamePreview::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant RenamePreview::data(const QModelIndex& index, int role) const {
  // A row at or past the list's current count shows nothing, so a list that changed before Rebuild
  // is never read past its end.
  if (role != Qt::DisplayRole || index.row() >= Photos.PhotoCount()) return {};
  const std::string& name = Photos[index.row()].FileName;
  // Column 0 is the file name as it is; column 1 works out the new name for that one row through
  // NewNameAt.
  return QString::fromStdString(index.column() == 0 ? name : NewNameAt(name, index.row(), Settings));
}

QVariant RenamePreview::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return section == 0 ? "Old Name" : "New Name";
}

RenamePanel::RenamePanel(EditorModel& model, const EditorPictures& pictures, QWidget& window)
    : ToolPanel(LayerKind::Rename, model, pictures.PanelBackground, window) {
  setObjectName("Panel_rename");
  // The two help lines get an 11-pixel font, smaller than the other captions.
  for (QLabel* help : {AddLabel(*this, "Label21", "* Represent the original extension.", {12, 6, 218, 18}),
                       AddLabel(*this, "Label22", "# Represent the alpha numeric counter.", {12, 24, 218, 18})}) {
    QFont small = help->font();
    small.setPixelSize(11);
    help->setFont(small);
  }
  BuildCounterFields();
  AddLabel(*this, "Label23", "Rename:", {12, 140, 98, FieldHeight});
  Edit1 = AddEdit(*this, "Edit1", {FieldLeft, 140, 118, FieldHeight});
  // The extension label and field are made but hidden. The field is read-only, yet RefreshWidgets
  // still fills it from the settings.
  AddLabel(*this, "Label24", "Extension Pattern:", {12, 0, 90, FieldHeight})->hide();
  Edit2 = AddEdit(*this, "Edit2", {FieldLeft, 0, 118, FieldHeight});
  Edit2->setReadOnly(true);
  Edit2->hide();
  ComboBox3 = new QComboBox(this);
  ComboBox3->setObjectName("ComboBox3");
  ComboBox3->addItems(CaseRules);
  ComboBox3->setGeometry(12, 168, 218, 24);

  // The preview holds references to the model's photo list and pending settings, so both must
  // outlive it.
  Preview = new RenamePreview(*Model.Links().Photos, Model.Pending.Rename, this);
  ListView1 = new QTableView(this);
  ListView1->setObjectName("ListView1");
  ListView1->setModel(Preview);
  ListView1->setGeometry(12, 198, 218, 154);
  ListView1->setShowGrid(true);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->verticalHeader()->hide();
  // Rows of one height: the view never measures the rows it does not show.
  ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView1->verticalHeader()->setDefaultSectionSize(RowHeight);
  ListView1->horizontalHeader()->resizeSection(0, 100);
  ListView1->horizontalHeader()->resizeSection(1, 200);

  reset_button2 = AddResetButton("reset_button2", {34, 361}, pictures.PanelOkSprite, [this] { Reset(); });
  ok_button5 = AddOkButton("ok_button5", {142, 361}, pictures.PanelOkSprite, [this] { Ok(); });

  // Only RadioButton2 is watched: the two buttons share a parent and exclude each other, so
  // checking either one toggles it, and StyleChosen reads which one is checked.
  connect(RadioButton2, &QRadioButton::toggled, this, [this] { StyleChosen(); });
  // textEdited fires for typing only, not for setText, so TakeStart and RefreshWidgets can rewrite
  // this field without coming back here.
  connect(LabeledEdit1, &QLineEdit::textEdited, this, [this](const QString& text) { StartTyped(text); });
  connect(UpDown5Up, &QToolButton::clicked, this, [this] { StartStepped(1); });
  connect(UpDown5Down, &QToolButton::clicked, this, [this] { StartStepped(-1); });
  connect(LabeledEdit5, &QSpinBox::valueChanged, this, [this](int step) {
    if (Quiet()) return;
    Model.Pending.Rename.CounterStep = step;
    Changed();
  });
  // textChanged also fires for RefreshWidgets' setText; Quiet is what keeps that from writing the
  // pattern back.
  connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& pattern) {
    if (Quiet()) return;
    Model.Pending.Rename.NamePattern = pattern.toStdString();
    Changed();
  });
  // activated fires only for a user's choice, not for setCurrentIndex.
  connect(ComboBox3, &QComboBox::activated, this, [this](int rule) {
    if (Quiet()) return;
    Model.Pending.Rename.CaseChange = rule;
    Changed();
  });
  // The widgets start from whatever the pending settings hold now.
  RefreshWidgets();
}

void RenamePanel::BuildCounterFields() {
  RadioButton2 = new QRadioButton("Numeric auto counter.", this);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton2->setGeometry(12, 44, 218, 20);
  RadioButton9 = new QRadioButton("Alpha auto counter.", this);
  RadioButton9->setObjectName("RadioButton9");
  RadioButton9->setGeometry(12, 64, 218, 20);
  AddLabel(*this, "Label46", "Beginning point", {12, 88, 98, FieldHeight});
  LabeledEdit1 = AddEdit(*this, "LabeledEdit1", {FieldLeft, 88, 98, FieldHeight});
  UpDown5Up = AddArrow(*this, "UpDown5Up", Qt::UpArrow, "Up", {212, 88, 18, 11});
  UpDown5Down = AddArrow(*this, "UpDown5Down", Qt::DownArrow, "Down", {212, 99, 18, 11});
  AddLabel(*this, "Label47", "Increasing", {12, 114, 98, FieldHeight});
  LabeledEdit5 = new QSpinBox(this);
  LabeledEdit5->setObjectName("LabeledEdit5");
  // A stored step outside 0..10000 is shown clamped by setValue, and because that happens while
  // Refreshing is set, the setting keeps its own value.
  LabeledEdit5->setRange(0, 10000);
  LabeledEdit5->setGeometry(FieldLeft, 114, 118, FieldHeight);
}

void RenamePanel::RefreshWidgets() {
  const RenameSettings& rename = Model.Pending.Rename;
  // Refreshing stays set from the first setter to the last, so no signal they raise writes back
  // into the settings.
  Refreshing = true;
  RadioButton2->setChecked(rename.Style == CounterStyle::Numeric);
  RadioButton9->setChecked(rename.Style == CounterStyle::Letters);
  ShowText(*LabeledEdit1, CounterStartText(rename.CounterStart, rename.Style));
  LabeledEdit5->setValue(static_cast<int>(rename.CounterStep));
  ShowText(*Edit1, QString::fromStdString(rename.NamePattern));
  ShowText(*Edit2, QString::fromStdString(rename.ExtensionPattern));
  ComboBox3->setCurrentIndex(rename.CaseChange);
  Refreshing = false;
  // Rebuilt after the flag drops, from the settings the widgets now show.
  Preview->Rebuild();
}

void RenamePanel::Activated() {
  // With no rename layer the panel starts again from Reset, whose Changed already rebuilds the
  // preview once.
  if (Model.Counts()[LayerKind::Rename] == 0) Reset();
  Preview->Rebuild();
  Edit1->setFocus();
}

void RenamePanel::EditorOpened() {
  // The same as Activated without taking focus; return Reset() compiles because both return void.
  if (Model.Counts()[LayerKind::Rename] == 0) return Reset();
  Preview->Rebuild();
}

void RenamePanel::StyleChosen() {
  if (Quiet()) return;
  // Only RadioButton2 is read: unchecked means the letters style.
  Model.Pending.Rename.Style = RadioButton2->isChecked() ? CounterStyle::Numeric : CounterStyle::Letters;
  Changed();
}

void RenamePanel::StartTyped(const QString& text) {
  if (Quiet()) return;
  TakeStart(CounterStartTyped(text, Model.Pending.Rename.Style));
}

void RenamePanel::StartStepped(int step) {
  if (Quiet()) return;
  // The up arrow adds 1 to the stored start and the down arrow takes 1 away; stepping below 0 is
  // refused and the start falls back to 0.
  TakeStart(CounterStartStepped(Model.Pending.Rename.CounterStart, step, Model.Pending.Rename.Style));
}

// A refused start is told before the field shows 0 or "A"; the field keeps
// what was typed otherwise ("007", say).
void RenamePanel::TakeStart(const CounterStartEntry& entry) {
  if (entry.Refusal && Model.Tell) Model.Tell(*entry.Refusal);
  Model.Pending.Rename.CounterStart = entry.Value;
  Changed();
  Refreshing = true;
  // This overwrites the text that Changed's refresh has just shown, so the field keeps the entry's
  // own text.
  ShowText(*LabeledEdit1, entry.Text);
  Refreshing = false;
}

void RenamePanel::Reset() {
  // While Model.State.LoadGuard is set, Reset leaves the settings as they are.
  if (Model.State.LoadGuard) return;
  RenameSettings& rename = Model.Pending.Rename;
  const PhotoList& photos = *Model.Links().Photos;
  // Example: a first photo "IMG_0412.jpg" gives "IMG_0412###"; an empty list gives "###". The case
  // rule keeps its current choice.
  rename.NamePattern = photos.PhotoCount() > 0 ? ResetNamePattern(photos[0].FileName) : "###";
  rename.ExtensionPattern = "*";
  rename.CounterStart = 0;
  rename.CounterStep = 1;
  rename.Style = CounterStyle::Numeric;
  Changed();
  Edit1->setFocus();
}

// A pattern with no name at all would name every output the same hidden file.
void RenamePanel::Ok() {
  // OK only makes the first rename layer; once there is one, it does nothing.
  if (Model.Counts()[LayerKind::Rename] != 0) return;
  if (Model.Pending.Rename.NamePattern.empty()) {
    if (Model.Tell) Model.Tell(EmptyNamePattern);
    return;
  }
  AddFirstLayer();
}

void RenamePanel::Changed() {
  // The layer is written before the refresh, so the widgets and the preview that follow match what
  // the layer now holds.
  StoreInCurrentLayer();
  RefreshWidgets();
}

void RenamePanel::StoreInCurrentLayer() {
  TLayer* current = Model.CurrentLayer();
  // Only a selected layer that is a rename layer takes the settings; no selection, any other kind
  // or a load in progress leaves the layers alone.
  TNameLayer* layer = current ? LayerAs<TNameLayer>(*current) : nullptr;
  if (layer == nullptr || Model.State.LoadGuard) return;
  // The settings are passed through LayerFromPending, and the values copied come from the layer it
  // makes, which is taken to be a TNameLayer, not straight from Pending.
  const auto made = LayerFromPending(LayerKind::Rename, Model.Pending, nullptr);
  const auto& settings = static_cast<const TNameLayer&>(*made);
  // The RenameBlock part is assigned as a whole, then the two patterns are copied on their own.
  static_cast<RenameBlock&>(*layer) = settings;
  layer->NamePattern = settings.NamePattern;
  layer->ExtensionPattern = settings.ExtensionPattern;
}

// Signals are ignored while the panel fills its own widgets and while a load is in progress.
bool RenamePanel::Quiet() const { return Refreshing || Model.State.LoadGuard; }

}  // namespace stampora

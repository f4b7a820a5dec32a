/*
 * Wires the layer list widget to the layer actions. LayerListView turns each mouse press into a
 * row index and a hit or miss on the eye, and hands them to its callbacks. LayerListPanel connects
 * those callbacks to LayerStack, creates the seven sprite buttons and paints every row through
 * LayerRowDelegate and its LayerRowPainter. A press notes whether a render is owed, and the
 * matching release performs it. Sync sets the item count and the current row from the model under
 * the Syncing flag, so the list's own change signal does not write back into the model. Template
 * files pass through ChooseTemplateFile and the layer_templates functions, and any failure reaches
 * the user through Model.Tell.
 */
#include "editor/layer_list.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "editor/layer_templates.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_image.h"

namespace stampora {

// Rows are painted from the layers; items carry nothing.
class LayerRowDelegate : public QStyledItemDelegate {
 public:
  LayerRowDelegate(LayerListPanel& panel, QObject* parent) : QStyledItemDelegate(parent), Panel(panel) {}

  // Only the row index and the selected state are passed on; the panel looks the layer up by
  // index.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    Panel.PaintRow(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // Every row has the same height, which is what setUniformItemSizes(true) on the list relies
    // on.
    return {option.rect.width(), LayerRowPainter::RowHeight};
  }

 private:
  LayerListPanel& Panel;
};

namespace {

constexpr int ButtonTop = 455;
constexpr QSize ButtonSize(22, 22);

// Save mode accepts a name that does not exist yet; open mode accepts only an existing file.
QString AskForTemplate(QWidget& owner, bool saving) {
  QFileDialog dialog(&owner);
  dialog.setNameFilter("*.WTL");
  dialog.setDefaultSuffix("WTL");
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The editor asks its own question before a template is replaced.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Returns an empty string when the dialog is cancelled or nothing is selected; callers check
  // isEmpty for this.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

LayerListView::LayerListView(QWidget& window) : QListWidget(&window) {
  setObjectName("layer_list");
  setFrameShape(QFrame::NoFrame);
  setGeometry(LayerListPanel::ListPlace);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, QColor(235, 235, 235));
  setPalette(colours);
  QFont arial("Arial");
  arial.setPixelSize(12);
  setFont(arial);
  // The list starts hidden; Sync shows it once the model has at least one layer.
  hide();
}

void LayerListView::mousePressEvent(QMouseEvent* event) {
  // A right-button press is swallowed whole: it neither selects a row nor reaches OnPress.
  if (event->button() == Qt::RightButton) return;
  setFocus(Qt::MouseFocusReason);
  // The base handler is never called, so a press does not select a row by itself; the current row
  // comes from the model through Sync.
  const QModelIndex index = indexAt(event->position().toPoint());
  // The point is made relative to the row's top-left corner. A press at y 60 lands in the second
  // row (top 46), so inRow.y is 14. Below the last row the index is invalid, and row -1 with onEye
  // false is reported.
  const QPoint inRow = event->position().toPoint() - visualRect(index).topLeft();
  if (OnPress) OnPress(index.isValid() ? index.row() : -1, index.isValid() && LayerRowPainter::InEyeBox(inRow));
}

void LayerListView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton && OnRelease) OnRelease();
}

void LayerListView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton && OnDoubleClick) OnDoubleClick();
}

// A drag does not select other rows.
void LayerListView::mouseMoveEvent(QMouseEvent*) {}

LayerListPanel::LayerListPanel(EditorModel& model, const EditorPictures& pictures, QWidget& window,
                               std::function<void(LayerKind)> showTool)
    : QObject(&window),
      Model(model),
      Window(window),
      Stack(model, std::move(showTool)),
      Rows(pictures.LayerIcons),
      Sprite(pictures.LayerSprite) {
  // This is the default chooser, a file dialog on the window; it can be replaced after
  // construction.
  ChooseTemplateFile = [this](bool saving) { return AskForTemplate(Window, saving); };
  layer_list = new LayerListView(window);
  // The delegate is parented to the list, so it is destroyed with the list.
  layer_list->setItemDelegate(new LayerRowDelegate(*this, layer_list));
  layer_list->OnPress = [this](int row, bool onEye) { PressRow(row, onEye); };
  layer_list->OnRelease = [this] { ReleasePress(); };
  layer_list->OnDoubleClick = [this] { DoubleClick(); };
  // This signal also fires for keyboard moves and for setCurrentRow inside Sync;
  // SelectedRowChanged filters out the second kind.
  connect(layer_list, &QListWidget::currentRowChanged, this, [this](int row) { SelectedRowChanged(row); });
  // The buttons sit 23 pixels apart, from x 731 to x 869, each 22 pixels wide.
  LAYER_SAVE = AddButton("LAYER_SAVE", 731, 132, "Save a template(*.WTL)", [this] { SaveTemplateFile(); });
  Layer_load = AddButton("Layer_load", 754, 110, "Open a template(*.WTL)", [this] { OpenTemplateFile(); });
  // Step +1 moves the layer to a later index, which is drawn on top.
  layer_down = AddButton("layer_down", 777, 0, "Move Down", [this] { Stack.MoveCurrent(1); });
  layer_up = AddButton("layer_up", 800, 22, "Move Up", [this] { Stack.MoveCurrent(-1); });
  layer_addtext = AddButton("layer_addtext", 823, 44, "Add New Text Layer", [this] { Stack.AddText(); });
  layer_addimage = AddButton("layer_addimage", 846, 66, "Add New Image Layer", [this] { Stack.AddImage(); });
  layer_delete = AddButton("layer_delete", 869, 88, "Delete Current Layer", [this] { Stack.DeleteCurrent(); });
}

TVekImage* LayerListPanel::AddButton(const char* name, int left, int rowY, const QString& hint,
                                     std::function<void()> command) {
  auto* button = new TVekImage(&Window);
  button->setObjectName(name);
  button->setGeometry(QRect({left, ButtonTop}, ButtonSize));
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  (new SpriteButton(*button, Sprite, rowY, std::move(command)))->Show(SpriteButton::Normal);
  return button;
}

void LayerListPanel::Sync() {
  Syncing = true;
  // Items carry no data, so only their count has to match: extra items are removed from the end
  // and missing ones are appended.
  const int count = Model.Layers.Count();
  while (layer_list->count() > count) delete layer_list->takeItem(layer_list->count() - 1);
  while (layer_list->count() < count) layer_list->addItem(new QListWidgetItem);
  // With no current layer the row is -1, which clears the selection.
  layer_list->setCurrentRow(Model.CurrentLayer() ? Model.State.CurrentLayer : -1);
  if (count > 0) layer_list->show();
  // Cached thumbnails of layers that have left the list are dropped before the repaint.
  Rows.Forget(Model.Layers);
  layer_list->viewport()->update();
  Syncing = false;
}

CaptionFacts LayerListPanel::Facts() const {
  // Rebuilt on every paint, so captions always read the model's current composite, scales and
  // sizes.
  const Surface& composite = Model.Composite();
  return {QSize(composite.Width(), composite.Height()), Model.State.EditScaleX, Model.State.EditScaleY,
          Model.State.FullSize, Model.Pending.Resize.Size};
}

// A list out of step with the layers paints nothing rather than a wrong row.
void LayerListPanel::PaintRow(QPainter& painter, const QRect& row, int index, bool selected) {
  if (layer_list->count() != Model.Layers.Count() || index < 0 || index >= Model.Layers.Count()) return;
  Rows.Paint(painter, row, Model.Layers[index], selected, Facts());
}

void LayerListPanel::PressRow(int row, bool onEye) {
  // The result is true only for a real row, so a press on empty space leaves no render owed to the
  // release.
  RenderOnRelease = Stack.PressRow(row, onEye);
  layer_list->viewport()->update();
}

void LayerListPanel::ReleasePress() {
  // std::exchange clears the flag before rendering, so a later release without a new press renders
  // nothing.
  if (std::exchange(RenderOnRelease, false)) Model.Render();
}

void LayerListPanel::DoubleClick() {
  // The first press of a double click already made this row current. ToggleVisible renders on its
  // own, so the render owed to the release is cancelled.
  RenderOnRelease = false;
  Stack.ToggleVisible(Model.CurrentLayer() ? Model.State.CurrentLayer : -1);
  layer_list->viewport()->update();
}

// The keyboard moves the selection: the layer is loaded into its panel.
void LayerListPanel::SelectedRowChanged(int row) {
  // The guard ignores changes made by Sync, rows out of range, and the row that is already
  // current.
  if (Syncing || row < 0 || row >= Model.Layers.Count() || row == Model.State.CurrentLayer) return;
  Model.SetCurrentLayer(row);
}

void LayerListPanel::SaveTemplateFile() {
  // With no layers the user is not even asked for a path.
  if (Model.Layers.Empty()) return;
  const QString path = ChooseTemplateFile(true);
  if (path.isEmpty()) return;
  // The overwrite question is asked only when the file exists and an Ask link is set; with no link
  // the file is overwritten without asking.
  if (QFileInfo::exists(path) && Model.Links().Ask &&
      !Model.Links().Ask(&Window, Confirm::OkCancel, TemplateExists).AnswerYes)
    return;
  // SaveTemplate returns nullopt on success, so only a failure is shown.
  if (const auto failure = SaveTemplate(path.toStdString(), Model.Layers)) Tell(*failure);
}

// Only a file that loads whole replaces the design; a refused one leaves it.
void LayerListPanel::OpenTemplateFile() {
  const QString path = ChooseTemplateFile(false);
  if (path.isEmpty()) return;
  auto opened = OpenTemplate(path.toStdString(), Model);
  // On failure the current layers are left untouched.
  if (const QString* failure = std::get_if<QString>(&opened)) return Tell(*failure);
  LoadedDesign& design = std::get<LoadedDesign>(opened);
  Stack.Replace(std::move(design.Layers));
  if (Model.OnDesignOpened) Model.OnDesignOpened();
  // Sync shows the list only when there are layers; the explicit show below also covers a design
  // with no layers.
  Sync();
  layer_list->show();
  layer_list->setFocus();
  // Warnings are shown after the new design is in place and rendered.
  if (!design.Warnings.empty()) Tell(WarningsMessage(design.Warnings));
}

void LayerListPanel::Tell(const QString& text) const {
  if (Model.Tell) Model.Tell(text);
}

}  // namespace stampora

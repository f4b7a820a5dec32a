/*
 * Shows a frameless, skinned dialog that lists EXIF captions and values in a two-column, read-only
 * grid. The constructor builds its widgets through WindowKit, and BuildGrid ties the grid's hidden
 * scroll bar to a separate bar beside it. Every show calls FormActivate, which asks the
 * CurrentRecord function for a record and rewrites both columns. The grid therefore shows
 * whichever photo is current at that moment.
 */
#include "photolist/exif_dialog.h"

#include <QFrame>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "platform/picture_io/exif/exif_rows.h"
#include "widgets/sprite_button.h"

namespace stampora {
namespace {

constexpr int RowCount = 27;
constexpr int ColumnWidth = 185;
constexpr int RowHeight = 20;
constexpr int OkRowY = 145;

void SetColumn(QTableWidget& grid, int column, const std::vector<QString>& texts) {
  for (int row = 0; row < grid.rowCount(); ++row) {
    // Rows past the end of texts get an empty item, which blanks anything left from an earlier
    // showing.
    const QString text = row < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(row)] : QString();
    grid.setItem(row, column, new QTableWidgetItem(text));
  }
}

}  // namespace

TForm8::TForm8(const DialogPictures& pictures, CurrentRecord currentRecord, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Record(std::move(currentRecord)),
      Kit(*this, {418, 478}, pictures.Background) {
  setObjectName("Form8");
  setWindowTitle("EXIF Information");
  Image1 = &Kit.Background();
  Grid = new QTableWidget(RowCount, 2, this);
  bsSkinScrollBar1 = new QScrollBar(Qt::Vertical, this);
  BuildGrid();

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setGeometry(13, 411, 388, 3);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);

  // The OK sprite only closes the dialog.
  OkFaces = &Kit.AddSpriteButton("OK_button", {309, 420, 75, 29}, pictures.ButtonSprite, OkRowY, [this] { close(); });
  OK_button = &OkFaces->Image();
  VekButton2 = Kit.AddCloseBox("VekButton2", {352, 2}, pictures.CloseButton);
  Kit.PaintFaces();
}

// The grid scrolls by the window's own scroll bar beside it, which follows
// the grid's range.
void TForm8::BuildGrid() {
  Grid->setObjectName("Grid");
  Grid->setGeometry(14, 37, 374, 374);
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
  Grid->verticalHeader()->setDefaultSectionSize(RowHeight);
  Grid->verticalHeader()->setMinimumSectionSize(RowHeight);
  Grid->setShowGrid(true);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // By pixels, so that the side bar's step of 12 moves the rows a little;
  // by rows, the grid's range is a handful of steps and one step of 12 is
  // the whole way.
  Grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  bsSkinScrollBar1->setObjectName("bsSkinScrollBar1");
  bsSkinScrollBar1->setGeometry(386, 36, 19, 377);
  bsSkinScrollBar1->setRange(0, 127);
  bsSkinScrollBar1->setSingleStep(12);
  QScrollBar* own = Grid->verticalScrollBar();
  // The two bars mirror each other; the loop stops because a scroll bar emits valueChanged only
  // when its value actually changes.
  connect(own, &QScrollBar::rangeChanged, bsSkinScrollBar1, &QScrollBar::setRange);
  connect(own, &QScrollBar::valueChanged, bsSkinScrollBar1, &QScrollBar::setValue);
  connect(bsSkinScrollBar1, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
  // Takes the grid's current range, replacing the 0..127 set above; later changes arrive through
  // rangeChanged.
  bsSkinScrollBar1->setRange(own->minimum(), own->maximum());
}

void TForm8::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

void TForm8::FormActivate() {
  OkFaces->Show(SpriteButton::Normal);
  // An empty function is treated like having no selected photo.
  const std::optional<TMyExif> record = Record ? Record() : std::nullopt;
  std::vector<QString> captions, values;
  // Without a record, the captions still come from a default TMyExif. The value column stays blank
  // because values stays empty.
  for (const auto& [caption, value] : ExifRows(record.value_or(TMyExif{}))) {
    captions.push_back(QString::fromStdString(caption));
    if (record) values.push_back(QString::fromStdString(value));
  }
  SetColumn(*Grid, 0, captions);
  SetColumn(*Grid, 1, values);
}

}  // namespace stampora

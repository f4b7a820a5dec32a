#pragma once
// TForm8, the EXIF dialog: 27 values of the current photo's EXIF record, a
// caption and a value per row. It fills its grid every time it is shown.

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

#include "engine/exif_record.h"
#include "widgets/window_kit.h"

class QFrame;
class QScrollBar;
class QTableWidget;

namespace stampora {

class SpriteButton;
class TVekButton;
class TVekImage;

class TForm8 : public QDialog {
  Q_OBJECT

 public:
  // The current photo's record; nothing while no photo is selected.
  using CurrentRecord = std::function<std::optional<TMyExif>()>;

  // A background of 418 × 478 and a close box of 56 × 22 cells.
  TForm8(const DialogPictures& pictures, CurrentRecord currentRecord, QWidget* parent = nullptr);

  TVekImage* Image1;
  QTableWidget* Grid;
  QScrollBar* bsSkinScrollBar1;
  QFrame* Bevel1;
  TVekImage* OK_button;
  TVekButton* VekButton2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildGrid();
  void FormActivate();

  CurrentRecord Record;
  WindowKit Kit;
  SpriteButton* OkFaces;
};

}  // namespace stampora

#pragma once
// The gallery's strip (paintbox4 in its scroll box, with the scroll bar
// bsSkinScrollBar1 below): one 73-pixel cell per picture, the thumbnails as
// they arrive, the selected cell under the selection overlay. Only the cells
// in sight are painted, and a thumbnail that arrives repaints its own cell.

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QScrollBar;

namespace stampora {

class GalleryStrip : public QWidget {
 public:
  GalleryStrip(QWidget& window, QRect place, const QImage& selectionOverlay);

  // A new list: no thumbnail yet, the first cell selected, scrolled to the start.
  void ShowFiles(std::vector<std::string> files);
  // The thumbnail of the file at that place of the list ShowFiles was given;
  // a null one takes the file off the strip.
  void SetThumbnail(int fileIndex, const QImage& thumbnail);

  // The files shown, in cell order.
  int Count() const { return static_cast<int>(Shown.size()); }
  const std::string& FileOf(int cell) const;
  bool HasThumbnail(int cell) const;
  std::optional<int> Selected() const;
  void Select(int cell);
  // Moves the strip by one step per notch (the bar's range over the number
  // of cells), towards the start for positive notches.
  void Wheel(int notches);

  std::function<void()> OnChoose;  // a double click on a picture
  QScrollBar* bsSkinScrollBar1;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Entry {
    std::string File;
    QImage Thumbnail;
    bool Dropped = false;
  };

  int StripX(int x) const;
  QRect CellOnScreen(int cell) const;
  void Relayout();

  QImage Overlay;
  std::vector<Entry> Entries;
  std::vector<int> Shown;  // entry of each cell
  int SelectedCell = 0;
};

}  // namespace stampora

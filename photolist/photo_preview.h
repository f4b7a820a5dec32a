#pragma once
// The preview of the current photo: black around the picture, large pictures
// shrunk to fit, small ones shown as they are, centred; animated GIFs play.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <optional>

#include "photolist/gif_player.h"
#include "platform/picture_io/picture.h"

class QTimer;

namespace stampora {

// Where a picture of that size is drawn inside a view: shrunk to the largest
// size that fits, keeping its proportions, when it is larger than the view;
// as it is otherwise; centred either way.
QRect PlaceInView(QSize picture, QSize view);

class PhotoPreview : public QWidget {
  Q_OBJECT

 public:
  explicit PhotoPreview(QWidget* parent);

  // A still picture, its transparency over black.
  void ShowPicture(Picture picture);
  // The first frame, and then the others in turn when there are more.
  void ShowAnimation(GifAnimation animation);
  void StopAnimation();

  // The still picture shown last, as it was read (empty after an animation).
  const Picture& Still() const { return Shown; }
  // What the preview shows now, at its own size.
  const QImage& SourceBitmap() const { return Source; }

  QTimer* Timer_gif;

 signals:
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ShowSource(QImage source);
  void FitSource();
  void Timer_gifTimer();

  Picture Shown;
  std::optional<GifPlayer> Player;
  QImage Source;
  QImage Fitted;  // Source at the size it is drawn
  QRect Target;
};

}  // namespace stampora

#include "photolist/photo_preview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "engine/basic_types.h"
#include "platform/canvas/surface_image.h"

namespace stampora {

QRect PlaceInView(QSize picture, QSize view) {
  const int width = view.width(), height = view.height();
  if (picture.isEmpty()) return {};
  if (picture.width() <= width && picture.height() <= height)
    return {QPoint(width / 2 - picture.width() / 2, height / 2 - picture.height() / 2), picture};
  const double ratio = static_cast<double>(picture.width()) / picture.height();
  double fittedWidth = height * ratio, fittedHeight = height;
  if (fittedWidth > width) {
    fittedWidth = width;
    fittedHeight = width / ratio;
  }
  const int left = width > fittedWidth ? Round(width - fittedWidth) / 2 : 0;
  const int top = height > fittedHeight ? Round(height - fittedHeight) / 2 : 0;
  return {left, top, Round(fittedWidth), Round(fittedHeight)};
}

PhotoPreview::PhotoPreview(QWidget* parent) : QWidget(parent), Timer_gif(new QTimer(this)) {
  setObjectName("Image1");
  Timer_gif->setObjectName("Timer_gif");
  Timer_gif->setSingleShot(true);
  connect(Timer_gif, &QTimer::timeout, this, &PhotoPreview::Timer_gifTimer);
}

void PhotoPreview::ShowPicture(Picture picture) {
  StopAnimation();
  Player.reset();
  Shown = std::move(picture);
  ShowSource(ToImage(Shown.HasAlpha() ? FlattenOnto(Shown, Black) : Shown.Colour));
}

void PhotoPreview::ShowAnimation(GifAnimation animation) {
  StopAnimation();
  Shown = Picture{};
  Player.emplace(std::move(animation));
  ShowSource(ToImage(Player->Screen()));
  if (Player->FrameCount() > 1) Timer_gif->start(Player->DelayMilliseconds());
}

void PhotoPreview::StopAnimation() { Timer_gif->stop(); }

void PhotoPreview::Timer_gifTimer() {
  Player->Advance();
  ShowSource(ToImage(Player->Screen()));
  Timer_gif->start(Player->DelayMilliseconds());
}

void PhotoPreview::ShowSource(QImage source) {
  Source = std::move(source);
  FitSource();
  update();
}

// Scaled once per picture and size, so that painting only copies; with the
// same smooth filter before and after a full-screen view, deliberately: a
// preview that switched to a softer filter (Bell after Lanczos3) once the
// photo had been seen full screen would make the same photo look different
// for no reason the user could tell.
void PhotoPreview::FitSource() {
  Target = PlaceInView(Source.size(), size());
  Fitted = Target.size() == Source.size()
               ? Source
               : Source.scaled(Target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PhotoPreview::resizeEvent(QResizeEvent*) { FitSource(); }

void PhotoPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!Fitted.isNull()) painter.drawImage(Target.topLeft(), Fitted);
}

void PhotoPreview::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

}  // namespace stampora

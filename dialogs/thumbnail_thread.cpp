/*
 * Draws gallery thumbnails on a worker thread. Each file is read at thumbnail size, flattened over
 * white, fitted to its place and smoothly resized, then posted with its generation and index to
 * the receiver's thread through a queued call. Start and the destructor both go through Stop,
 * which raises the stop flag and joins the worker, so at most one worker runs.
 */
#include "dialogs/thumbnail_thread.h"

#include <exception>

#include "dialogs/gallery_files.h"
#include "platform/canvas/surface_image.h"
#include "platform/picture_io/picture_reader.h"

namespace stampora {

QImage DrawGalleryThumbnail(const std::string& path) {
  const Thumbnail read = ReadThumbnail(path, GalleryThumbnailSide, GalleryThumbnailSide);
  const Surface flat = FlattenOnto(read.Picture, White);
  const PixelArea place = GalleryThumbnailPlace(0, flat.Width(), flat.Height());
  Surface fitted(place.Right - place.Left, place.Bottom - place.Top);
  SmoothResize(flat, fitted);
  return ToImage(fitted);
}

TDrawThds::TDrawThds(QObject& receiver, std::function<void(const Drawn&)> handOver)
    : Receiver(receiver), HandOver(std::move(handOver)) {}

TDrawThds::~TDrawThds() { Stop(); }

void TDrawThds::Start(std::vector<std::string> files, int generation) {
  Stop();
  StopRequested = false;
  Busy = true;
  // The file list is moved into the lambda, so the worker owns its own copy.
  Worker = std::thread([this, files = std::move(files), generation] { Draw(files, generation); });
}

void TDrawThds::Stop() {
  StopRequested = true;
  if (Worker.joinable()) Worker.join();
}

void TDrawThds::Draw(const std::vector<std::string>& files, int generation) {
  // The stop flag is checked before each file, so Stop waits for at most the picture in hand.
  for (int index = 0; index < static_cast<int>(files.size()) && !StopRequested; ++index) {
    Drawn drawn{generation, index, {}};
    try {
      drawn.Thumbnail = DrawGalleryThumbnail(files[static_cast<std::size_t>(index)]);
    } catch (const std::exception&) {
      // An unreadable picture leaves the strip, as an unaccepted one never
      // entered it; the window drops it from its list.
    }
    // The handler and the result are copied into the posted lambda, so it does not touch this
    // object's members from the receiver's thread.
    QMetaObject::invokeMethod(&Receiver, [handOver = HandOver, drawn] { handOver(drawn); }, Qt::QueuedConnection);
  }
  // Busy is cleared whether the loop finished or was stopped.
  Busy = false;
}

}  // namespace stampora

#pragma once
// TDrawThds: draws the gallery's thumbnails off the user-interface thread, one
// picture after another, and hands each to the window as soon as it is
// drawn. It never waits on the window: each result is posted to the window's
// thread, tagged with the generation of the list it belongs to, so that the
// window can drop what comes from a list it has since left. Stop asks it to
// end after the picture in hand and waits until it has.

#include <QImage>
#include <QObject>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace stampora {

class TDrawThds {
 public:
  struct Drawn {
    int Generation = 0;
    int Index = 0;
    QImage Thumbnail;  // its fitted size; null when the file cannot be read
  };

  // handOver runs on the receiver's thread, once per file, in list order;
  // never after the receiver is gone.
  TDrawThds(QObject& receiver, std::function<void(const Drawn&)> handOver);
  ~TDrawThds();
  TDrawThds(const TDrawThds&) = delete;
  TDrawThds& operator=(const TDrawThds&) = delete;

  // Stops a drawing still going on, then draws these files.
  void Start(std::vector<std::string> files, int generation);
  void Stop();
  bool Running() const { return Busy; }

 private:
  void Draw(const std::vector<std::string>& files, int generation);

  QObject& Receiver;
  std::function<void(const Drawn&)> HandOver;
  std::thread Worker;
  std::atomic<bool> StopRequested{false};
  std::atomic<bool> Busy{false};
};

// The thumbnail of the picture file as the gallery shows it: flattened over
// white, fitted into its 66 × 66 box and scaled bilinearly. Throws
// PictureError when the file cannot be read.
QImage DrawGalleryThumbnail(const std::string& path);

}  // namespace stampora

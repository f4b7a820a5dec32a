#pragma once
// How many threads the work on one picture may use: as many as pay for a
// picture of its size, unless a caller that already keeps the cores busy with
// several pictures at once has said fewer.

#include "engine/surface.h"

namespace stampora {

// The threads worth using for the picture on this machine, within the limit.
int ThreadsForPicture(const Surface& picture);

// While alive, each picture's work uses at most `threads` threads (at least
// 1); the limit before it holds again afterwards.
class PictureThreadLimit {
 public:
  explicit PictureThreadLimit(int threads);
  ~PictureThreadLimit();
  PictureThreadLimit(const PictureThreadLimit&) = delete;
  PictureThreadLimit& operator=(const PictureThreadLimit&) = delete;

 private:
  int before_;
};

}  // namespace stampora

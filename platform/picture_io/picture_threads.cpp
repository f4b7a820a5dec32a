/*
 * Decides how many threads work on one picture: at most one per 1 << 18 pixels, one per row, the
 * usable cores and a process-wide limit. PictureThreadLimit lowers that limit for its lifetime and
 * restores the previous value when destroyed.
 */
#include "platform/picture_io/picture_threads.h"

#include <algorithm>
#include <atomic>

#include "platform/cores.h"

namespace stampora {

namespace {

// Below this a second thread costs more to start than it saves.
constexpr long long PixelsPerThread = 1 << 18;
constexpr int MostThreads = 4;

// One atomic shared by every thread, so a limit set on one thread also applies to pictures handled
// on others.
std::atomic<int> limit{MostThreads};

}  // namespace

int ThreadsForPicture(const Surface& picture) {
  const long long pixels = static_cast<long long>(picture.Width()) * picture.Height();
  // For example, 1000 x 1000 pixels gives 1000000 / 262144 = 3, so 3 threads if there are enough
  // cores.
  const long long wanted =
      std::min<long long>({pixels / PixelsPerThread, picture.Height(), UsableCores(), limit.load()});
  // Small pictures give 0 wanted threads, which becomes 1 here.
  return static_cast<int>(std::max(1LL, wanted));
}

// exchange stores the clamped value and keeps the old one in a single step; nested limits restore
// in reverse order.
PictureThreadLimit::PictureThreadLimit(int threads) : before_(limit.exchange(std::clamp(threads, 1, MostThreads))) {}

PictureThreadLimit::~PictureThreadLimit() { limit.store(before_); }

}  // namespace stampora

#include "platform/picture_io/palette_remap.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "platform/picture_io/nearest_colour.h"

namespace stampora {

namespace {

// Red, green and blue and a lane left at 0, so that the three channels are
// worked on at once.
using Lanes = std::int32_t __attribute__((vector_size(16)));
// The shares passed down to the next row, at most 9/16 of the largest error
// (255 levels in sixteenths), kept in half the room: every line of them
// moves from one core to the other.
using Stored = std::int16_t __attribute__((vector_size(8)));

// Channels carry four fraction bits (sixteenths) through the diffusion, so
// that the shares of small errors are not lost to rounding.
constexpr int FractionBits = 4;
constexpr Lanes Darkest = {0, 0, 0, 0};
constexpr Lanes Brightest = {255 << FractionBits, 255 << FractionBits, 255 << FractionBits, 0};

Lanes Scaled(int red, int green, int blue) { return Lanes{red, green, blue, 0} << FractionBits; }

// A row tells the row below how far it has got every so many pixels: often
// enough that the row below seldom waits, seldom enough to cost nothing.
constexpr int PublishEvery = 64;

// How many pixels of each row are done; a row whose errors have all been
// passed on counts Width + 1.
class RowProgress {
 public:
  explicit RowProgress(int rows) : done_(static_cast<std::size_t>(rows)) {}

  void Publish(int y, int pixels) {
    done_[y].Pixels.store(pixels, std::memory_order_release);
    done_[y].Pixels.notify_all();
  }

  // Waits until row y has at least `pixels` done and gives how many it has,
  // or -1 once the work has been abandoned. The row above is mostly a moment
  // ahead, so the thread first only gives way; it sleeps when that row's
  // thread has lost its core.
  int WaitFor(int y, int pixels) {
    std::atomic<int>& done = done_[y].Pixels;
    int seen = done.load(std::memory_order_acquire);
    for (int spins = 0; seen < pixels; ++spins) {
      if (spins < 200)
        std::this_thread::yield();
      else
        done.wait(seen, std::memory_order_acquire);
      seen = done.load(std::memory_order_acquire);
    }
    return abandoned_.load(std::memory_order_acquire) ? -1 : seen;
  }

  // Releases every waiting thread for good, after one has failed.
  void Abandon() {
    abandoned_.store(true, std::memory_order_release);
    for (Count& done : done_) {
      done.Pixels.store(INT_MAX, std::memory_order_release);
      done.Pixels.notify_all();
    }
  }

 private:
  // A line of memory each: the two threads write neighbouring rows' counts.
  struct alignas(64) Count {
    std::atomic<int> Pixels{0};
  };
  std::vector<Count> done_;
  std::atomic<bool> abandoned_{false};
};

// Runs share(0) here and the shares 1 to threads - 1 on threads of their own,
// then rethrows the first failure. `failed` hears of a failure at once, so
// that shares waiting on the failed one can stop.
template <class Share, class Failed>
void RunShares(int threads, Share share, Failed failed) {
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(threads));
  const auto guarded = [&](int first) {
    try {
      share(first);
    } catch (...) {
      failures[first] = std::current_exception();
      failed();
    }
  };
  {
    std::vector<std::jthread> helpers;
    try {
      for (int first = 1; first < threads; ++first) helpers.emplace_back(guarded, first);
    } catch (...) {
      failed();
      throw;
    }
    guarded(0);
  }
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

// One thread's share: every `step`-th row from `first`, each row taking the
// errors passed down by the row above from `errors` and leaving its own there
// for the row below, right behind the pixels that read them.
class Diffusion {
 public:
  Diffusion(const Surface& picture, IndexedPicture& result, std::vector<Stored>& errors, RowProgress& progress)
      : picture_(picture), result_(result), errors_(errors), progress_(progress) {
    for (Colour colour : result.Palette) palette_.push_back(Scaled(RedOf(colour), GreenOf(colour), BlueOf(colour)));
  }

  void Rows(int first, int step) {
    NearestColour nearest(result_.Palette);
    for (int y = first; y < picture_.Height(); y += step)
      if (!Row(y, nearest)) return;
  }

 private:
  bool Row(int y, NearestColour& nearest) {
    const int width = picture_.Width();
    const std::uint8_t* bgr = picture_.Row(y);
    std::uint8_t* out = result_.Indices.data() + static_cast<std::size_t>(y) * width;
    Stored* errors = errors_.data();
    // The error for the right neighbour, and the shares gathered so far for
    // the pixels below this one and below its right neighbour.
    Lanes right{}, below{}, belowRight{};
    int ready = y == 0 ? width + 1 : 0;  // pixels of the row above known to be done
    for (int x = 0; x < width; ++x, bgr += 3) {
      // Pixel x has all its errors once the row above has done pixel x + 1.
      const int needed = std::min(x + 2, width + 1);
      if (ready < needed && (ready = progress_.WaitFor(y - 1, needed)) < 0) return false;
      Lanes value = Scaled(bgr[2], bgr[1], bgr[0]) + right + __builtin_convertvector(errors[x], Lanes);
      // Beyond the cube the error would only grow: it is cut at its faces.
      value = value < Darkest ? Darkest : value;
      value = value > Brightest ? Brightest : value;
      const Lanes rounded = (value + (1 << (FractionBits - 1))) >> FractionBits;
      const std::uint8_t index = nearest.IndexOf(rounded[0], rounded[1], rounded[2]);
      *out++ = index;
      const Lanes error = value - palette_[index];
      if (x > 0) errors[x - 1] = __builtin_convertvector(below + error * 3 / 16, Stored);
      below = belowRight + error * 5 / 16;
      belowRight = error / 16;
      right = error * 7 / 16;
      if (x % PublishEvery == PublishEvery - 1) progress_.Publish(y, x + 1);
    }
    errors[width - 1] = __builtin_convertvector(below, Stored);
    progress_.Publish(y, width + 1);
    return true;
  }

  const Surface& picture_;
  IndexedPicture& result_;
  std::vector<Stored>& errors_;
  RowProgress& progress_;
  std::vector<Lanes> palette_;
};

}  // namespace

void RemapNearest(const Surface& picture, IndexedPicture& result, int threads) {
  threads = std::clamp(threads, 1, std::max(1, picture.Height()));
  RunShares(
      threads,
      [&](int first) {
        NearestColour nearest(result.Palette);
        for (int y = first; y < picture.Height(); y += threads) {
          const std::uint8_t* bgr = picture.Row(y);
          std::uint8_t* out = result.Indices.data() + static_cast<std::size_t>(y) * picture.Width();
          for (int x = 0; x < picture.Width(); ++x, bgr += 3) *out++ = nearest.IndexOf(bgr[2], bgr[1], bgr[0]);
        }
      },
      [] {});
}

void RemapFloydSteinberg(const Surface& picture, IndexedPicture& result, int threads) {
  if (picture.Width() == 0 || picture.Height() == 0) return;
  threads = std::clamp(threads, 1, picture.Height());
  std::vector<Stored> errors(static_cast<std::size_t>(picture.Width()));
  RowProgress progress(picture.Height());
  Diffusion diffusion(picture, result, errors, progress);
  RunShares(
      threads, [&](int first) { diffusion.Rows(first, threads); }, [&] { progress.Abandon(); });
}

}  // namespace stampora

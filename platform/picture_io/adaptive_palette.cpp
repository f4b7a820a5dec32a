#include "platform/picture_io/adaptive_palette.h"

#include <libimagequant.h>
#ifdef _OPENMP
#include <omp.h>
#endif

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "platform/picture_io/colour_reduction.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

// libimagequant's trade of time for palette quality, 1 (slowest) to 10.
constexpr int Speed = 5;
// The palette is chosen from a regular grid of at most about this many of the
// picture's pixels: more changes it too little to pay for the time.
constexpr long long SampledPixels = 1 << 15;

struct Release {
  void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
  void operator()(liq_image* image) const { liq_image_destroy(image); }
  void operator()(liq_result* result) const { liq_result_destroy(result); }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

void Check(liq_error error) {
  if (error == LIQ_OK) return;
  if (error == LIQ_OUT_OF_MEMORY) throw std::bad_alloc();
  throw PictureError("the colour quantiser failed (libimagequant error " + std::to_string(error) + ").");
}

template <class T>
Owned<T> Made(T* made) {
  if (!made) throw std::bad_alloc();
  return Owned<T>(made);
}

// Every Step-th pixel of every Step-th row.
struct Sample {
  const Surface& Picture;
  int Step;
};

// libimagequant asks for the sample a row at a time, so no copy of it is made.
void SampleRow(liq_color out[], int y, int width, void* sample) {
  const auto& [picture, step] = *static_cast<const Sample*>(sample);
  const std::uint8_t* bgr = picture.Row(y * step);
  for (int x = 0; x < width; ++x, bgr += 3 * step) out[x] = {bgr[2], bgr[1], bgr[0], 255};
}

// libimagequant spreads its few milliseconds over OpenMP threads, which then
// spin for a while waiting for more work: on a batch that already keeps every
// core busy with photos, that spinning cost more than it saved. The limit is
// the calling thread's own and is lifted again afterwards.
class OneThreadHere {
 public:
#ifdef _OPENMP
  OneThreadHere() : before_(omp_get_max_threads()) { omp_set_num_threads(1); }
  ~OneThreadHere() { omp_set_num_threads(before_); }

 private:
  int before_;
#endif
};

liq_color LiqColour(Colour colour) {
  return {static_cast<unsigned char>(RedOf(colour)), static_cast<unsigned char>(GreenOf(colour)),
          static_cast<unsigned char>(BlueOf(colour)), 255};
}

// libimagequant's palette for the picture, before any remapping.
std::vector<Colour> PaletteFor(const Surface& picture, int colours, const std::vector<Colour>& kept) {
  const Owned<liq_attr> attr = Made(liq_attr_create());
  Check(liq_set_max_colors(attr.get(), colours));
  Check(liq_set_speed(attr.get(), Speed));
  const double pixels = static_cast<double>(picture.Width()) * picture.Height();
  Sample sample{picture, std::max(1, static_cast<int>(std::ceil(std::sqrt(pixels / SampledPixels))))};
  const Owned<liq_image> image =
      Made(liq_image_create_custom(attr.get(), SampleRow, &sample, picture.Width() / sample.Step,
                                   picture.Height() / sample.Step, 0));
  for (Colour colour : kept) Check(liq_image_add_fixed_color(image.get(), LiqColour(colour)));
  liq_result* quantized = nullptr;
  {
    const OneThreadHere oneThread;
    Check(liq_image_quantize(image.get(), attr.get(), &quantized));
  }
  const Owned<liq_result> result(quantized);
  const liq_palette* palette = liq_get_palette(result.get());
  std::vector<Colour> colourList;
  for (unsigned i = 0; i < palette->count; ++i)
    colourList.push_back(MakeColour(palette->entries[i].r, palette->entries[i].g, palette->entries[i].b));
  return colourList;
}

}  // namespace

IndexedPicture QuantizeAdaptive(const Surface& picture, int colours, bool dither, const std::vector<Colour>& kept) {
  colours = std::clamp(colours, 2, 256);
  if (static_cast<int>(kept.size()) > colours) throw PictureError("more colours are to be kept than the palette holds.");
  return RemapToPalette(picture, PaletteFor(picture, colours, kept), dither);
}

}  // namespace stampora

/*
 * Develops camera RAW files through LibRaw into a Surface in blue, green, red order, or reads only
 * their developed size. Open sets up one heap LibRaw for the camera's white balance, sRGB output
 * and 8 bits a sample, loads the bytes, and refuses a sensor larger than picture_limits allows.
 * DecodeRaw then unpacks, processes and copies the developed image, while RawHeader only asks for
 * the sizes. Check turns any LibRaw result other than success into a PictureError.
 */
#include "platform/picture_io/raw_codec.h"

#include <libraw/libraw.h>

#include <memory>
#include <string>

#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_limits.h"

namespace stampora {

namespace {

// Any result other than LIBRAW_SUCCESS throws, with LibRaw's own text for that code as the reason.
void Check(int result) {
  if (result != LIBRAW_SUCCESS) {
    throw PictureError(std::string("the camera RAW file cannot be developed (") + libraw_strerror(result) + ").");
  }
}

// LibRaw is large (it holds its tables inline), so it lives on the heap.
std::unique_ptr<LibRaw> Open(const std::vector<std::uint8_t>& file, bool halfSize) {
  auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
  libraw_output_params_t& params = raw->imgdata.params;
  params.use_camera_wb = 1;
  params.output_color = 1;  // sRGB
  params.output_bps = 8;
  params.half_size = halfSize ? 1 : 0;
  params.max_raw_memory_mb = picture_limits::MaxRawMemoryMegabytes;
  // open_buffer takes a non-const pointer, hence the cast; the size check follows straight after,
  // before unpack takes memory for the sensor data.
  Check(raw->open_buffer(const_cast<std::uint8_t*>(file.data()), file.size()));
  const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
  // The width is widened to long long before multiplying, so a large sensor's pixel count cannot
  // overflow int before it is compared with MaxPixels.
  if (static_cast<long long>(sizes.raw_width) * sizes.raw_height > picture_limits::MaxPixels) {
    throw PictureError("the camera RAW picture is larger than Stampora can hold.");
  }
  return raw;
}

// The size as developed: LibRaw works it out upright, turned as the camera was held.
PictureHeader HeaderOf(LibRaw& raw) {
  // Fills iwidth and iheight as development would leave them, without unpacking any pixels, which
  // keeps RawHeader cheap.
  raw.adjust_sizes_info_only();
  PictureHeader header;
  header.Width = raw.imgdata.sizes.iwidth;
  header.Height = raw.imgdata.sizes.iheight;
  header.Format = PictureFormat::CameraRaw;
  return header;
}

}  // namespace

Picture DecodeRaw(const std::vector<std::uint8_t>& file, bool halfSize) {
  const auto raw = Open(file, halfSize);
  Check(raw->unpack());
  Check(raw->dcraw_process());
  int result = LIBRAW_SUCCESS;
  // dcraw_make_mem_image reports failure through result; an image it does give is freed by
  // dcraw_clear_mem when this pointer leaves scope, also when a later check throws.
  const std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t*)> developed(
      raw->dcraw_make_mem_image(&result), LibRaw::dcraw_clear_mem);
  Check(result);
  // The copy below reads exactly three 8-bit samples a pixel, so any other shape is refused rather
  // than misread.
  if (!developed || developed->colors != 3 || developed->bits != 8) {
    throw PictureError("the camera RAW file did not develop into a colour picture.");
  }
  Picture picture;
  picture.Format = PictureFormat::CameraRaw;
  picture.Colour = Surface(developed->width, developed->height);
  const unsigned char* rgb = developed->data;
  // LibRaw's packed RGB is copied with red and blue swapped, so a pixel of 10, 20, 30 is stored as
  // 30, 20, 10.
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = picture.Colour.Row(y);
    for (int x = 0; x < picture.Width(); ++x, rgb += 3) {
      row[x * 3] = rgb[2];
      row[x * 3 + 1] = rgb[1];
      row[x * 3 + 2] = rgb[0];
    }
  }
  return picture;
}

// The LibRaw opened at full size is freed as soon as the sizes are read.
PictureHeader RawHeader(const std::vector<std::uint8_t>& file) { return HeaderOf(*Open(file, false)); }

}  // namespace stampora

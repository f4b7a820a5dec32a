/*
 * Makes test JPEGs by calling libjpeg's compressor directly into memory, and reads their quantised
 * DCT coefficients back through libjpeg's coefficient interface. Both sides swap libjpeg's error
 * exit for Throw, so any libjpeg error reaches the test as a std::runtime_error. MakeJpeg turns
 * the Surface into interleaved samples with Samples, sets colour space, sampling and coding from
 * JpegMaking, and writes the EXIF and ICC markers before the first scanline. ReadCoefficients
 * copies the header facts, each component's quantiser and each of its blocks, row by row, into
 * JpegCoefficients. Two byte-level helpers build an orientation-only EXIF payload and rewrite a
 * frame header's sample precision.
 */
#include "tests/platform/picture_io/jpeg_fixtures.h"

#include <cstdlib>
#include <stdexcept>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace stampora::test {

namespace {

// Stands in for libjpeg's error_exit, which must not return. It formats the pending message into a
// stack buffer and throws, so control leaves libjpeg by exception rather than by exiting the
// process.
[[noreturn]] void Throw(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  throw std::runtime_error(message);
}

// Produces one byte per component per pixel, row by row from the top. These are exactly the rows
// that MakeJpeg hands to jpeg_write_scanlines.
std::vector<JSAMPLE> Samples(const Surface& picture, const JpegMaking& making, int components) {
  std::vector<JSAMPLE> samples;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Colour colour = picture.PixelAt(x, y);
      const int rgb[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
      if (components == 1) {
        // Integer weights of 3, 6 and 1 tenths. For example, pure red (255, 0, 0) gives 765 / 10 =
        // 76.
        samples.push_back(static_cast<JSAMPLE>((rgb[0] * 3 + rgb[1] * 6 + rgb[2]) / 10));
        continue;
      }
      // For CMYK each channel is inverted and a fourth byte of 255 follows. For example, (200,
      // 100, 50) becomes 55, 155, 205, 255.
      for (int c = 0; c < 3; ++c) samples.push_back(static_cast<JSAMPLE>(making.Cmyk ? 255 - rgb[c] : rgb[c]));
      if (making.Cmyk) samples.push_back(255);
    }
  }
  return samples;
}

}  // namespace

std::vector<std::uint8_t> MakeJpeg(const Surface& picture, const JpegMaking& making) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  // The error manager is installed before jpeg_create_compress, so errors raised during creation
  // also throw.
  info.err = jpeg_std_error(&error);
  error.error_exit = Throw;
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows this buffer itself, and sets size only at jpeg_finish_compress.
  // The caller then owns the buffer and frees it with std::free.
  jpeg_mem_dest(&info, &buffer, &size);
  // Grey wins when both Grey and Cmyk are set. The same precedence is used again for
  // in_color_space.
  const int components = making.Grey ? 1 : making.Cmyk ? 4 : 3;
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = components;
  info.in_color_space = making.Grey ? JCS_GRAYSCALE : making.Cmyk ? JCS_CMYK : JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so it must come after that field is set. It must also
  // come before the quality and sampling changes, which it would otherwise overwrite.
  jpeg_set_defaults(&info);
  // TRUE limits the quantiser values to the baseline range.
  jpeg_set_quality(&info, making.Quality, TRUE);
  // Only the luma factors are changed; chroma keeps the 1 × 1 that the defaults give. Grey and
  // CMYK files keep the default sampling entirely.
  if (!making.Grey && !making.Cmyk) {
    info.comp_info[0].h_samp_factor = making.LumaH;
    info.comp_info[0].v_samp_factor = making.LumaV;
  }
  if (making.Progressive) jpeg_simple_progression(&info);
  info.arith_code = making.Arithmetic;
  info.restart_interval = static_cast<unsigned>(making.RestartInterval);
  // Markers can only be written between jpeg_start_compress and the first jpeg_write_scanlines
  // call, which is why they come here.
  jpeg_start_compress(&info, TRUE);
  if (!making.Exif.empty())
    jpeg_write_marker(&info, JPEG_APP0 + 1, making.Exif.data(), static_cast<unsigned>(making.Exif.size()));
  // libjpeg splits the profile over as many APP2 markers as it needs.
  if (!making.Icc.empty()) jpeg_write_icc_profile(&info, making.Icc.data(), static_cast<unsigned>(making.Icc.size()));
  std::vector<JSAMPLE> samples = Samples(picture, making, components);
  while (info.next_scanline < info.image_height) {
    // The start of a row is next_scanline × width × components. For example, row 2 of a 96-wide
    // RGB picture starts at byte 576.
    JSAMPROW row = samples.data() + static_cast<std::size_t>(info.next_scanline) * picture.Width() * components;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the compressor is destroyed and the buffer freed.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

// Decodes no pixels. jpeg_read_coefficients entropy-decodes the whole file into one virtual block
// array per component, still quantised.
JpegCoefficients ReadCoefficients(const std::vector<std::uint8_t>& jpeg) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  error.error_exit = Throw;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), jpeg.size());
  jpeg_read_header(&info, TRUE);
  // Returns one block array per component. The arrays are indexed by the same c as comp_info.
  jvirt_barray_ptr* arrays = jpeg_read_coefficients(&info);
  JpegCoefficients read;
  read.ColourSpace = info.jpeg_color_space;
  read.Progressive = info.progressive_mode;
  read.Arithmetic = info.arith_code;
  read.RestartInterval = static_cast<int>(info.restart_interval);
  read.MaxH = info.max_h_samp_factor;
  read.MaxV = info.max_v_samp_factor;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& from = info.comp_info[c];
    JpegComponent component;
    component.H = from.h_samp_factor;
    component.V = from.v_samp_factor;
    // width_in_blocks and height_in_blocks count only the blocks that hold picture data, not the
    // padding that fills the last MCU.
    component.WidthInBlocks = static_cast<int>(from.width_in_blocks);
    component.HeightInBlocks = static_cast<int>(from.height_in_blocks);
    // libjpeg keeps both quantval and the block coefficients in natural row-major order, so
    // Quantiser[k] pairs with block[k].
    for (int k = 0; k < DCTSIZE2; ++k) component.Quantiser[k] = from.quant_table->quantval[k];
    for (JDIMENSION row = 0; row < from.height_in_blocks; ++row) {
      JBLOCKARRAY blocks =
          (*info.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&info), arrays[c], row, 1, FALSE);
      for (JDIMENSION column = 0; column < from.width_in_blocks; ++column) {
        std::array<std::int16_t, 64> block;
        for (int k = 0; k < DCTSIZE2; ++k) block[k] = blocks[0][column][k];
        component.Blocks.push_back(block);
      }
    }
    read.Components.push_back(std::move(component));
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return read;
}

// Lets callers compare ColourSpace without including jpeglib.h themselves.
int YCbCrColourSpace() { return JCS_YCbCr; }

// The orientation is cast to one byte, so only values from 0 to 255 come through unchanged.
std::vector<std::uint8_t> ExifWithOrientation(int orientation) {
  // "Exif\0\0", a little-endian TIFF header, one IFD of one SHORT entry.
  return {'E', 'x',  'i',  'f', 0,
          0,   'I',  'I',  42,  0,
          8,   0,    0,    0,   1,
          0,   0x12, 0x01, 3,   0,
          1,   0,    0,    0,   static_cast<std::uint8_t>(orientation),
          0,   0,    0,    0,   0,
          0,   0};
}

// Starts after the two SOI bytes and looks for the first SOF0, SOF1 or SOF2 marker. It overwrites
// the byte four places on, which is the precision field after the two-byte length. The coded data
// itself is left untouched.
std::vector<std::uint8_t> WithPrecision(std::vector<std::uint8_t> jpeg, int bits) {
  for (std::size_t i = 2; i + 4 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC1 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 4] = static_cast<std::uint8_t>(bits);
      return jpeg;
    }
  }
  // Reached when no such header exists, including files whose frame uses any other SOF kind, such
  // as arithmetic coding.
  throw std::runtime_error("no frame header");
}

}  // namespace stampora::test

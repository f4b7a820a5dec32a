/*
 * Decodes JPEG files into a Picture, reads only their header, picks a DCT scale for a target box,
 * and encodes a Surface into JPEG bytes held in memory, all through libjpeg. Each public function
 * owns a Decompressor or Compressor and passes it to a Run step that calls setjmp. A libjpeg
 * error, an early end of file or too many scans longjumps back into that step, which returns
 * false. The caller then throws PictureError with the sentence the callback wrote into
 * ErrorManager::Reason. Decoding reads the header, checks the size limit and collects orientation,
 * ICC profile and estimated quality, then reads scanlines straight into BGR rows, or converts CMYK
 * rows first.
 */
#include "platform/picture_io/jpeg_codec.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/picture_io/exif_orientation.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_limits.h"

namespace stampora {

namespace {

// libjpeg reports errors through a callback that must not return; it jumps
// back to the setjmp of the running step, which then throws. Every step that
// calls libjpeg keeps its C++ objects outside the guarded function.
struct ErrorManager {
  // Base must stay the first member, so that the jpeg_error_mgr pointer libjpeg hands to the
  // callbacks can be cast back to the whole ErrorManager.
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
  char Reason[JMSG_LENGTH_MAX + 160] = {};
};

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->Jump, 1); }

[[noreturn]] void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  std::snprintf(manager->Reason, sizeof manager->Reason,
                "the JPEG data is damaged or of a kind Stampora cannot read (%s).", message);
  JumpBack(info);
}

// Warnings are passed over, except the one that says the file ends early: a
// cut-off photo would otherwise come out grey at the bottom.
void OnMessage(j_common_ptr info, int level) {
  // Level -1 is a warning and higher levels are trace messages; only the early end-of-file warning
  // becomes an error.
  if (level != -1 || info->err->msg_code != JWRN_JPEG_EOF) return;
  std::snprintf(reinterpret_cast<ErrorManager*>(info->err)->Reason, sizeof(ErrorManager::Reason),
                "the file is cut short; it was not copied or saved completely.");
  JumpBack(info);
}

void OnProgress(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  // This runs whenever libjpeg reports progress, so decoding stops as soon as the scan count
  // passes the limit rather than after reading every scan.
  if (decompress->input_scan_number <= picture_limits::MaxJpegScans) return;
  std::snprintf(reinterpret_cast<ErrorManager*>(info->err)->Reason, sizeof(ErrorManager::Reason),
                "the JPEG has more than %d scans, which no camera or editor writes; the file is damaged.",
                picture_limits::MaxJpegScans);
  JumpBack(info);
}

// This must run before jpeg_create_*, because creating the object can already report errors
// through info.err.
void InstallErrorManager(ErrorManager& manager, jpeg_common_struct& info) {
  info.err = jpeg_std_error(&manager.Base);
  manager.Base.error_exit = OnError;
  manager.Base.emit_message = OnMessage;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

class Decompressor {
 public:
  // If fopen fails, the constructor throws before any libjpeg object exists, so there is nothing
  // to destroy. Markers must be saved before jpeg_read_header, and a limit of 0xFFFF keeps each
  // whole segment.
  explicit Decompressor(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
    if (!file_) throw PictureError(std::string(std::strerror(errno)) + ".");
    InstallErrorManager(error_, *reinterpret_cast<jpeg_common_struct*>(&info_));
    progress_.progress_monitor = OnProgress;
    jpeg_create_decompress(&info_);
    info_.progress = &progress_;
    info_.mem->max_memory_to_use = picture_limits::MaxJpegMemoryBytes;
    jpeg_stdio_src(&info_, file_.get());
    jpeg_save_markers(&info_, JPEG_APP0 + 1, 0xFFFF);  // EXIF
    jpeg_save_markers(&info_, JPEG_APP0 + 2, 0xFFFF);  // ICC profile
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  // The destructor body runs before the members are destroyed, so the libjpeg object is freed
  // while file_ is still open.
  ~Decompressor() { jpeg_destroy_decompress(&info_); }

  jpeg_decompress_struct& Info() { return info_; }
  ErrorManager& Error() { return error_; }
  [[noreturn]] void Throw() const { throw PictureError(error_.Reason); }

 private:
  std::unique_ptr<std::FILE, FileCloser> file_;
  // error_ and progress_ are declared before info_, which points at both of them, so they outlive
  // it.
  ErrorManager error_;
  jpeg_progress_mgr progress_{};
  jpeg_decompress_struct info_{};
};

// The first EXIF segment with an orientation other than 1 wins; the result is 1 when no segment
// gives one.
int OrientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
    if (marker->marker == JPEG_APP0 + 1) {
      const int orientation = OrientationFromExif({marker->data, marker->data_length});
      if (orientation != 1) return orientation;
    }
  }
  return 1;
}

bool IsInkColourSpace(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// Any colour space except grayscale, CMYK included, is decoded to three bytes a pixel.
int BitsPerPixelOf(const jpeg_decompress_struct& info) { return info.jpeg_color_space == JCS_GRAYSCALE ? 8 : 24; }

// The libjpeg quality (1..100) whose scaling of the standard luminance table
// gives the file's first table. Entries held at 1 or 255 by libjpeg's
// clamping say nothing about the scale and are left out.
std::optional<int> EstimatedQuality(const jpeg_decompress_struct& info) {
  static constexpr unsigned StandardLuminance[DCTSIZE2] = {
      16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,  14, 13, 16, 24,  40,  57,
      69, 56, 14, 17, 22,  29,  51,  87,  80, 62, 18, 22, 37,  56,  68,  109, 103, 77, 24, 35,  55,  64,
      81, 104, 113, 92, 49, 64, 78,  87,  103, 121, 120, 101, 72, 92, 95,  98,  112, 100, 103, 99};
  const JQUANT_TBL* table = info.quant_tbl_ptrs[0];
  if (!table) return {};
  // Clamped entries are skipped in both sums. If a quality-75 file halved every entry, used /
  // standard is 0.5, giving scale 50 and quality (200 - 50) / 2 = 75; a scale of 200 gives 5000 /
  // 200 = 25.
  double used = 0, standard = 0;
  for (int i = 0; i < DCTSIZE2; ++i) {
    if (table->quantval[i] <= 1 || table->quantval[i] >= 255) continue;
    used += table->quantval[i];
    standard += StandardLuminance[i];
  }
  // When every entry was clamped, tables of ones mean the highest quality, and anything else means
  // the lowest.
  if (standard == 0) return table->quantval[0] <= 1 ? 100 : 1;
  const double scale = 100.0 * used / standard;
  const double quality = scale <= 100 ? (200 - scale) / 2 : 5000 / scale;
  return std::clamp(static_cast<int>(std::lround(quality)), 1, 100);
}

std::vector<std::uint8_t> IccProfileOf(j_decompress_ptr info) {
  JOCTET* data = nullptr;
  unsigned length = 0;
  // The profile buffer libjpeg returns is copied and then released with std::free. A profile that
  // is not RGB is dropped.
  if (!jpeg_read_icc_profile(info, &data, &length)) return {};
  std::vector<std::uint8_t> profile(data, data + length);
  std::free(data);
  return IsRgbIccProfile(profile) ? profile : std::vector<std::uint8_t>{};
}

bool FitsLimits(const jpeg_decompress_struct& info, ErrorManager& error) {
  // The product is taken in long long, because 65500 × 65500 would overflow a 32-bit int.
  if (static_cast<long long>(info.image_width) * info.image_height <= picture_limits::MaxPixels) return true;
  std::snprintf(error.Reason, sizeof error.Reason,
                "the picture is %u x %u pixels, larger than the %lld megapixels Stampora can hold.", info.image_width,
                info.image_height, picture_limits::MaxPixels / 1000000);
  return false;
}

// CMYK as Adobe writes it (inverted), or plain; to blue, green, red.
void InkToBgr(const JSAMPLE* ink, std::uint8_t* bgr, int width, bool inverted) {
  for (int x = 0; x < width; ++x, ink += 4, bgr += 3) {
    const int k = inverted ? ink[3] : 255 - ink[3];
    for (int c = 0; c < 3; ++c) {
      const int amount = inverted ? ink[c] : 255 - ink[c];
      bgr[2 - c] = static_cast<std::uint8_t>((amount * k + 127) / 255);
    }
  }
}

// The guarded steps. Nothing in them owns memory that a jump would leak.
bool RunHeader(Decompressor& decompressor, PictureHeader& header) {
  jpeg_decompress_struct& info = decompressor.Info();
  // setjmp returns nonzero only after a callback has filled Reason and jumped back.
  if (setjmp(decompressor.Error().Jump)) return false;
  jpeg_read_header(&info, TRUE);
  header = {static_cast<int>(info.image_width), static_cast<int>(info.image_height), BitsPerPixelOf(info),
            PictureFormat::Jpeg, OrientationOf(info)};
  return true;
}

bool RunDecode(Decompressor& decompressor, Picture& picture, std::vector<JSAMPLE>& inkRow, int eighths) {
  jpeg_decompress_struct& info = decompressor.Info();
  if (setjmp(decompressor.Error().Jump)) return false;
  jpeg_read_header(&info, TRUE);
  // The limit is checked before jpeg_start_decompress, so an oversized picture never gets its
  // buffers allocated.
  if (!FitsLimits(info, decompressor.Error())) return false;
  picture.Format = PictureFormat::Jpeg;
  picture.BitsPerPixel = BitsPerPixelOf(info);
  picture.Orientation = OrientationOf(info);
  picture.IccProfile = IccProfileOf(&info);
  picture.JpegQuality = EstimatedQuality(info);
  const bool ink = IsInkColourSpace(info.jpeg_color_space);
  // libjpeg converts YCCK to CMYK itself, and InkToBgr then turns each CMYK row into BGR. Every
  // other colour space is written straight into the surface row.
  info.out_color_space = ink ? JCS_CMYK : JCS_EXT_BGR;
  // eighths of 2 decode at a quarter of the size, so a 4000-pixel width becomes 1000.
  info.scale_num = static_cast<unsigned>(eighths);
  info.scale_denom = 8;
  if (eighths < 8) {
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
  }
  jpeg_start_decompress(&info);
  // The surface can only be sized here, because output_width and output_height are computed by
  // jpeg_start_decompress.
  picture.Colour = Surface(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  if (ink) inkRow.resize(static_cast<std::size_t>(info.output_width) * 4);
  while (info.output_scanline < info.output_height) {
    std::uint8_t* row = picture.Colour.Row(static_cast<int>(info.output_scanline));
    JSAMPROW target = ink ? inkRow.data() : row;
    jpeg_read_scanlines(&info, &target, 1);
    // The Adobe marker decides whether the CMYK samples are read as inverted.
    if (ink) InkToBgr(inkRow.data(), row, static_cast<int>(info.output_width), info.saw_Adobe_marker);
  }
  // jpeg_finish_decompress can still report a truncated file, and that jumps back like any other
  // error.
  jpeg_finish_decompress(&info);
  return true;
}

class Compressor {
 public:
  Compressor() {
    InstallErrorManager(error_, *reinterpret_cast<jpeg_common_struct*>(&info_));
    jpeg_create_compress(&info_);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;
  ~Compressor() {
    jpeg_destroy_compress(&info_);
    // buffer_ is allocated and grown by jpeg_mem_dest; before any output it is null, which
    // std::free accepts.
    std::free(buffer_);
  }

  jpeg_compress_struct& Info() { return info_; }
  ErrorManager& Error() { return error_; }
  unsigned char** Buffer() { return &buffer_; }
  unsigned long* Size() { return &size_; }
  std::vector<std::uint8_t> Bytes() const { return {buffer_, buffer_ + size_}; }

 private:
  ErrorManager error_;
  jpeg_compress_struct info_{};
  unsigned char* buffer_ = nullptr;
  unsigned long size_ = 0;
};

bool RunEncode(Compressor& compressor, const Surface& picture, const JpegEncoding& encoding) {
  jpeg_compress_struct& info = compressor.Info();
  if (setjmp(compressor.Error().Jump)) return false;
  // jpeg_mem_dest sets buffer_ and size_ through these pointers, and Bytes copies them after
  // jpeg_finish_compress.
  jpeg_mem_dest(&info, compressor.Buffer(), compressor.Size());
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  // jpeg_set_defaults reads in_color_space, so the input fields must be set before it.
  // jpeg_set_colorspace then replaces the YCbCr default.
  jpeg_set_defaults(&info);
  if (encoding.RgbColourSpace) jpeg_set_colorspace(&info, JCS_RGB);
  jpeg_set_quality(&info, std::clamp(encoding.Quality, 1, 100), TRUE);
  // Headers are written by jpeg_start_compress, so JFIF must be turned off before it. The EXIF
  // marker must then go in before any scanline.
  if (!encoding.ExifSegment.empty()) info.write_JFIF_header = FALSE;
  jpeg_start_compress(&info, TRUE);
  if (!encoding.ExifSegment.empty()) {
    jpeg_write_marker(&info, JPEG_APP0 + 1, encoding.ExifSegment.data(),
                      static_cast<unsigned>(encoding.ExifSegment.size()));
  }
  if (!encoding.IccProfile.empty())
    jpeg_write_icc_profile(&info, encoding.IccProfile.data(), static_cast<unsigned>(encoding.IccProfile.size()));
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, but the compressor only reads the rows.
    JSAMPROW row = const_cast<JSAMPROW>(picture.Row(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

Picture DecodeJpegFile(const std::string& path, int eighths) {
  Decompressor decompressor(path);
  Picture picture;
  std::vector<JSAMPLE> inkRow;
  // eighths outside 1 to 8 are clamped, so 0 decodes at one eighth and 12 at full size.
  if (!RunDecode(decompressor, picture, inkRow, std::clamp(eighths, 1, 8))) decompressor.Throw();
  return picture;
}

PictureHeader ReadJpegHeader(const std::string& path) {
  Decompressor decompressor(path);
  PictureHeader header;
  if (!RunHeader(decompressor, header)) decompressor.Throw();
  return header;
}

int EighthsToCover(int width, int height, int boxWidth, int boxHeight) {
  // A picture with no size is decoded at full scale.
  if (width <= 0 || height <= 0) return 8;
  const double fit = std::min({1.0, static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height});
  // For 4000 × 3000 in a 1000 × 1000 box, fit is 0.25 and ceil(2 - 1e-9) gives 2 eighths: 1000 ×
  // 750. The small epsilon keeps an exact multiple from rounding up one step through floating
  // error. A zero box gives 0, which is clamped to 1.
  return std::clamp(static_cast<int>(std::ceil(fit * 8 - 1e-9)), 1, 8);
}

std::vector<std::uint8_t> EncodeJpeg(const Surface& picture, const JpegEncoding& encoding) {
  // An empty surface is rejected before any libjpeg object is created.
  if (picture.Empty()) throw PictureError("an empty picture cannot be written.");
  Compressor compressor;
  if (!RunEncode(compressor, picture, encoding)) throw PictureError(compressor.Error().Reason);
  return compressor.Bytes();
}

}  // namespace stampora

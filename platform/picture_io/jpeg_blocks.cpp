#include "platform/picture_io/jpeg_blocks.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/picture_io/exif_orientation.h"
#include "platform/picture_io/jpeg_transform.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_limits.h"

namespace stampora {

namespace {

// libjpeg reports errors through a callback that must not return; it jumps
// back to the setjmp of the running step, which then throws. Every step keeps
// its C++ objects outside the guarded function. A warning is an error here:
// the blocks of damaged data would carry the damage into the output.
struct ErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
  char Reason[JMSG_LENGTH_MAX + 96] = {};
};

[[noreturn]] void JumpBack(j_common_ptr info, const char* what) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  std::snprintf(manager->Reason, sizeof manager->Reason, "%s (%s).", what, message);
  std::longjmp(manager->Jump, 1);
}

[[noreturn]] void OnError(j_common_ptr info) {
  JumpBack(info, "the JPEG data is damaged or of a kind whose blocks cannot be kept");
}

void OnMessage(j_common_ptr info, int level) {
  if (level == -1) JumpBack(info, "the JPEG data is damaged");
}

void OnProgress(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= picture_limits::MaxJpegScans) return;
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  std::snprintf(manager->Reason, sizeof manager->Reason,
                "the JPEG has more than %d scans, which no camera or editor writes; the file is damaged.",
                picture_limits::MaxJpegScans);
  std::longjmp(manager->Jump, 1);
}

// A compression into memory, sharing the step's error manager.
class Compression {
 public:
  explicit Compression(ErrorManager& error) {
    Info.err = &error.Base;
    jpeg_create_compress(&Info);
  }
  Compression(const Compression&) = delete;
  Compression& operator=(const Compression&) = delete;
  ~Compression() {
    jpeg_destroy_compress(&Info);
    // libjpeg frees the buffers it grew itself, but not the one it was given.
    if (given_ != buffer_) std::free(given_);
    std::free(buffer_);
  }

  // Into memory, starting with room for `expected` bytes, so that a large
  // file is not copied again each time the buffer doubles.
  void ToMemory(std::size_t expected = 0) {
    if (expected > 0) {
      given_ = buffer_ = static_cast<unsigned char*>(std::malloc(expected));
      size_ = buffer_ != nullptr ? expected : 0;
    }
    jpeg_mem_dest(&Info, &buffer_, &size_);
  }
  std::vector<std::uint8_t> Bytes() const { return {buffer_, buffer_ + size_}; }

  jpeg_compress_struct Info{};

 private:
  unsigned char* given_ = nullptr;
  unsigned char* buffer_ = nullptr;
  unsigned long size_ = 0;
};

class Decompression {
 public:
  explicit Decompression(ErrorManager& error) {
    Info.err = &error.Base;
    jpeg_create_decompress(&Info);
  }
  Decompression(const Decompression&) = delete;
  Decompression& operator=(const Decompression&) = delete;
  ~Decompression() { jpeg_destroy_decompress(&Info); }

  jpeg_decompress_struct Info{};
};

// Which blocks of one component an area of whole MCUs covers.
struct BlockRange {
  JDIMENSION Column = 0, Row = 0, Columns = 0, Rows = 0;
};

BlockRange BlocksOf(const jpeg_decompress_struct& photo, const jpeg_component_info& component, const PixelArea& area) {
  const int mcuWidth = photo.max_h_samp_factor * DCTSIZE, mcuHeight = photo.max_v_samp_factor * DCTSIZE;
  BlockRange range;
  range.Column = static_cast<JDIMENSION>(area.Left / mcuWidth * component.h_samp_factor);
  range.Row = static_cast<JDIMENSION>(area.Top / mcuHeight * component.v_samp_factor);
  // As libjpeg sizes a component of a picture that wide and high.
  range.Columns = std::min<JDIMENSION>(
      static_cast<JDIMENSION>(((area.Right - area.Left) * component.h_samp_factor + mcuWidth - 1) / mcuWidth),
      component.width_in_blocks - range.Column);
  range.Rows = std::min<JDIMENSION>(
      static_cast<JDIMENSION>(((area.Bottom - area.Top) * component.v_samp_factor + mcuHeight - 1) / mcuHeight),
      component.height_in_blocks - range.Row);
  return range;
}

JDIMENSION RoundUp(JDIMENSION value, int multiple) {
  return (value + static_cast<JDIMENSION>(multiple) - 1) / static_cast<JDIMENSION>(multiple) *
         static_cast<JDIMENSION>(multiple);
}

// Copies a range of blocks from one set of coefficient arrays to another;
// fromRange and toRange are equally large.
void CopyBlocks(j_common_ptr from, jvirt_barray_ptr fromArray, const BlockRange& fromRange, j_common_ptr to,
                jvirt_barray_ptr toArray, const BlockRange& toRange) {
  for (JDIMENSION row = 0; row < fromRange.Rows; ++row) {
    JBLOCKARRAY source = (*from->mem->access_virt_barray)(from, fromArray, fromRange.Row + row, 1, FALSE);
    JBLOCKARRAY target = (*to->mem->access_virt_barray)(to, toArray, toRange.Row + row, 1, TRUE);
    std::memcpy(target[0] + toRange.Column, source[0] + fromRange.Column, fromRange.Columns * sizeof(JBLOCK));
  }
}

int OrientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
    if (marker->marker != JPEG_APP0 + 1) continue;
    const int orientation = OrientationFromExif({marker->data, marker->data_length});
    if (orientation != 1) return orientation;
  }
  return 1;
}

bool KeepsItsColourSpace(J_COLOR_SPACE space) {
  return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

// The sample value a block's DC coefficient stands for: the mean of its 64
// samples, as libjpeg's 1 × 1 inverse transform gives it.
JSAMPLE DcSample(JCOEF dc, UINT16 quantiser) {
  return static_cast<JSAMPLE>(std::clamp(((dc * quantiser + 4) >> 3) + CENTERJSAMPLE, 0, MAXJSAMPLE));
}

// A JPEG in memory decoded into a blue, green, red picture.
bool RunDecode(Decompression& decompression, const std::vector<std::uint8_t>& bytes, Surface& picture) {
  jpeg_decompress_struct& info = decompression.Info;
  if (setjmp(reinterpret_cast<ErrorManager*>(info.err)->Jump)) return false;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  picture = Surface(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.Row(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

void KeepMemoryForJpegBlocks() {
  // One heap for every thread; large blocks come from it rather than from
  // mappings of their own, and it is never handed back.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  // Address space at the heap's top, marked for huge pages and freed again,
  // so that the photos' memory is touched a huge page at a time. Nothing is
  // used until touched; where the system refuses the space, nothing changes.
  constexpr std::size_t Reserve = std::size_t{1} << 30, HugePage = std::size_t{2} << 20;
  if (void* block = std::malloc(Reserve)) {
    const auto first = (reinterpret_cast<std::uintptr_t>(block) + HugePage - 1) / HugePage * HugePage;
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + Reserve) / HugePage * HugePage;
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    std::free(block);
  }
}

struct JpegBlocks::Codec {
  explicit Codec(std::vector<std::uint8_t> bytes) : Bytes(std::move(bytes)) {
    Source.err = jpeg_std_error(&Error.Base);
    Error.Base.error_exit = OnError;
    Error.Base.emit_message = OnMessage;
    jpeg_create_decompress(&Source);
    Progress.progress_monitor = OnProgress;
    Source.progress = &Progress;
    Source.mem->max_memory_to_use = picture_limits::MaxJpegMemoryBytes;
  }
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;
  ~Codec() {
    jpeg_destroy_decompress(&Source);
    std::free(Icc);
  }

  [[noreturn]] void Throw() const { throw PictureError(Error.Reason); }
  void Refuse(const char* reason) { std::snprintf(Error.Reason, sizeof Error.Reason, "%s", reason); }
  j_common_ptr Common() { return reinterpret_cast<j_common_ptr>(&Source); }

  // The steps, each guarded. Nothing in them owns memory a jump would leak.
  bool RunHeader();
  bool RunReadBlocks();
  bool RunCrop(const PixelArea& crop, Compression& compression);
  bool RunEncodePixels(const PixelArea& area, const Surface& picture, Compression& compression);
  bool RunTakeBlocks(const PixelArea& area, Decompression& encoded, const std::vector<std::uint8_t>& bytes);
  bool RunDcPicture(Compression& compression);
  bool RunEncode(const std::vector<std::uint8_t>& exifSegment, Compression& compression);

  std::vector<std::uint8_t> Bytes;
  ErrorManager Error;
  jpeg_progress_mgr Progress{};
  jpeg_decompress_struct Source{};
  jvirt_barray_ptr* Blocks = nullptr;
  JOCTET* Icc = nullptr;
  unsigned IccLength = 0;
  int Orientation = 1;
};

bool JpegBlocks::Codec::RunHeader() {
  if (setjmp(Error.Jump)) return false;
  jpeg_mem_src(&Source, Bytes.data(), static_cast<unsigned long>(Bytes.size()));
  jpeg_save_markers(&Source, JPEG_APP0 + 1, 0xFFFF);  // EXIF, for the orientation
  jpeg_save_markers(&Source, JPEG_APP0 + 2, 0xFFFF);  // the ICC profile, kept
  jpeg_read_header(&Source, TRUE);
  if (static_cast<long long>(Source.image_width) * Source.image_height > picture_limits::MaxPixels) {
    Refuse("the picture is larger than Stampora can hold.");
    return false;
  }
  if (Source.jpeg_color_space == JCS_CMYK || Source.jpeg_color_space == JCS_YCCK) {
    Refuse("the photo is in CMYK, which is stamped in RGB.");
    return false;
  }
  if (!KeepsItsColourSpace(Source.jpeg_color_space)) {
    Refuse("the photo's colour space is not one of grey, YCbCr or RGB.");
    return false;
  }
  Orientation = OrientationOf(Source);
  jpeg_read_icc_profile(&Source, &Icc, &IccLength);
  return true;
}

bool JpegBlocks::Codec::RunReadBlocks() {
  if (setjmp(Error.Jump)) return false;
  Blocks = jpeg_read_coefficients(&Source);
  return true;
}

// The blocks of the area as a JPEG of their own.
bool JpegBlocks::Codec::RunCrop(const PixelArea& crop, Compression& compression) {
  if (setjmp(Error.Jump)) return false;
  jpeg_compress_struct& info = compression.Info;
  compression.ToMemory();
  jpeg_copy_critical_parameters(&Source, &info);
  info.image_width = static_cast<JDIMENSION>(crop.Right - crop.Left);
  info.image_height = static_cast<JDIMENSION>(crop.Bottom - crop.Top);
  const j_common_ptr target = reinterpret_cast<j_common_ptr>(&info);
  jvirt_barray_ptr* arrays = static_cast<jvirt_barray_ptr*>(
      (*info.mem->alloc_small)(target, JPOOL_IMAGE, sizeof(jvirt_barray_ptr) * Source.num_components));
  BlockRange ranges[MAX_COMPONENTS];
  for (int c = 0; c < Source.num_components; ++c) {
    const jpeg_component_info& component = Source.comp_info[c];
    ranges[c] = BlocksOf(Source, component, crop);
    arrays[c] = (*info.mem->request_virt_barray)(
        target, JPOOL_IMAGE, TRUE, RoundUp(ranges[c].Columns, component.h_samp_factor),
        RoundUp(ranges[c].Rows, component.v_samp_factor), static_cast<JDIMENSION>(component.v_samp_factor));
  }
  jpeg_write_coefficients(&info, arrays);
  for (int c = 0; c < Source.num_components; ++c) {
    CopyBlocks(Common(), Blocks[c], ranges[c], target, arrays[c], {0, 0, ranges[c].Columns, ranges[c].Rows});
  }
  jpeg_finish_compress(&info);
  return true;
}

// The pixels of the area compressed with the photo's tables and sampling.
bool JpegBlocks::Codec::RunEncodePixels(const PixelArea& area, const Surface& picture, Compression& compression) {
  if (setjmp(Error.Jump)) return false;
  jpeg_compress_struct& info = compression.Info;
  compression.ToMemory();
  jpeg_copy_critical_parameters(&Source, &info);
  info.image_width = static_cast<JDIMENSION>(area.Right - area.Left);
  info.image_height = static_cast<JDIMENSION>(area.Bottom - area.Top);
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const int y = area.Top + static_cast<int>(info.next_scanline);
    JSAMPROW row = const_cast<JSAMPROW>(picture.Row(y)) + area.Left * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

// Puts the blocks of an area compressed on its own in their place.
bool JpegBlocks::Codec::RunTakeBlocks(const PixelArea& area, Decompression& encoded,
                                      const std::vector<std::uint8_t>& bytes) {
  if (setjmp(Error.Jump)) return false;
  jpeg_decompress_struct& info = encoded.Info;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  jvirt_barray_ptr* arrays = jpeg_read_coefficients(&info);
  for (int c = 0; c < Source.num_components; ++c) {
    const BlockRange range = BlocksOf(Source, Source.comp_info[c], area);
    CopyBlocks(reinterpret_cast<j_common_ptr>(&info), arrays[c], {0, 0, range.Columns, range.Rows}, Common(), Blocks[c],
               range);
  }
  jpeg_finish_decompress(&info);
  return true;
}

// A picture an eighth of the photo's size whose samples are the blocks' DC
// values, handed to libjpeg as raw component planes, so that it upsamples
// and converts the colours as for any JPEG.
bool JpegBlocks::Codec::RunDcPicture(Compression& compression) {
  if (setjmp(Error.Jump)) return false;
  jpeg_compress_struct& info = compression.Info;
  const j_common_ptr target = reinterpret_cast<j_common_ptr>(&info);
  compression.ToMemory();
  info.image_width = (Source.image_width + DCTSIZE - 1) / DCTSIZE;
  info.image_height = (Source.image_height + DCTSIZE - 1) / DCTSIZE;
  info.input_components = Source.num_components;
  info.in_color_space = Source.jpeg_color_space;
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, Source.jpeg_color_space);
  jpeg_set_quality(&info, 100, TRUE);
  for (int c = 0; c < Source.num_components; ++c) {
    info.comp_info[c].h_samp_factor = Source.comp_info[c].h_samp_factor;
    info.comp_info[c].v_samp_factor = Source.comp_info[c].v_samp_factor;
  }
  info.raw_data_in = TRUE;
  jpeg_start_compress(&info, TRUE);
  JSAMPARRAY planes[MAX_COMPONENTS];
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    planes[c] = (*info.mem->alloc_sarray)(target, JPOOL_IMAGE,
                                          RoundUp(component.width_in_blocks, component.h_samp_factor) * DCTSIZE,
                                          static_cast<JDIMENSION>(component.v_samp_factor * DCTSIZE));
  }
  for (JDIMENSION band = 0; info.next_scanline < info.image_height; ++band) {
    for (int c = 0; c < info.num_components; ++c) {
      const jpeg_component_info& from = Source.comp_info[c];
      const jpeg_component_info& to = info.comp_info[c];
      const JDIMENSION height = static_cast<JDIMENSION>(to.v_samp_factor * DCTSIZE);
      const JDIMENSION width = RoundUp(to.width_in_blocks, to.h_samp_factor) * DCTSIZE;
      const UINT16 quantiser = from.quant_table->quantval[0];
      // Past the photo's last block the plane repeats it.
      for (JDIMENSION r = 0; r < height; ++r) {
        const JDIMENSION blockRow = std::min(band * height + r, from.height_in_blocks - 1);
        const JBLOCKROW blocks = (*Source.mem->access_virt_barray)(Common(), Blocks[c], blockRow, 1, FALSE)[0];
        for (JDIMENSION x = 0; x < width; ++x) {
          planes[c][r][x] = DcSample(blocks[std::min(x, from.width_in_blocks - 1)][0], quantiser);
        }
      }
    }
    jpeg_write_raw_data(&info, planes, static_cast<JDIMENSION>(info.max_v_samp_factor * DCTSIZE));
  }
  jpeg_finish_compress(&info);
  return true;
}

bool JpegBlocks::Codec::RunEncode(const std::vector<std::uint8_t>& exifSegment, Compression& compression) {
  if (setjmp(Error.Jump)) return false;
  jpeg_compress_struct& info = compression.Info;
  // Written with the standard Huffman tables, the file comes out a little
  // larger than a photo coded with tables of its own.
  compression.ToMemory(Bytes.size() + Bytes.size() / 4 + exifSegment.size() + IccLength + 4096);
  jpeg_copy_critical_parameters(&Source, &info);
  if (Source.progressive_mode) jpeg_simple_progression(&info);
  info.arith_code = Source.arith_code;
  info.restart_interval = Source.restart_interval;
  if (!exifSegment.empty()) info.write_JFIF_header = FALSE;
  jpeg_write_coefficients(&info, Blocks);
  if (!exifSegment.empty()) {
    jpeg_write_marker(&info, JPEG_APP0 + 1, exifSegment.data(), static_cast<unsigned>(exifSegment.size()));
  }
  if (Icc != nullptr) jpeg_write_icc_profile(&info, Icc, IccLength);
  jpeg_finish_compress(&info);
  return true;
}

JpegBlocks::JpegBlocks(std::vector<std::uint8_t> bytes) : codec_(std::make_unique<Codec>(std::move(bytes))) {
  if (!codec_->RunHeader()) codec_->Throw();
}

JpegBlocks::~JpegBlocks() = default;

int JpegBlocks::Width() const { return static_cast<int>(codec_->Source.image_width); }
int JpegBlocks::Height() const { return static_cast<int>(codec_->Source.image_height); }
int JpegBlocks::McuWidth() const { return codec_->Source.max_h_samp_factor * DCTSIZE; }
int JpegBlocks::McuHeight() const { return codec_->Source.max_v_samp_factor * DCTSIZE; }
int JpegBlocks::Orientation() const { return codec_->Orientation; }

bool JpegBlocks::TurnUpright() {
  if (Orientation() == 1) return true;
  std::optional<std::vector<std::uint8_t>> upright = MoveBlocksUpright(codec_->Bytes);
  if (!upright) return false;
  codec_ = std::make_unique<Codec>(std::move(*upright));
  if (!codec_->RunHeader()) codec_->Throw();
  codec_->Orientation = 1;  // the EXIF came along as it was
  return true;
}

void JpegBlocks::ReadBlocks() {
  if (!codec_->RunReadBlocks()) codec_->Throw();
}

void JpegBlocks::DecodeArea(const PixelArea& area, Surface& picture) const {
  // One MCU more on every side where the photo goes on: upsampled colours
  // near an edge of the crop would differ from those of the whole photo.
  const PixelArea crop{std::max(0, area.Left - McuWidth()), std::max(0, area.Top - McuHeight()),
                       std::min(Width(), area.Right + McuWidth()), std::min(Height(), area.Bottom + McuHeight())};
  Compression cropped(codec_->Error);
  if (!codec_->RunCrop(crop, cropped)) codec_->Throw();
  Surface decoded;
  Decompression decompression(codec_->Error);
  if (!RunDecode(decompression, cropped.Bytes(), decoded)) codec_->Throw();
  CopySurfaceRect(decoded, picture, area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top,
                  area.Left - crop.Left, area.Top - crop.Top);
}

void JpegBlocks::EncodeArea(const PixelArea& area, const Surface& picture) {
  Compression compression(codec_->Error);
  if (!codec_->RunEncodePixels(area, picture, compression)) codec_->Throw();
  const std::vector<std::uint8_t> bytes = compression.Bytes();
  Decompression encoded(codec_->Error);
  if (!codec_->RunTakeBlocks(area, encoded, bytes)) codec_->Throw();
}

Surface JpegBlocks::SmallPicture(int minimumWidth) const {
  if (Width() / DCTSIZE <= minimumWidth) {
    Surface whole(Width(), Height());
    DecodeArea({0, 0, Width(), Height()}, whole);
    return whole;
  }
  Compression compression(codec_->Error);
  if (!codec_->RunDcPicture(compression)) codec_->Throw();
  Surface small;
  Decompression decompression(codec_->Error);
  if (!RunDecode(decompression, compression.Bytes(), small)) codec_->Throw();
  return small;
}

std::vector<std::uint8_t> JpegBlocks::Encode(const std::vector<std::uint8_t>& exifSegment) const {
  Compression compression(codec_->Error);
  if (!codec_->RunEncode(exifSegment, compression)) codec_->Throw();
  return compression.Bytes();
}

}  // namespace stampora

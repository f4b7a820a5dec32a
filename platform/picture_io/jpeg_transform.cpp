#include "platform/picture_io/jpeg_transform.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
#include <turbojpeg.h>
// clang-format on

#include "platform/picture_io/exif_orientation.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

// What decides how a file can be turned, from the markers before its first scan.
struct JpegFacts {
  int Width = 0;
  int Height = 0;
  int McuWidth = 8;
  int McuHeight = 8;
  bool Progressive = false;
  int Orientation = 1;
};

// A transform moves whole blocks only when every source side that it
// mirrors is a whole number of MCUs: a mirrored side's partial MCU would
// come to the top or the left.
bool MovesWholeBlocks(const JpegFacts& facts, PixelTransform t) {
  const bool wholeColumns = facts.Width % facts.McuWidth == 0;
  const bool wholeRows = facts.Height % facts.McuHeight == 0;
  const bool mirrorsSourceColumns = t.Transpose ? t.MirrorRows : t.MirrorColumns;
  const bool mirrorsSourceRows = t.Transpose ? t.MirrorColumns : t.MirrorRows;
  return (!mirrorsSourceColumns || wholeColumns) && (!mirrorsSourceRows || wholeRows);
}

// ---- The lossless turn, through TurboJPEG ----

int TurboOperation(PixelTransform t) {
  if (t == QuarterTurnClockwise) return TJXOP_ROT90;
  if (t == QuarterTurnCounterClockwise) return TJXOP_ROT270;
  if (t == HalfTurn) return TJXOP_ROT180;
  if (t == ReverseColumns) return TJXOP_HFLIP;
  if (t == ReverseRows) return TJXOP_VFLIP;
  if (t == PixelTransform{true, false, false}) return TJXOP_TRANSPOSE;
  if (t == PixelTransform{true, true, true}) return TJXOP_TRANSVERSE;
  return TJXOP_NONE;
}

struct TurboCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};

struct TurboFree {
  void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// Every marker of the file is copied as it is; the result is progressive
// when the file was.
std::vector<std::uint8_t> MoveBlocks(std::span<const std::uint8_t> jpeg, PixelTransform t, bool progressive) {
  const std::unique_ptr<void, TurboCloser> handle(tjInitTransform());
  if (!handle) throw PictureError("libjpeg-turbo could not start its transformer.");
  tjtransform transform{};
  transform.op = TurboOperation(t);
  transform.options = TJXOPT_PERFECT | (progressive ? TJXOPT_PROGRESSIVE : 0);
  unsigned char* output = nullptr;
  unsigned long size = 0;
  const int failed =
      tjTransform(handle.get(), jpeg.data(), jpeg.size(), 1, &output, &size, &transform, TJFLAG_LIMITSCANS);
  const std::unique_ptr<unsigned char, TurboFree> owned(output);
  if (failed != 0 || !output)
    throw PictureError(std::string("the JPEG data is damaged or of a kind Stampora cannot turn (") +
                       tjGetErrorStr2(handle.get()) + ").");
  return {output, output + size};
}

// ---- Coding the turned planes again, through libjpeg ----

// libjpeg reports errors through a callback that must not return; it jumps
// back to the setjmp of the running step, which then fails. The steps keep
// every C++ object they fill outside themselves.
struct ErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
  char Reason[JMSG_LENGTH_MAX + 80] = {};
};

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->Jump, 1); }

[[noreturn]] void OnError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  std::snprintf(reinterpret_cast<ErrorManager*>(info->err)->Reason, sizeof(ErrorManager::Reason),
                "the JPEG data is damaged or of a kind Stampora cannot turn (%s).", message);
  JumpBack(info);
}

// A file that ends early would come out grey at the bottom; other warnings
// are passed over, as when the photo was shown.
void OnMessage(j_common_ptr info, int level) {
  if (level != -1 || info->err->msg_code != JWRN_JPEG_EOF) return;
  std::snprintf(reinterpret_cast<ErrorManager*>(info->err)->Reason, sizeof(ErrorManager::Reason),
                "the file is cut short; it was not copied or saved completely.");
  JumpBack(info);
}

void InstallErrorManager(ErrorManager& manager, jpeg_common_struct& info) {
  info.err = jpeg_std_error(&manager.Base);
  manager.Base.error_exit = OnError;
  manager.Base.emit_message = OnMessage;
}

// Reads from memory and keeps every APPn and comment marker.
class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> jpeg, ErrorManager& error) {
    InstallErrorManager(error, *reinterpret_cast<jpeg_common_struct*>(&info_));
    jpeg_create_decompress(&info_);
    jpeg_mem_src(&info_, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    for (int app = 0; app < 16; ++app) jpeg_save_markers(&info_, JPEG_APP0 + app, 0xFFFF);
    jpeg_save_markers(&info_, JPEG_COM, 0xFFFF);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { jpeg_destroy_decompress(&info_); }

  jpeg_decompress_struct& Info() { return info_; }

 private:
  jpeg_decompress_struct info_{};
};

class Encoder {
 public:
  explicit Encoder(ErrorManager& error) {
    InstallErrorManager(error, *reinterpret_cast<jpeg_common_struct*>(&info_));
    jpeg_create_compress(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder() {
    jpeg_destroy_compress(&info_);
    std::free(buffer_);
  }

  jpeg_compress_struct& Info() { return info_; }
  void ToMemory() { jpeg_mem_dest(&info_, &buffer_, &size_); }
  std::vector<std::uint8_t> Bytes() const { return {buffer_, buffer_ + size_}; }

 private:
  jpeg_compress_struct info_{};
  unsigned char* buffer_ = nullptr;
  unsigned long size_ = 0;
};

// One component's samples, Stride × Rows with the picture's Width × Height at
// the top left and the rest padding. A subsampled plane's last column or row
// may stand partly for pixels beyond the picture: Overhang says for how many
// of the picture's pixels across and down, Factor how many each sample covers.
struct Plane {
  int Width = 0;
  int Height = 0;
  int Stride = 0;
  int Rows = 0;
  std::pair<int, int> Factor{1, 1};
  std::pair<int, int> Overhang{0, 0};
  std::vector<JSAMPLE> Samples;

  JSAMPROW Row(int y) { return Samples.data() + static_cast<std::ptrdiff_t>(std::min(y, Rows - 1)) * Stride; }
};

// The first orientation other than 1, as the reader finds it.
int OrientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
    if (marker->marker != JPEG_APP0 + 1) continue;
    const int orientation = OrientationFromExif({marker->data, marker->data_length});
    if (orientation != 1) return orientation;
  }
  return 1;
}

bool RunFacts(Decoder& decoder, ErrorManager& error, JpegFacts& facts) {
  jpeg_decompress_struct& info = decoder.Info();
  if (setjmp(error.Jump)) return false;
  jpeg_read_header(&info, TRUE);
  const bool oneComponent = info.num_components == 1;
  facts = {static_cast<int>(info.image_width),
           static_cast<int>(info.image_height),
           DCTSIZE * (oneComponent ? 1 : info.max_h_samp_factor),
           DCTSIZE * (oneComponent ? 1 : info.max_v_samp_factor),
           info.progressive_mode != FALSE,
           OrientationOf(info)};
  return true;
}

// The space libjpeg reads and writes raw planes in: whole blocks across, and
// every iMCU row of the picture down.
void SizePlanes(const jpeg_decompress_struct& info, std::vector<Plane>& planes) {
  planes.resize(static_cast<std::size_t>(info.num_components));
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    Plane& plane = planes[static_cast<std::size_t>(c)];
    plane.Width = static_cast<int>(component.downsampled_width);
    plane.Height = static_cast<int>(component.downsampled_height);
    plane.Stride = static_cast<int>(component.width_in_blocks) * DCTSIZE;
    plane.Rows = static_cast<int>(info.total_iMCU_rows) * component.v_samp_factor * DCTSIZE;
    plane.Samples.assign(static_cast<std::size_t>(plane.Stride) * plane.Rows, 0);
    // Sampling ratios other than whole numbers have no overhang to speak of.
    if (info.max_h_samp_factor % component.h_samp_factor == 0) {
      plane.Factor.first = info.max_h_samp_factor / component.h_samp_factor;
      plane.Overhang.first = plane.Width * plane.Factor.first - static_cast<int>(info.image_width);
    }
    if (info.max_v_samp_factor % component.v_samp_factor == 0) {
      plane.Factor.second = info.max_v_samp_factor / component.v_samp_factor;
      plane.Overhang.second = plane.Height * plane.Factor.second - static_cast<int>(info.image_height);
    }
  }
}

// Points `image` at the rows of one iMCU row of every plane.
JSAMPIMAGE PointAt(const jpeg_component_info* components, int count, std::vector<Plane>& planes, int imcuRow,
                   std::vector<JSAMPROW>& rows, std::vector<JSAMPARRAY>& image) {
  std::size_t next = 0;
  for (int c = 0; c < count; ++c) {
    const int height = components[c].v_samp_factor * DCTSIZE;
    image[static_cast<std::size_t>(c)] = rows.data() + next;
    for (int y = 0; y < height; ++y) rows[next++] = planes[static_cast<std::size_t>(c)].Row(imcuRow * height + y);
  }
  return image.data();
}

void SizePointers(const jpeg_component_info* components, int count, std::vector<JSAMPROW>& rows,
                  std::vector<JSAMPARRAY>& image) {
  std::size_t total = 0;
  for (int c = 0; c < count; ++c) total += static_cast<std::size_t>(components[c].v_samp_factor) * DCTSIZE;
  rows.resize(total);
  image.resize(static_cast<std::size_t>(count));
}

// The planes as stored, without colour conversion or upsampling.
bool RunReadPlanes(Decoder& decoder, ErrorManager& error, std::vector<Plane>& planes, std::vector<JSAMPROW>& rows,
                   std::vector<JSAMPARRAY>& image) {
  jpeg_decompress_struct& info = decoder.Info();
  if (setjmp(error.Jump)) return false;
  jpeg_read_header(&info, TRUE);
  info.raw_data_out = TRUE;
  info.dct_method = JDCT_ISLOW;
  SizePlanes(info, planes);
  SizePointers(info.comp_info, info.num_components, rows, image);
  jpeg_start_decompress(&info);
  const int linesPerRow = info.max_v_samp_factor * DCTSIZE;
  while (info.output_scanline < info.output_height) {
    const int imcuRow = static_cast<int>(info.output_scanline) / linesPerRow;
    jpeg_read_raw_data(&info, PointAt(info.comp_info, info.num_components, planes, imcuRow, rows, image),
                       static_cast<JDIMENSION>(linesPerRow));
  }
  return true;
}

// Samples `step` apart (1 along a row, the width down a column), `count` of
// them from `first`, each moved back by `overhang` of the `factor` pixels it
// covers: it takes that share from the sample before it.
void MoveBack(std::uint8_t* first, std::ptrdiff_t step, int count, int factor, int overhang) {
  for (int i = count - 1; i >= 0; --i) {
    std::uint8_t* sample = first + i * step;
    const int before = i > 0 ? sample[-step] : sample[0];
    *sample = static_cast<std::uint8_t>((overhang * before + (factor - overhang) * *sample + factor / 2) / factor);
  }
}

// A mirrored plane whose last samples overhang the picture would sit off by
// the overhang against the full-resolution plane once its far side comes to
// the top or left: a colour fringe along every edge of the photo. The
// samples are moved back by the overhang first.
void Register(std::vector<std::uint8_t>& picture, const Plane& plane, PixelTransform t) {
  const bool mirrorsColumns = t.Transpose ? t.MirrorRows : t.MirrorColumns;
  const bool mirrorsRows = t.Transpose ? t.MirrorColumns : t.MirrorRows;
  const auto [factorX, factorY] = plane.Factor;
  const auto [overhangX, overhangY] = plane.Overhang;
  if (mirrorsColumns && overhangX > 0)
    for (int y = 0; y < plane.Height; ++y)
      MoveBack(picture.data() + static_cast<std::ptrdiff_t>(y) * plane.Width, 1, plane.Width, factorX, overhangX);
  if (mirrorsRows && overhangY > 0)
    for (int x = 0; x < plane.Width; ++x) MoveBack(picture.data() + x, plane.Width, plane.Height, factorY, overhangY);
}

// The picture part of the plane, turned, padded to whole blocks by repeating
// its last column and row, as libjpeg pads its own input.
void TurnPlane(Plane& plane, PixelTransform t) {
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(plane.Width) * plane.Height);
  for (int y = 0; y < plane.Height; ++y)
    std::memcpy(picture.data() + static_cast<std::size_t>(y) * plane.Width, plane.Row(y), plane.Width);
  Register(picture, plane, t);
  picture = Transformed(picture, plane.Width, plane.Height, t);
  if (t.Transpose) std::swap(plane.Width, plane.Height);
  plane.Stride = (plane.Width + DCTSIZE - 1) / DCTSIZE * DCTSIZE;
  plane.Rows = (plane.Height + DCTSIZE - 1) / DCTSIZE * DCTSIZE;
  plane.Samples.assign(static_cast<std::size_t>(plane.Stride) * plane.Rows, 0);
  for (int y = 0; y < plane.Rows; ++y) {
    const std::uint8_t* from = picture.data() + static_cast<std::size_t>(std::min(y, plane.Height - 1)) * plane.Width;
    JSAMPROW to = plane.Row(y);
    std::memcpy(to, from, plane.Width);
    std::fill(to + plane.Width, to + plane.Stride, from[plane.Width - 1]);
  }
}

void TransposeTable(JQUANT_TBL& table) {
  for (int row = 0; row < DCTSIZE; ++row)
    for (int column = row + 1; column < DCTSIZE; ++column)
      std::swap(table.quantval[row * DCTSIZE + column], table.quantval[column * DCTSIZE + row]);
}

// The source's tables, sampling and coding, turned with the picture.
void CopyCoding(jpeg_decompress_struct& source, jpeg_compress_struct& target, PixelTransform t) {
  jpeg_copy_critical_parameters(&source, &target);
  if (t.Transpose) {
    std::swap(target.image_width, target.image_height);
    for (int c = 0; c < target.num_components; ++c)
      std::swap(target.comp_info[c].h_samp_factor, target.comp_info[c].v_samp_factor);
    for (JQUANT_TBL* table : target.quant_tbl_ptrs)
      if (table) TransposeTable(*table);
  }
  target.raw_data_in = TRUE;
  target.dct_method = JDCT_ISLOW;
  if (source.progressive_mode) jpeg_simple_progression(&target);
}

bool StartsWith(const jpeg_saved_marker_ptr marker, std::string_view signature) {
  return marker->data_length >= signature.size() && std::memcmp(marker->data, signature.data(), signature.size()) == 0;
}

// Every marker of the source, but the JFIF and Adobe headers that the
// encoder writes itself.
void CopyMarkers(const jpeg_decompress_struct& source, jpeg_compress_struct& target) {
  using namespace std::string_view_literals;
  for (jpeg_saved_marker_ptr marker = source.marker_list; marker; marker = marker->next) {
    if (target.write_JFIF_header && marker->marker == JPEG_APP0 && StartsWith(marker, "JFIF\0"sv)) continue;
    if (target.write_Adobe_marker && marker->marker == JPEG_APP0 + 14 && StartsWith(marker, "Adobe"sv)) continue;
    jpeg_write_marker(&target, marker->marker, marker->data, marker->data_length);
  }
}

bool PlanesFit(const jpeg_compress_struct& info, const std::vector<Plane>& planes) {
  for (int c = 0; c < info.num_components; ++c) {
    const Plane& plane = planes[static_cast<std::size_t>(c)];
    if (plane.Stride < static_cast<int>(info.comp_info[c].width_in_blocks) * DCTSIZE) return false;
  }
  return true;
}

bool RunWritePlanes(Decoder& decoder, Encoder& encoder, ErrorManager& error, PixelTransform t,
                    std::vector<Plane>& planes, std::vector<JSAMPROW>& rows, std::vector<JSAMPARRAY>& image) {
  jpeg_compress_struct& info = encoder.Info();
  if (setjmp(error.Jump)) return false;
  encoder.ToMemory();
  CopyCoding(decoder.Info(), info, t);
  jpeg_start_compress(&info, TRUE);
  if (!PlanesFit(info, planes)) {
    std::snprintf(error.Reason, sizeof error.Reason, "the turned picture does not fit its JPEG block grid.");
    return false;
  }
  CopyMarkers(decoder.Info(), info);
  SizePointers(info.comp_info, info.num_components, rows, image);
  const int linesPerRow = info.max_v_samp_factor * DCTSIZE;
  while (info.next_scanline < info.image_height) {
    const int imcuRow = static_cast<int>(info.next_scanline) / linesPerRow;
    jpeg_write_raw_data(&info, PointAt(info.comp_info, info.num_components, planes, imcuRow, rows, image),
                        static_cast<JDIMENSION>(linesPerRow));
  }
  jpeg_finish_compress(&info);
  return true;
}

std::vector<std::uint8_t> CodeAgain(std::span<const std::uint8_t> jpeg, PixelTransform t) {
  ErrorManager error;
  Decoder decoder(jpeg, error);
  Encoder encoder(error);
  std::vector<Plane> planes;
  std::vector<JSAMPROW> rows;
  std::vector<JSAMPARRAY> image;
  if (!RunReadPlanes(decoder, error, planes, rows, image)) throw PictureError(error.Reason);
  for (Plane& plane : planes) TurnPlane(plane, t);
  if (!RunWritePlanes(decoder, encoder, error, t, planes, rows, image)) throw PictureError(error.Reason);
  return encoder.Bytes();
}

JpegFacts ReadFacts(std::span<const std::uint8_t> jpeg) {
  ErrorManager error;
  Decoder decoder(jpeg, error);
  JpegFacts facts;
  if (!RunFacts(decoder, error, facts)) throw PictureError(error.Reason);
  return facts;
}

// ---- The EXIF segment ----

constexpr std::uint8_t App1 = 0xE1;
constexpr std::uint8_t StartOfScan = 0xDA;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::size_t LargestPayload = 0xFFFF - 2;

// Where the file's first EXIF segment starts and how long it is, from its
// 0xFF to its end; nothing when the markers before the first scan hold none.
std::optional<std::pair<std::size_t, std::size_t>> FindExifSegment(const std::vector<std::uint8_t>& jpeg) {
  static constexpr std::uint8_t Signature[] = {'E', 'x', 'i', 'f', 0, 0};
  std::size_t at = 2;  // after the start of image
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    const std::uint8_t marker = jpeg[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == StartOfScan || marker == EndOfImage) break;
    const std::size_t size = 2 + (static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    if (at + size > jpeg.size()) break;
    if (marker == App1 && size >= 4 + sizeof Signature &&
        std::equal(std::begin(Signature), std::end(Signature), jpeg.begin() + static_cast<std::ptrdiff_t>(at + 4)))
      return std::pair{at, size};
    at += size;
  }
  return std::nullopt;
}

void ReplaceExif(std::vector<std::uint8_t>& jpeg, const std::vector<std::uint8_t>& payload) {
  const auto found = FindExifSegment(jpeg);
  if (!found) return;
  if (payload.size() > LargestPayload) throw PictureError("the EXIF data is larger than one JPEG segment holds.");
  const std::size_t length = payload.size() + 2;
  std::vector<std::uint8_t> segment = {0xFF, App1, static_cast<std::uint8_t>(length >> 8),
                                       static_cast<std::uint8_t>(length & 0xFF)};
  segment.insert(segment.end(), payload.begin(), payload.end());
  const auto begin = jpeg.begin() + static_cast<std::ptrdiff_t>(found->first);
  jpeg.insert(jpeg.erase(begin, begin + static_cast<std::ptrdiff_t>(found->second)), segment.begin(), segment.end());
}

}  // namespace

std::vector<std::uint8_t> TransformJpeg(std::span<const std::uint8_t> jpeg, PixelTransform transform,
                                        const std::vector<std::uint8_t>& exifSegment) {
  const JpegFacts facts = ReadFacts(jpeg);
  const PixelTransform wanted = Then(ForExifOrientation(facts.Orientation), transform);
  std::vector<std::uint8_t> turned =
      MovesWholeBlocks(facts, wanted) ? MoveBlocks(jpeg, wanted, facts.Progressive) : CodeAgain(jpeg, wanted);
  ReplaceExif(turned, exifSegment);
  return turned;
}

std::optional<std::vector<std::uint8_t>> MoveBlocksUpright(std::span<const std::uint8_t> jpeg) {
  const JpegFacts facts = ReadFacts(jpeg);
  const PixelTransform upright = ForExifOrientation(facts.Orientation);
  if (!MovesWholeBlocks(facts, upright)) return std::nullopt;
  return MoveBlocks(jpeg, upright, facts.Progressive);
}

}  // namespace stampora

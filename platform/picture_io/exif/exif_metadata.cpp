#include "platform/picture_io/exif/exif_metadata.h"

#include <algorithm>
#include <climits>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/text_codec.h"

namespace stampora {

namespace {

using ImagePtr = std::unique_ptr<Exiv2::Image>;

// exiv2 reports damaged files on stderr unless told otherwise; our callers
// get what could be read instead. Its XMP parser must be set up once before
// several threads may read files.
void PrepareExiv2() {
  static std::once_flag once;
  std::call_once(once, [] {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::LogMsg::setHandler(nullptr);
    Exiv2::XmpParser::initialize();
  });
}

// Through FileIo, because exiv2 reads some path forms as a URL or as
// standard input.
ImagePtr OpenFile(const std::string& path) {
  return ImagePtr(Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(path))).release());
}

// exiv2 stops at the first damaged segment and throws, keeping what it had
// decoded until then. Null when the file cannot be opened at all.
ImagePtr OpenForReading(const std::string& path) {
  PrepareExiv2();
  ImagePtr image;
  try {
    image = OpenFile(path);
    // A format exiv2 does not know (icons, PCX...) gives no image at all.
    if (image) image->readMetadata();
  } catch (const std::exception&) {
  }
  return image;
}

// The tag's value through convert, or fallback when it is absent or unreadable.
template <typename T, typename Convert>
T TagValue(const Exiv2::ExifData& exif, const char* key, T fallback, Convert convert) {
  try {
    const auto tag = exif.findKey(Exiv2::ExifKey(key));
    return tag == exif.end() || tag->count() == 0 ? fallback : convert(tag->value());
  } catch (const std::exception&) {
    return fallback;
  }
}

// EXIF texts are meant to be ASCII; cameras also write UTF-8 or, on
// Windows, the 8-bit code page.
std::string Utf8Text(const std::string& bytes) {
  if (Utf16ToUtf8(Utf8ToUtf16(bytes)) == bytes) return bytes;
  return Utf16ToUtf8(FromWindows1252(bytes));
}

template <typename Ratio>
double Quotient(const Ratio& ratio) {
  return ratio.second == 0 ? 0 : static_cast<double>(ratio.first) / static_cast<double>(ratio.second);
}

// Rationals are divided in double precision: exiv2's toFloat would round
// 2.8 to a float and the dialog would show 2.79999995231628.
double FirstReal(const Exiv2::Value& value) {
  if (const auto* ratio = dynamic_cast<const Exiv2::URationalValue*>(&value)) return Quotient(ratio->value_.front());
  if (const auto* ratio = dynamic_cast<const Exiv2::RationalValue*>(&value)) return Quotient(ratio->value_.front());
  return value.toFloat(0);
}

int FirstInteger(const Exiv2::Value& value) {
  return static_cast<int>(std::clamp<long>(value.toLong(0), INT_MIN, INT_MAX));
}

// A user comment starts with 8 bytes naming its character code; exiv2
// drops them and converts Unicode comments to UTF-8.
std::string CommentText(const Exiv2::Value& value) {
  const auto* comment = dynamic_cast<const Exiv2::CommentValue*>(&value);
  return Utf8Text(comment ? comment->comment() : value.toString());
}

std::string Text(const Exiv2::ExifData& exif, const char* key) {
  return TagValue<std::string>(exif, key, {}, [](const Exiv2::Value& value) { return Utf8Text(value.toString()); });
}

double Real(const Exiv2::ExifData& exif, const char* key) { return TagValue(exif, key, 0.0, FirstReal); }

int Integer(const Exiv2::ExifData& exif, const char* key) { return TagValue(exif, key, 0, FirstInteger); }

// The header's size is the picture's own; the EXIF tags stand in when the
// header could not be read.
int PixelSize(int fromHeader, const Exiv2::ExifData& exif, const char* key) {
  return fromHeader > 0 ? fromHeader : Integer(exif, key);
}

TMyExif RecordOf(const Exiv2::Image& image) {
  const Exiv2::ExifData& exif = image.exifData();
  TMyExif record;
  record.Make = Text(exif, "Exif.Image.Make");
  record.Software = Text(exif, "Exif.Image.Software");
  record.Copyright = Text(exif, "Exif.Image.Copyright");
  record.Artist = Text(exif, "Exif.Image.Artist");
  record.Model = Text(exif, "Exif.Image.Model");
  record.ImageDescription = Text(exif, "Exif.Image.ImageDescription");
  record.DateTime = Text(exif, "Exif.Image.DateTime");
  record.DateTimeOriginal = Text(exif, "Exif.Photo.DateTimeOriginal");
  record.DateTimeDigitized = Text(exif, "Exif.Photo.DateTimeDigitized");
  record.ShutterSpeedValue = Real(exif, "Exif.Photo.ShutterSpeedValue");
  record.FocalLength = Real(exif, "Exif.Photo.FocalLength");
  record.UserComment = TagValue<std::string>(exif, "Exif.Photo.UserComment", {}, CommentText);
  record.Orientation = Integer(exif, "Exif.Image.Orientation");
  record.ExposureTime = Real(exif, "Exif.Photo.ExposureTime");
  record.ExposureProgram = Integer(exif, "Exif.Photo.ExposureProgram");
  record.FNumber = Real(exif, "Exif.Photo.FNumber");
  record.ApertureValue = Real(exif, "Exif.Photo.ApertureValue");
  record.MaxApertureValue = Real(exif, "Exif.Photo.MaxApertureValue");
  record.CompressedBitsPerPixel = Real(exif, "Exif.Photo.CompressedBitsPerPixel");
  record.ISOSpeed = Integer(exif, "Exif.Photo.ISOSpeedRatings");
  record.PixelXDimension = PixelSize(image.pixelWidth(), exif, "Exif.Photo.PixelXDimension");
  record.PixelYDimension = PixelSize(image.pixelHeight(), exif, "Exif.Photo.PixelYDimension");
  record.XResolution = Real(exif, "Exif.Image.XResolution");
  record.YResolution = Real(exif, "Exif.Image.YResolution");
  record.MeteringMode = Integer(exif, "Exif.Photo.MeteringMode");
  record.LightSource = Integer(exif, "Exif.Photo.LightSource");
  record.Flash = Integer(exif, "Exif.Photo.Flash");
  record.FNumberCopy = record.FNumber;
  record.ExposureTimeCopy = record.ExposureTime;
  return record;
}

bool IsJpeg(const std::vector<std::uint8_t>& bytes) {
  return !bytes.empty() &&
         Exiv2::ImageFactory::getType(bytes.data(), static_cast<long>(bytes.size())) == Exiv2::ImageType::jpeg;
}

// The source's EXIF describes its old pixels: they are upright now and
// perhaps resized or cropped.
void AdoptSourceExif(Exiv2::ExifData& exif, Exiv2::ByteOrder& byteOrder, const std::string& sourcePath, int width,
                     int height) {
  if (sourcePath.empty()) return;
  const ImagePtr source = OpenForReading(sourcePath);
  if (!source || source->exifData().empty()) return;
  exif = source->exifData();
  byteOrder = source->byteOrder() == Exiv2::invalidByteOrder ? Exiv2::littleEndian : source->byteOrder();
  exif["Exif.Image.Orientation"] = std::uint16_t{1};
  exif["Exif.Photo.PixelXDimension"] = static_cast<std::uint32_t>(width);
  exif["Exif.Photo.PixelYDimension"] = static_cast<std::uint32_t>(height);
}

void SetTags(Exiv2::ExifData& exif, const ExifOutputTags& tags) {
  const std::pair<const char*, const std::optional<std::string>&> wanted[] = {
      {"Exif.Image.Make", tags.Make}, {"Exif.Image.Model", tags.Model}, {"Exif.Image.Software", tags.Software}};
  for (const auto& [key, text] : wanted) {
    if (text) exif[key] = *text;
  }
}

// A kept thumbnail would show the photo without its watermark.
void SetThumbnail(Exiv2::ExifData& exif, const std::vector<std::uint8_t>& thumbnailJpeg) {
  Exiv2::ExifThumb thumbnail(exif);
  thumbnail.erase();
  if (!thumbnailJpeg.empty()) thumbnail.setJpegThumbnail(thumbnailJpeg.data(), static_cast<long>(thumbnailJpeg.size()));
}

// A JPEG segment holds 65533 bytes after its length; the payload starts with
// the six bytes of "Exif\0\0". What does not fit loses its largest tags.
Exiv2::Blob EncodeFitting(Exiv2::ExifData& exif, Exiv2::ByteOrder byteOrder) {
  constexpr std::size_t MaxTiffBytes = 65533 - 6;
  for (;;) {
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, byteOrder, exif);
    if (blob.size() <= MaxTiffBytes || exif.empty()) return blob;
    exif.erase(std::max_element(exif.begin(), exif.end(),
                                [](const Exiv2::Exifdatum& a, const Exiv2::Exifdatum& b) { return a.size() < b.size(); }));
  }
}

}  // namespace

TMyExif ReadExifRecord(const std::string& path) {
  const ImagePtr image = OpenForReading(path);
  return image ? RecordOf(*image) : TMyExif{};
}

TMyExif ReadExifRecord(const std::string& path, int width, int height) {
  TMyExif record = ReadExifRecord(path);
  record.PixelXDimension = width;
  record.PixelYDimension = height;
  return record;
}

int ReadExifOrientation(const std::string& path) {
  const ImagePtr image = OpenForReading(path);
  const int orientation = image ? Integer(image->exifData(), "Exif.Image.Orientation") : 0;
  return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

std::vector<std::uint8_t> ExifSegment(const std::string& sourcePath, int width, int height,
                                      const std::vector<std::uint8_t>& thumbnailJpeg, const ExifOutputTags& tags) {
  if (!thumbnailJpeg.empty() && !IsJpeg(thumbnailJpeg)) throw std::invalid_argument("The EXIF thumbnail is not a JPEG.");
  PrepareExiv2();
  try {
    Exiv2::ExifData exif;
    Exiv2::ByteOrder byteOrder = Exiv2::littleEndian;
    AdoptSourceExif(exif, byteOrder, sourcePath, width, height);
    SetTags(exif, tags);
    SetThumbnail(exif, thumbnailJpeg);
    const Exiv2::Blob tiff = EncodeFitting(exif, byteOrder);
    std::vector<std::uint8_t> segment = {'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    return segment;
  } catch (const Exiv2::AnyError& error) {
    throw std::runtime_error(std::string("Could not make the EXIF data: ") + error.what());
  }
}

}  // namespace stampora

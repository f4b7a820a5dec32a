/*
 * Builds and inspects encoded pictures for the EXIF tests. Magick++ makes and decodes
 * single-colour pictures. exiv2 reads tags, thumbnails and ICC profiles from bytes held in memory,
 * or sets one tag in a file on disk. Standard error can be captured around any action. Every
 * Magick++ entry point first calls StartMagick, so the library is initialised once, whichever test
 * runs first.
 */
#include "tests/platform/exif/exif_test_files.h"

#include <Magick++.h>
#include <unistd.h>

#include <cstdio>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <mutex>

namespace stampora::exif_test {

namespace {

// call_once keeps initialisation to a single call even when tests run on several threads.
void StartMagick() {
  static std::once_flag once;
  std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

Bytes BytesOf(const Magick::Blob& blob) {
  const auto* data = static_cast<const std::uint8_t*>(blob.data());
  return {data, data + blob.length()};
}

// Metadata is read before returning, so callers can use exifData and the ICC calls straight away;
// the owner from the factory is handed to a std::unique_ptr.
std::unique_ptr<Exiv2::Image> OpenInMemory(const Bytes& encoded) {
  std::unique_ptr<Exiv2::Image> image(
      Exiv2::ImageFactory::open(encoded.data(), static_cast<long>(encoded.size())).release());
  image->readMetadata();
  return image;
}

}  // namespace

// Joins with "/" without checking relativePath for a leading separator.
std::string GoexifFile(const std::string& relativePath) { return std::string(GOEXIF_FOLDER) + "/" + relativePath; }

Bytes EncodePicture(int width, int height, const std::string& format, const std::string& colour) {
  StartMagick();
  Magick::Image picture(Magick::Geometry(width, height), Magick::Color(colour));
  picture.magick(format);
  Magick::Blob blob;
  picture.write(&blob);
  return BytesOf(blob);
}

// The pixel signature lets tests compare pictures by their pixels, so two encodings of the same
// pixels compare equal.
DecodedPicture Decode(const Bytes& encoded) {
  StartMagick();
  Magick::Image picture(Magick::Blob(encoded.data(), encoded.size()));
  return {static_cast<int>(picture.columns()), static_cast<int>(picture.rows()), picture.signature()};
}

std::map<std::string, std::string> ExifTags(const Bytes& encoded) {
  const auto image = OpenInMemory(encoded);
  std::map<std::string, std::string> tags;
  for (const auto& tag : image->exifData()) tags[tag.key()] = tag.value().toString();
  return tags;
}

Bytes ExifThumbnail(const Bytes& encoded) {
  const auto image = OpenInMemory(encoded);
  const Exiv2::DataBuf thumbnail = Exiv2::ExifThumbC(image->exifData()).copy();
  return {thumbnail.pData_, thumbnail.pData_ + thumbnail.size_};
}

Bytes IccProfile(const Bytes& encoded) {
  const auto image = OpenInMemory(encoded);
  // A picture without a profile gives empty bytes rather than an error.
  if (!image->iccProfileDefined()) return {};
  const Exiv2::DataBuf* profile = image->iccProfile();
  return {profile->pData_, profile->pData_ + profile->size_};
}

// The text is assigned through exiv2, which parses it by the tag's type; writeMetadata then writes
// the change back into the same file.
void SetExifTag(const std::filesystem::path& file, const std::string& key, const std::string& text) {
  std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(file.string()).release());
  image->readMetadata();
  image->exifData()[key] = text;
  image->writeMetadata();
}

// stderr is flushed before the swap so earlier buffered output stays out of the capture, and again
// after the action so its output reaches the temporary file before the descriptor is restored. The
// capture's size is its position after writing, and the string is cut to what fread actually
// returns.
std::string StandardErrorOf(const std::function<void()>& action) {
  std::fflush(stderr);
  FILE* capture = std::tmpfile();
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  action();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string printed(static_cast<std::size_t>(std::ftell(capture)), '\0');
  std::rewind(capture);
  printed.resize(std::fread(printed.data(), 1, printed.size(), capture));
  std::fclose(capture);
  return printed;
}

}  // namespace stampora::exif_test

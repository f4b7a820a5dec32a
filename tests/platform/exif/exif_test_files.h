#pragma once
// Pictures and files the EXIF tests make for themselves, and the camera
// samples they read.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace stampora::exif_test {

using Bytes = std::vector<std::uint8_t>;

// A path inside Debian's goexif package, e.g. "samples/sample1.jpg".
std::string GoexifFile(const std::string& relativePath);

// A picture of one colour, encoded by Magick++ as format ("JPEG", "PNG"...).
Bytes EncodePicture(int width, int height, const std::string& format, const std::string& colour = "orange");

struct DecodedPicture {
  int Width = 0;
  int Height = 0;
  std::string PixelSignature;  // a hash of the pixels
};
DecodedPicture Decode(const Bytes& encoded);

// Every EXIF tag exiv2 reads from an encoded picture, by key, as text.
std::map<std::string, std::string> ExifTags(const Bytes& encoded);
Bytes ExifThumbnail(const Bytes& encoded);
Bytes IccProfile(const Bytes& encoded);

// Sets an EXIF tag in a picture file, as a camera would have, from its text
// as exiv2 reads it ("200 400" for two numbers).
void SetExifTag(const std::filesystem::path& file, const std::string& key, const std::string& text);

// What action printed on standard error.
std::string StandardErrorOf(const std::function<void()>& action);

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

}  // namespace stampora::exif_test

#pragma once
// The EXIF values of one photo, read once when the photo joins the list.
// Texts are UTF-8; a photo without EXIF data gives empty texts and zeros.

#include <string>

namespace stampora {

struct TMyExif {
  std::string Make;
  std::string Software;
  std::string Copyright;
  std::string Artist;
  std::string Model;
  std::string ImageDescription;
  std::string DateTime;
  std::string DateTimeOriginal;
  std::string DateTimeDigitized;
  double ShutterSpeedValue = 0;
  double FNumberCopy = 0;
  double FocalLength = 0;
  double ExposureTimeCopy = 0;
  std::string UserComment;
  int Orientation = 0;
  double ExposureTime = 0;
  int ExposureProgram = 0;
  double FNumber = 0;
  double ApertureValue = 0;
  double MaxApertureValue = 0;
  double CompressedBitsPerPixel = 0;
  int ISOSpeed = 0;
  int PixelXDimension = 0;
  int PixelYDimension = 0;
  double XResolution = 0;
  double YResolution = 0;
  int MeteringMode = 0;
  int LightSource = 0;
  int Flash = 0;

  friend bool operator==(const TMyExif&, const TMyExif&) = default;
};

}  // namespace stampora

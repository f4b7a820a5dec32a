/*
 * Turns one TMyExif record into caption and value pairs for the EXIF dialog. Plain texts get a
 * trailing blank. Reals pass through Showable, so non-finite, tiny, negative or over-limit values
 * become a single blank. Coded values are looked up in name tables and shown as "number (name)".
 * The metering code is looked up once and split into two rows, one for its number and one for its
 * name.
 */
#include "platform/picture_io/exif/exif_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace stampora {

namespace {

// The single blank stands for an absent value. It is also appended to every present text and named
// code, so no row value is ever an empty string.
const std::string Blank = " ";

// Smaller values, negative ones included, count as absent.
constexpr double Tiny = 0.0000001;

// Indexed from orientation 1, because NamedText is given first = 1. So 1 is "Normal", 8 is
// "Rotated 90 left" and 9 is "Unknown". Values below 1 or above 9 give a blank.
constexpr std::array<std::string_view, 9> OrientationNames = {"Normal",
                                                              "Mirrored",
                                                              "Rotated 180",
                                                              "Rotated 180, mirrored",
                                                              "Rotated 90 left, mirrored",
                                                              "Rotated 90 right",
                                                              "Rotated 90 right, mirrored",
                                                              "Rotated 90 left",
                                                              "Unknown"};

// Indexed from 0, so exposure program 3 gives "3 (Aperture Priority) " and anything from 9 up
// gives a blank.
constexpr std::array<std::string_view, 9> ProgramNames = {"Unknown",           "Manual Control",   "Normal Program",
                                                          "Aperture Priority", "Shutter Priority", "Creative Program",
                                                          "Action Program",    "Portrait Mode",    "Landscape Mode"};

// Used only through NameOf, so codes 8 and up (255, for example) give blanks in both metering
// rows.
constexpr std::array<std::string_view, 8> MeteringNames = {
    "Unknown", "Average", "Center Weighted Average", "Spot", "Multi Spot", "Pattern", "Partial", "Other"};

using CodeName = std::pair<int, std::string_view>;

// The codes are sparse, so CodeText searches this table linearly instead of indexing it.
constexpr std::array<CodeName, 12> LightSourceNames = {{{0, "Unknown"},
                                                        {1, "Daylight"},
                                                        {2, "Flourescent"},
                                                        {3, "Tungsten"},
                                                        {10, "Flash"},
                                                        {17, "Standard Light A"},
                                                        {18, "Standard Light B"},
                                                        {19, "Standard Light C"},
                                                        {20, "D55"},
                                                        {21, "D65"},
                                                        {22, "D75"},
                                                        {255, "Other"}}};

constexpr std::array<CodeName, 5> FlashNames = {
    {{0, "No Flash"}, {1, "Flash"}, {5, "Flash No Strobe"}, {7, "Flash Strobe"}, {25, "Flash (Auto)"}}};

// A real the dialog can show: finite and from Tiny up to limit.
std::optional<double> Showable(double value, double limit = std::numeric_limits<double>::max()) {
  // NaN and infinities fail isfinite. For example, FNumber 2.8 passes, while 20000 fails the 10000
  // limit used for f-stops.
  if (!std::isfinite(value) || value < Tiny || value > limit) return std::nullopt;
  return value;
}

// Halves go to the even neighbour in the default rounding mode.
std::string Rounded(double value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

// The shortest text of up to 15 significant digits: 2.8 as "2.8", 72 as "72".
std::string GeneralDecimal(double value) {
  // 32 characters hold 15 significant digits plus sign, point and exponent in general format.
  std::array<char, 32> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 15).ptr;
  return std::string(digits.data(), end);
}

std::string NumberText(double value, double limit = std::numeric_limits<double>::max()) {
  const auto shown = Showable(value, limit);
  return shown ? GeneralDecimal(*shown) : Blank;
}

// Zero means absent; negative counts are shown as they are.
std::string CountText(int value) { return value == 0 ? Blank : std::to_string(value); }

std::string NumberedName(int value, std::string_view name) {
  return std::to_string(value) + " (" + std::string(name) + ")";
}

std::optional<std::string_view> NameOf(std::span<const std::string_view> names, int first, int value) {
  // value is checked against first before subtracting, so the index is never negative.
  if (value < first || value - first >= static_cast<int>(names.size())) return std::nullopt;
  return names[value - first];
}

std::string NamedText(std::span<const std::string_view> names, int first, int value) {
  const auto name = NameOf(names, first, value);
  return name ? NumberedName(value, *name) + Blank : Blank;
}

// Light source and flash show a known name with its number, and their
// default name (also for codes they do not know) alone.
std::string CodeText(std::span<const CodeName> names, std::string_view defaultName, int value) {
  const auto found =
      std::find_if(names.begin(), names.end(), [value](const CodeName& entry) { return entry.first == value; });
  // A code equal to the default shows the name alone: light source 0 gives "Unknown" and flash 0
  // gives "No Flash". An unlisted code, such as light source 4, also gives the default. Flash 25
  // gives "25 (Flash (Auto))". None of these get a trailing blank.
  if (found == names.end() || found->second == defaultName) return std::string(defaultName);
  return NumberedName(value, found->second);
}

std::string ExposureText(double exposureTime) {
  const auto seconds = Showable(exposureTime, 10000);
  if (!seconds) return Blank;
  // Exposures shorter than a second are shown as a fraction. 0.004 s gives perSecond 250, so the
  // text is "1/250 seconds,  4 milliseconds". 2 s gives perSecond 0.5, so it reads "2 seconds,
  // 2000 milliseconds". Exactly 1 s is not above 1, so it shows "1 seconds".
  const double perSecond = 1 / *seconds;
  const std::string duration = perSecond > 1 ? "1/" + Rounded(perSecond) : Rounded(*seconds);
  return duration + " seconds,  " + Rounded(*seconds * 1000) + " milliseconds";
}

// The APEX value v stands for 1/2^v seconds.
std::string ShutterText(double shutterSpeedValue) {
  // Showable rejects values below Tiny, so a negative APEX value gives a blank.
  const auto apex = Showable(shutterSpeedValue);
  if (!apex) return Blank;
  if (*apex >= 65535) return "1 seconds";
  // APEX 8 gives 2^8 = 256, shown as "1/256 seconds".
  const double perSecond = std::exp2(*apex);
  // Past 2^62 there is no whole-number text for it.
  if (perSecond >= 0x1p62) return Blank;
  return "1/" + Rounded(perSecond) + " seconds";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ExifRows(const TMyExif& record) {
  const auto metering = NameOf(MeteringNames, 0, record.MeteringMode);
  // The rows appear in the dialog's order, and the dialog relies on there being 27 of them.
  return {
      {"Make", record.Make + Blank},
      {"Model", record.Model + Blank},
      {"Image Desk", record.ImageDescription + Blank},
      {"Copyright", record.Copyright + Blank},
      {"Last Modified DateTime", record.DateTime + Blank},
      {"Original DateTime", record.DateTimeOriginal + Blank},
      {"Created DateTime", record.DateTimeDigitized + Blank},
      {"UserComments", record.UserComment + Blank},
      {"Software", record.Software + Blank},
      {"Artist", record.Artist + Blank},
      {"Orientation", NamedText(OrientationNames, 1, record.Orientation)},
      {"Exposure", ExposureText(record.ExposureTime)},
      {"Exposure Program", NamedText(ProgramNames, 0, record.ExposureProgram)},
      {"Fstops", NumberText(record.FNumber, 10000)},
      {"ShutterSpeed", ShutterText(record.ShutterSpeedValue)},
      {"Aperture", NumberText(record.ApertureValue)},
      {"MaxAperture", NumberText(record.MaxApertureValue)},
      {"Compressed BPP", NumberText(record.CompressedBitsPerPixel)},
      {"ISO speed", CountText(record.ISOSpeed)},
      {"PixelXDimension", CountText(record.PixelXDimension)},
      {"PixelYDimension", CountText(record.PixelYDimension)},
      {"XResolution", NumberText(record.XResolution)},
      {"YResolution", NumberText(record.YResolution)},
      {"MeteringMode", metering ? std::to_string(record.MeteringMode) + Blank : Blank},
      {"MeteringMethod", metering ? std::string(*metering) + Blank : Blank},
      {"LightSource", CodeText(LightSourceNames, "Unknown", record.LightSource)},
      {"Flash", CodeText(FlashNames, "No Flash", record.Flash)},
  };
}

}  // namespace stampora

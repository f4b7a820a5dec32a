/*
 * Checks the caption and text pairs that ExifRows builds from a TMyExif record, in one fixed
 * order. The first test compares the whole row list for a record with only DateTime set. A
 * parameterized suite then sets one field per case through a lambda and looks up a single row by
 * its caption. Together the cases pin rounding, range limits, code names and trailing blanks one
 * at a time.
 */
#include "platform/picture_io/exif/exif_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace stampora {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Returns the value of the first row with that caption. A missing caption is recorded as a failure
// without stopping the test, and the empty string returned then also fails the caller's
// comparison.
std::string ValueOf(const Rows& rows, const std::string& caption) {
  for (const auto& [rowCaption, value] : rows) {
    if (rowCaption == caption) return value;
  }
  ADD_FAILURE() << "no row " << caption;
  return {};
}

// Text rows end in a blank after the value, so an empty field shows as a single blank, while
// Fstops, LightSource and Flash rows carry none. Zero-valued codes of a fresh record still get
// names: exposure program 0 shows as "0 (Unknown) ", LightSource 0 as "Unknown" and Flash 0 as "No
// Flash".
TEST(ExifRows, PhotoWithoutExifShowsBlanksAndTheDefaultNames) {
  TMyExif record;
  record.DateTime = "2008-05-01 12:30:00";
  const Rows expected = {{"Make", " "},
                         {"Model", " "},
                         {"Image Desk", " "},
                         {"Copyright", " "},
                         {"Last Modified DateTime", "2008-05-01 12:30:00 "},
                         {"Original DateTime", " "},
                         {"Created DateTime", " "},
                         {"UserComments", " "},
                         {"Software", " "},
                         {"Artist", " "},
                         {"Orientation", " "},
                         {"Exposure", " "},
                         {"Exposure Program", "0 (Unknown) "},
                         {"Fstops", " "},
                         {"ShutterSpeed", " "},
                         {"Aperture", " "},
                         {"MaxAperture", " "},
                         {"Compressed BPP", " "},
                         {"ISO speed", " "},
                         {"PixelXDimension", " "},
                         {"PixelYDimension", " "},
                         {"XResolution", " "},
                         {"YResolution", " "},
                         // Metering mode 0 is a known mode, "Unknown"; only codes
                         // outside 0..7 leave these two rows blank.
                         {"MeteringMode", "0 "},
                         {"MeteringMethod", "Unknown "},
                         {"LightSource", "Unknown"},
                         {"Flash", "No Flash"}};
  EXPECT_EQ(ExifRows(record), expected);
}

// One row check: Set changes a fresh record, then the row titled Caption must read Expected. Name
// becomes the test's name suffix, so each must be unique and use only letters, digits or
// underscores.
struct RowCase {
  std::string Name;
  std::function<void(TMyExif&)> Set;
  std::string Caption;
  std::string Expected;
};

// Lets gtest print a failing parameter by its Name instead of dumping the struct's bytes.
void PrintTo(const RowCase& rowCase, std::ostream* out) { *out << rowCase.Name; }

class ExifRowText : public testing::TestWithParam<RowCase> {};

// Each case starts from a default record, so only the field its lambda sets differs from the first
// test's blanks. Codes without a name leave the row blank, as metering 255 and exposure program 9
// do, while LightSource 4 still reads "Unknown" and Flash 16 reads "No Flash".
TEST_P(ExifRowText, ShowsTheValueAsTheDialogDoes) {
  TMyExif record;
  GetParam().Set(record);
  EXPECT_EQ(ValueOf(ExifRows(record), GetParam().Caption), GetParam().Expected);
}

// A quiet NaN, used as an XResolution that has no number to show.
const double NotANumber = std::nan("");

// Exposure rounds half to even: 2.5 s shows as 2 seconds and 62.5 ms as 62, while 187.5 ms goes up
// to 188. The fraction is 1 over the reciprocal as a whole number, so 1/0.1875 = 5.33 gives 1/5.
// ShutterSpeed is shown as 1/2^v: 8 gives 1/256, and 6.5 gives 2^6.5 = 90.5, shown as 1/91.
// Exposure is blank at 10001 s and at 0.00000009 s, and Fstops at 10001, but Aperture shows 10001
// as it is. Doubles print with up to 15 significant digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExifRowText,
    testing::Values(
        RowCase{"TextsGetATrailingBlank", [](TMyExif& r) { r.Make = "Canon"; }, "Make", "Canon "},
        RowCase{"CommentIsShownWhole", [](TMyExif& r) { r.UserComment = "at the lake"; }, "UserComments",
                "at the lake "},
        RowCase{"Orientation6", [](TMyExif& r) { r.Orientation = 6; }, "Orientation", "6 (Rotated 90 right) "},
        RowCase{"Orientation9", [](TMyExif& r) { r.Orientation = 9; }, "Orientation", "9 (Unknown) "},
        RowCase{"Orientation10", [](TMyExif& r) { r.Orientation = 10; }, "Orientation", " "},
        RowCase{"TwoSeconds", [](TMyExif& r) { r.ExposureTime = 2; }, "Exposure", "2 seconds,  2000 milliseconds"},
        RowCase{"OneSecond", [](TMyExif& r) { r.ExposureTime = 1; }, "Exposure", "1 seconds,  1000 milliseconds"},
        RowCase{"Exposure1of250", [](TMyExif& r) { r.ExposureTime = 0.004; }, "Exposure",
                "1/250 seconds,  4 milliseconds"},
        RowCase{"ExposureHalfSecondsToEven", [](TMyExif& r) { r.ExposureTime = 2.5; }, "Exposure",
                "2 seconds,  2500 milliseconds"},
        RowCase{"ExposureHalfMillisecondsDown", [](TMyExif& r) { r.ExposureTime = 0.0625; }, "Exposure",
                "1/16 seconds,  62 milliseconds"},
        RowCase{"ExposureHalfMillisecondsUp", [](TMyExif& r) { r.ExposureTime = 0.1875; }, "Exposure",
                "1/5 seconds,  188 milliseconds"},
        RowCase{"ExposureTooLong", [](TMyExif& r) { r.ExposureTime = 10001; }, "Exposure", " "},
        RowCase{"ExposureTooShort", [](TMyExif& r) { r.ExposureTime = 0.00000009; }, "Exposure", " "},
        RowCase{"ProgramNormal", [](TMyExif& r) { r.ExposureProgram = 2; }, "Exposure Program", "2 (Normal Program) "},
        RowCase{"ProgramLandscape", [](TMyExif& r) { r.ExposureProgram = 8; }, "Exposure Program",
                "8 (Landscape Mode) "},
        RowCase{"ProgramUnknownCode", [](TMyExif& r) { r.ExposureProgram = 9; }, "Exposure Program", " "},
        RowCase{"FstopsDecimal", [](TMyExif& r) { r.FNumber = 2.8; }, "Fstops", "2.8"},
        RowCase{"FstopsAboveLimit", [](TMyExif& r) { r.FNumber = 10001; }, "Fstops", " "},
        RowCase{"ApertureHasNoUpperLimit", [](TMyExif& r) { r.ApertureValue = 10001; }, "Aperture", "10001"},
        RowCase{"FifteenDigits", [](TMyExif& r) { r.MaxApertureValue = 1.0 / 3; }, "MaxAperture", "0.333333333333333"},
        RowCase{"NegativeCountsAsAbsent", [](TMyExif& r) { r.CompressedBitsPerPixel = -2; }, "Compressed BPP", " "},
        RowCase{"NotANumberCannotBeShown", [](TMyExif& r) { r.XResolution = NotANumber; }, "XResolution", " "},
        RowCase{"WholeResolution", [](TMyExif& r) { r.YResolution = 72; }, "YResolution", "72"},
        RowCase{"ShutterApex8", [](TMyExif& r) { r.ShutterSpeedValue = 8; }, "ShutterSpeed", "1/256 seconds"},
        RowCase{"ShutterRounded", [](TMyExif& r) { r.ShutterSpeedValue = 6.5; }, "ShutterSpeed", "1/91 seconds"},
        RowCase{"ShutterSlow", [](TMyExif& r) { r.ShutterSpeedValue = -1; }, "ShutterSpeed", " "},
        RowCase{"ShutterHuge", [](TMyExif& r) { r.ShutterSpeedValue = 65535; }, "ShutterSpeed", "1 seconds"},
        RowCase{"ShutterBeyondWholeNumbers", [](TMyExif& r) { r.ShutterSpeedValue = 1000; }, "ShutterSpeed", " "},
        RowCase{"IsoDecimal", [](TMyExif& r) { r.ISOSpeed = 400; }, "ISO speed", "400"},
        RowCase{"PixelWidth", [](TMyExif& r) { r.PixelXDimension = 4000; }, "PixelXDimension", "4000"},
        RowCase{"MeteringCode", [](TMyExif& r) { r.MeteringMode = 2; }, "MeteringMode", "2 "},
        RowCase{"MeteringName", [](TMyExif& r) { r.MeteringMode = 2; }, "MeteringMethod", "Center Weighted Average "},
        RowCase{"Metering255Code", [](TMyExif& r) { r.MeteringMode = 255; }, "MeteringMode", " "},
        RowCase{"Metering255Name", [](TMyExif& r) { r.MeteringMode = 255; }, "MeteringMethod", " "},
        RowCase{"LightOther", [](TMyExif& r) { r.LightSource = 255; }, "LightSource", "255 (Other)"},
        RowCase{"LightFlourescent", [](TMyExif& r) { r.LightSource = 2; }, "LightSource", "2 (Flourescent)"},
        RowCase{"LightUnknownCode", [](TMyExif& r) { r.LightSource = 4; }, "LightSource", "Unknown"},
        RowCase{"Flash16", [](TMyExif& r) { r.Flash = 16; }, "Flash", "No Flash"},
        RowCase{"FlashAuto", [](TMyExif& r) { r.Flash = 25; }, "Flash", "25 (Flash (Auto))"}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace stampora

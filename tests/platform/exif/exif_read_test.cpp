/*
 * Checks that ReadExifRecord turns a file's EXIF into a TMyExif record compared field for field
 * against records built for goexif samples. The file also covers damaged and truncated EXIF, text
 * encodings, tags holding several values, pictures without EXIF, unreadable paths and paths that
 * look like addresses. ReadExifOrientation is checked on its own: it gives each sample's value and
 * otherwise 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/picture_io/exif/exif_metadata.h"
#include "tests/platform/exif/exif_test_files.h"

namespace stampora {
namespace {

using namespace exif_test;

// Expected values as `exiv2 -pv` prints them for the samples (rationals as
// quotients), except the picture size, which comes from the JPEG header.
TMyExif NikonD2h() {
  TMyExif r;
  r.Make = "NIKON CORPORATION";
  r.Model = "NIKON D2H";
  r.Software = "Opanda PowerExif";
  r.DateTime = "2005:07:02 10:38:28";
  r.DateTimeOriginal = r.DateTimeDigitized = "2003:11:23 18:07:37";
  // Rationals are compared as quotients, so 45/10 gives 4.5.
  r.FNumber = r.FNumberCopy = 45.0 / 10;
  r.ExposureTime = r.ExposureTimeCopy = 1.0 / 125;
  r.FocalLength = 2333.0 / 100;
  r.UserComment = "taken at basilica of chinese";
  r.Orientation = 1;
  r.ExposureProgram = 3;
  r.MaxApertureValue = 3;
  r.CompressedBitsPerPixel = 4;
  r.PixelXDimension = 500;
  r.PixelYDimension = 375;
  r.XResolution = r.YResolution = 256;
  r.MeteringMode = 3;
  return r;
}

// Its EXIF tags say 3264 x 2448; the JPEG itself is 205 x 102.
TMyExif Iphone4s() {
  TMyExif r;
  r.Make = "Apple";
  r.Model = "iPhone 4S";
  r.Software = "7.1.1";
  r.DateTime = r.DateTimeOriginal = r.DateTimeDigitized = "2014:09:01 15:03:47";
  r.ShutterSpeedValue = 106906.0 / 10353;
  r.FNumber = r.FNumberCopy = 12.0 / 5;
  r.ExposureTime = r.ExposureTimeCopy = 1.0 / 1284;
  r.FocalLength = 107.0 / 25;
  r.Orientation = 6;
  r.ExposureProgram = 2;
  r.ApertureValue = 4845.0 / 1918;
  r.ISOSpeed = 50;
  // The size comes from the JPEG header, not from the tags' 3264 by 2448.
  r.PixelXDimension = 205;
  r.PixelYDimension = 102;
  r.XResolution = r.YResolution = 72;
  r.MeteringMode = 5;
  r.Flash = 16;
  return r;
}

// A file cut short after its EXIF segment (exiv2's own tool gives up on it):
// the tags still count, and the size comes from the EXIF tags.
TMyExif SamsungCutShort() {
  TMyExif r;
  r.Make = "Samsung Techwin";
  r.Model = "U-CA 501";
  r.ImageDescription = "SAMSUNG DIGITAL CAMERA ";
  r.Software = "M5011S-1031";
  r.DateTime = "2004:01:11 22:45:19";
  r.DateTimeOriginal = r.DateTimeDigitized = "2004:01:11 22:45:15";
  r.FNumber = r.FNumberCopy = 320.0 / 100;
  r.ExposureTime = r.ExposureTimeCopy = 1000.0 / 30000;
  r.FocalLength = 82.0 / 11;
  r.Orientation = 1;
  r.ExposureProgram = 2;
  r.MaxApertureValue = 32.0 / 10;
  r.CompressedBitsPerPixel = 2;
  r.ISOSpeed = 150;
  // No JPEG header can be read, so the size comes from the EXIF tags.
  r.PixelXDimension = 1600;
  r.PixelYDimension = 1200;
  r.XResolution = r.YResolution = 72;
  r.MeteringMode = 2;
  r.Flash = 1;
  return r;
}

struct CameraCase {
  std::string Name;
  std::string File;
  // A function, so each case builds its record fresh when run.
  std::function<TMyExif()> Expected;
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const CameraCase& cameraCase, std::ostream* out) { *out << cameraCase.Name; }

class CameraSample : public testing::TestWithParam<CameraCase> {};

TEST_P(CameraSample, GivesEveryFieldOfTheRecord) {
  // The whole record is compared, so a field read wrongly or filled where it should stay default
  // fails the test.
  EXPECT_EQ(ReadExifRecord(GoexifFile(GetParam().File)), GetParam().Expected());
}

INSTANTIATE_TEST_SUITE_P(Goexif, CameraSample,
                         testing::Values(CameraCase{"NikonD2h", "sample1.jpg", NikonD2h},
                                         CameraCase{"Iphone4s", "samples/has-lens-info.jpg", Iphone4s},
                                         CameraCase{"SamsungCutShort",
                                                    "samples/2004-01-11-22-45-15-sep-2004-01-11-22-45-15a.jpg",
                                                    SamsungCutShort}),
                         [](const testing::TestParamInfo<CameraCase>& info) { return info.param.Name; });

struct DamagedCase {
  std::string File;
  std::string Make;
  std::string Model;
  std::string Software;
  // A width of 0 for the HTC files means no size could be read; the last file yields 8.
  int PixelWidth;
};

class DamagedExif : public testing::TestWithParam<DamagedCase> {};

// Their EXIF blocks point outside themselves or claim huge tags; the
// readable tags still arrive.
TEST_P(DamagedExif, GivesWhatCouldBeRead) {
  const TMyExif record = ReadExifRecord(GoexifFile(GetParam().File));
  EXPECT_EQ(record.Make, GetParam().Make);
  EXPECT_EQ(record.Model, GetParam().Model);
  EXPECT_EQ(record.Software, GetParam().Software);
  EXPECT_EQ(record.PixelXDimension, GetParam().PixelWidth);
}

INSTANTIATE_TEST_SUITE_P(Goexif, DamagedExif,
                         testing::Values(DamagedCase{"corrupt/huge_tag_exif.jpg", "HTC", "ADR6400L", "", 0},
                                         DamagedCase{"corrupt/max_uint32_exif.jpg", "HTC", "ADR6400L", "", 0},
                                         DamagedCase{"corrupt/infinite_loop_exif.jpg", "", "",
                                                     "Adobe Photoshop CS2 Macintosh", 8}));

TEST(ReadExifRecord, DamagedExifLeavesStandardErrorQuiet) {
  // StandardErrorOf captures whatever the three reads print to standard error.
  const std::string printed = StandardErrorOf([] {
    for (const char* file :
         {"corrupt/huge_tag_exif.jpg", "corrupt/infinite_loop_exif.jpg", "corrupt/max_uint32_exif.jpg"}) {
      ReadExifRecord(GoexifFile(file));
    }
  });
  EXPECT_EQ(printed, "");
}

TEST(ReadExifRecord, TextsAreUtf8WhateverTheCameraWrote) {
  ScratchFolder folder;
  const auto photo = folder.Path("photo.jpg");
  WriteBytes(photo, EncodePicture(16, 8, "JPEG"));
  // A lone byte that is not valid UTF-8 is converted as code-page text, so 0xE9 becomes the two
  // UTF-8 bytes C3 A9, while the valid UTF-8 below passes through unchanged.
  SetExifTag(photo, "Exif.Image.Make", "Caf\xE9");  // Windows code page
  SetExifTag(photo, "Exif.Image.Model",
             "Gr\xC3\xBC\xC3\x9F"
             "e");  // UTF-8
  SetExifTag(photo, "Exif.Photo.UserComment",
             "charset=Unicode Gr\xC3\xBC\xC3\x9F"
             "e aus K\xC3\xB6ln");
  const TMyExif record = ReadExifRecord(photo);
  EXPECT_EQ(record.Make, "Caf\xC3\xA9");
  EXPECT_EQ(record.Model,
            "Gr\xC3\xBC\xC3\x9F"
            "e");
  // The comment loses its "charset=Unicode " prefix.
  EXPECT_EQ(record.UserComment,
            "Gr\xC3\xBC\xC3\x9F"
            "e aus K\xC3\xB6ln");
}

TEST(ReadExifRecord, TakesTheFirstOfSeveralValues) {
  ScratchFolder folder;
  const auto photo = folder.Path("photo.jpg");
  WriteBytes(photo, EncodePicture(16, 8, "JPEG"));
  // Space-separated values, of which only the first is read.
  SetExifTag(photo, "Exif.Photo.ISOSpeedRatings", "200 400");
  SetExifTag(photo, "Exif.Photo.FNumber", "28/10 56/10");
  const TMyExif record = ReadExifRecord(photo);
  EXPECT_EQ(record.ISOSpeed, 200);
  // 28/10 in double arithmetic rounds to the same value as the literal 2.8, so exact comparison
  // holds.
  EXPECT_EQ(record.FNumber, 2.8);
  EXPECT_EQ(record.FNumberCopy, 2.8);
}

TEST(ReadExifRecord, PictureWithoutExifGivesOnlyItsSize) {
  ScratchFolder folder;
  const auto picture = folder.Path("plain.png");
  WriteBytes(picture, EncodePicture(40, 30, "PNG"));
  TMyExif expected;
  expected.PixelXDimension = 40;
  expected.PixelYDimension = 30;
  // Apart from the size, the record equals a default one.
  EXPECT_EQ(ReadExifRecord(picture), expected);
}

TEST(ReadExifRecord, UnreadableFilesGiveAnEmptyRecord) {
  ScratchFolder folder;
  WriteBytes(folder.Path("empty.jpg"), {});
  // A short byte sequence that opens like a JPEG with an EXIF segment and then ends.
  Bytes garbledExif = {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x10, 'E',  'x',  'i',  'f',
                       0,    0,    'I',  'I',  0x2A, 0x00, 0xFF, 0xFF, 0xFF, 0x7F};
  WriteBytes(folder.Path("garbled.jpg"), garbledExif);
  // A directory named like a photo.
  std::filesystem::create_directory(folder.Path("album.jpg"));
  for (const auto& path :
       {folder.Path("empty.jpg"), folder.Path("garbled.jpg"), folder.Path("missing.jpg"), folder.Path("album.jpg")}) {
    // Every one of the four paths gives a default record rather than an error.
    EXPECT_EQ(ReadExifRecord(path), TMyExif{}) << path;
  }
}

// exiv2 on its own would take "file://", "http://", "-" and "data:" paths
// as addresses or standard input.
TEST(ReadExifRecord, PathsAlwaysNameFiles) {
  ScratchFolder folder;
  const std::string looksLikeAnAddress = "file://album/photo.jpg";
  std::filesystem::create_directories(folder.Path("file:/album"));
  WriteBytes(folder.Path(looksLikeAnAddress), EncodePicture(16, 8, "JPEG"));
  SetExifTag(folder.Path(looksLikeAnAddress), "Exif.Image.Make", "Ours");
  const auto workingFolder = std::filesystem::current_path();
  // The relative path then resolves against the scratch folder.
  std::filesystem::current_path(folder.Folder());
  const TMyExif record = ReadExifRecord(looksLikeAnAddress);
  // The working folder is restored right after the read, before the check.
  std::filesystem::current_path(workingFolder);
  EXPECT_EQ(record.Make, "Ours");
}

TEST(ReadExifRecord, CopyCutInsideTheScanKeepsTheTagsAndSize) {
  ScratchFolder folder;
  Bytes photo = ReadBytes(GoexifFile("sample1.jpg"));
  // Keeps only the first half of the sample.
  photo.resize(photo.size() / 2);
  WriteBytes(folder.Path("cut.jpg"), photo);
  // The full Nikon record arrives, including the size from the JPEG header, which lies before the
  // cut.
  EXPECT_EQ(ReadExifRecord(folder.Path("cut.jpg")), NikonD2h());
}

class Orientation : public testing::TestWithParam<int> {};

TEST_P(Orientation, IsReadFromTheSample) {
  const std::string file = "samples/f" + std::to_string(GetParam()) + "-exif.jpg";
  EXPECT_EQ(ReadExifOrientation(GoexifFile(file)), GetParam());
}

// Range(1, 9) runs orientations 1 through 8, each with its own sample.
INSTANTIATE_TEST_SUITE_P(Goexif, Orientation, testing::Range(1, 9));

TEST(ReadExifOrientation, IsNormalWhenAbsentInvalidOrUnreadable) {
  ScratchFolder folder;
  WriteBytes(folder.Path("plain.jpg"), EncodePicture(8, 8, "JPEG"));
  // huge_tag_exif.jpg holds orientation 0
  for (const std::string& path :
       {folder.Path("plain.jpg"), folder.Path("missing.jpg"), GoexifFile("corrupt/huge_tag_exif.jpg")}) {
    // A missing tag, a missing file and an orientation of 0 all give 1.
    EXPECT_EQ(ReadExifOrientation(path), 1) << path;
  }
}

}  // namespace
}  // namespace stampora

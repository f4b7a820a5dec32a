/*
 * Builds JPEGs of a plain navy 120 by 90 picture with an EXIF segment that ExifSegment makes from
 * a source file, a thumbnail and tag overrides, then reads them back through the test helpers. The
 * segment keeps the source's readable tags, but writes orientation 1 and the new pixel size,
 * carries the given thumbnail and applies every override that is set. It still yields our tags
 * when the source EXIF is damaged or oversized. The pixels and any colour profile passed to
 * EncodeJpeg come through unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/jpeg_codec.h"
#include "tests/platform/exif/exif_test_files.h"

namespace stampora {
namespace {

using namespace exif_test;

// The three overrides, in the order Make, Model and Software, as the TagCase expectations show.
const ExifOutputTags OurTags = {"Vek", "Zumo Photo Studio", "Zumo WaterMark"};

Surface Navy() {
  Surface picture(120, 90);
  picture.Fill(MakeColour(0, 0, 128));
  return picture;
}

// The picture encoded with an EXIF segment, as the writer encodes its outputs.
Bytes Embedded(const std::string& source, const Bytes& thumbnail, const ExifOutputTags& tags, Bytes icc = {}) {
  // The segment is built for 120 by 90, matching Navy().
  return EncodeJpeg(Navy(), {90, false, std::move(icc), ExifSegment(source, 120, 90, thumbnail, tags)});
}

class EmbedExifTest : public testing::Test {
 protected:
  // The same picture with no profile and no segment, used as the pixel reference.
  Bytes picture = EncodeJpeg(Navy(), {90, false, {}, {}});
  // A 160 by 120 JPEG thumbnail.
  Bytes thumbnail = EncodePicture(160, 120, "JPEG", "gold");
};

TEST_F(EmbedExifTest, KeepsTheSourceExifUprightWithTheNewSizeAndThumbnail) {
  // An iPhone photo turned 90 degrees by its orientation tag.
  const Bytes written = Embedded(GoexifFile("samples/has-lens-info.jpg"), thumbnail, {});
  const auto tags = ExifTags(written);
  EXPECT_EQ(tags.at("Exif.Image.Make"), "Apple");
  EXPECT_EQ(tags.at("Exif.Image.Model"), "iPhone 4S");
  EXPECT_EQ(tags.at("Exif.Photo.DateTimeOriginal"), "2014:09:01 15:03:47");
  EXPECT_EQ(tags.at("Exif.Photo.FNumber"), "12/5");
  // The source said 6 and a much larger size. The written record says 1 and gives the new 120 by
  // 90.
  EXPECT_EQ(tags.at("Exif.Image.Orientation"), "1");
  EXPECT_EQ(tags.at("Exif.Photo.PixelXDimension"), "120");
  EXPECT_EQ(tags.at("Exif.Photo.PixelYDimension"), "90");

  const DecodedPicture shownThumbnail = Decode(ExifThumbnail(written));
  // The thumbnail shown is the one passed in, pixel for pixel.
  EXPECT_EQ(shownThumbnail.PixelSignature, Decode(thumbnail).PixelSignature);
  EXPECT_EQ(shownThumbnail.Width, 160);
}

TEST_F(EmbedExifTest, LeavesThePixelsAsEncoded) {
  const Bytes written = Embedded(GoexifFile("sample1.jpg"), thumbnail, OurTags);
  const DecodedPicture decoded = Decode(written);
  EXPECT_EQ(decoded.Width, 120);
  EXPECT_EQ(decoded.Height, 90);
  EXPECT_EQ(decoded.PixelSignature, Decode(picture).PixelSignature);
}

TEST_F(EmbedExifTest, KeepsTheEncodersColourProfile) {
  // Just the header fields the libraries check: size, class, colour space.
  Bytes profile(132, 0);
  // The header's big-endian size field, giving the 132 bytes of the whole profile.
  profile[3] = 132;
  // Copies exactly four characters, leaving out each literal's terminator.
  const auto put = [&profile](std::size_t at, const char* text) { std::copy(text, text + 4, profile.begin() + at); };
  put(12, "mntr");
  put(16, "RGB ");
  put(20, "XYZ ");
  put(36, "acsp");
  EXPECT_EQ(IccProfile(Embedded(GoexifFile("sample1.jpg"), thumbnail, OurTags, profile)), profile);
}

struct TagCase {
  std::string Name;
  std::string Source;  // "" for none, "plain" for a JPEG of ours without EXIF, else a goexif sample
  ExifOutputTags Tags;
  std::string Make, Model, Software;
  bool KeepsSourceTags;
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const TagCase& tagCase, std::ostream* out) { *out << tagCase.Name; }

class EmbedExifTags : public EmbedExifTest, public testing::WithParamInterface<TagCase> {
 protected:
  ScratchFolder folder;

  std::string SourcePath() const {
    // An empty source name gives an empty path; any other name except "plain" is a goexif sample.
    if (GetParam().Source != "plain") return GetParam().Source.empty() ? "" : GoexifFile(GetParam().Source);
    // Writes a JPEG with no EXIF each time it is called.
    WriteBytes(folder.Path("plain.jpg"), EncodePicture(30, 20, "JPEG"));
    return folder.Path("plain.jpg");
  }
};

TEST_P(EmbedExifTags, SetsTheGivenTagsOverTheSources) {
  const auto tags = ExifTags(Embedded(SourcePath(), thumbnail, GetParam().Tags));
  EXPECT_EQ(tags.at("Exif.Image.Make"), GetParam().Make);
  EXPECT_EQ(tags.at("Exif.Image.Model"), GetParam().Model);
  EXPECT_EQ(tags.at("Exif.Image.Software"), GetParam().Software);
  // The source's date and orientation tags survive only when the source has EXIF of its own.
  EXPECT_EQ(tags.contains("Exif.Photo.DateTimeOriginal"), GetParam().KeepsSourceTags);
  EXPECT_EQ(tags.contains("Exif.Image.Orientation"), GetParam().KeepsSourceTags);
  // A thumbnail is written in every case, since one is always passed.
  EXPECT_TRUE(tags.contains("Exif.Thumbnail.JPEGInterchangeFormat"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, EmbedExifTags,
    testing::Values(
        TagCase{"NoSource", "", OurTags, "Vek", "Zumo Photo Studio", "Zumo WaterMark", false},
        TagCase{"SourceWithoutExif", "plain", OurTags, "Vek", "Zumo Photo Studio", "Zumo WaterMark", false},
        TagCase{"CameraPhotoOverridden", "sample1.jpg", OurTags, "Vek", "Zumo Photo Studio", "Zumo WaterMark", true},
        TagCase{"CameraPhotoKept", "sample1.jpg", {}, "NIKON CORPORATION", "NIKON D2H", "Opanda PowerExif", true},
        TagCase{"OnlySoftwareSet",
                "sample1.jpg",
                {std::nullopt, std::nullopt, "Zumo WaterMark"},
                "NIKON CORPORATION",
                "NIKON D2H",
                "Zumo WaterMark",
                true}),
    [](const testing::TestParamInfo<TagCase>& info) { return info.param.Name; });

TEST_F(EmbedExifTest, NoThumbnailDropsTheSourcesOldOne) {
  const auto tags = ExifTags(Embedded(GoexifFile("sample1.jpg"), {}, {}));
  EXPECT_EQ(tags.at("Exif.Image.Make"), "NIKON CORPORATION");
  // The source's own thumbnail is not carried over when none is given.
  EXPECT_FALSE(tags.contains("Exif.Thumbnail.JPEGInterchangeFormat"));
}

TEST_F(EmbedExifTest, DamagedSourceExifStillGivesAJpegWithOurTags) {
  for (const std::string file : {"corrupt/huge_tag_exif.jpg", "corrupt/infinite_loop_exif.jpg"}) {
    const Bytes written = Embedded(GoexifFile(file), thumbnail, OurTags);
    // Our overrides still land, and the pixels stay as encoded.
    EXPECT_EQ(ExifTags(written).at("Exif.Image.Make"), "Vek") << file;
    EXPECT_EQ(Decode(written).PixelSignature, Decode(picture).PixelSignature) << file;
  }
}

TEST_F(EmbedExifTest, SourceExifTooLargeForTheJpegLosesItsLargestTag) {
  ScratchFolder folder;
  // A TIFF's EXIF has no size limit; a JPEG segment holds 64 KiB.
  const auto source = folder.Path("wordy.tif");
  WriteBytes(source, EncodePicture(30, 20, "TIFF"));
  SetExifTag(source, "Exif.Image.ImageDescription", std::string(70000, 'w'));
  const Bytes written = Embedded(source, thumbnail, OurTags);
  const auto tags = ExifTags(written);
  EXPECT_EQ(tags.at("Exif.Image.Make"), "Vek");
  // A 70000-character description cannot fit, so that tag is dropped while our tags and the
  // thumbnail remain.
  EXPECT_FALSE(tags.contains("Exif.Image.ImageDescription"));
  EXPECT_EQ(Decode(ExifThumbnail(written)).Width, 160);
}

TEST_F(EmbedExifTest, RefusesAThumbnailThatIsNotAJpeg) {
  // A PNG passed as the thumbnail throws std::invalid_argument.
  EXPECT_THROW(ExifSegment("", 120, 90, EncodePicture(8, 8, "PNG"), OurTags), std::invalid_argument);
}

}  // namespace
}  // namespace stampora

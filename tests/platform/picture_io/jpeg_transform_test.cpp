// JPEG photos turned on their coefficients, checked against libjpeg-turbo's
// own jpegtran and read back with plain libjpeg and exiv2. The photos are
// made here with cjpeg (sampling, progressive coding, an ICC profile),
// wrjpgcom (a comment) and exiv2 (a camera's EXIF).
#include "platform/picture_io/jpeg_transform.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <QProcess>
#include <algorithm>
#include <exiv2/exiv2.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::ScratchFolder;

// A photo carrying a real camera's EXIF. CameraLikeJpeg copies its tags, and the markers test
// expects its Make.
const std::string CameraPhoto = GOEXIF_SAMPLES "/sample1.jpg";

// Waits up to 60 seconds for the program. Its standard output can be sent to a file, which is how
// wrjpgcom's result is kept. A failed ASSERT here ends only this helper, and the calling test
// carries on.
void RunTool(const QString& program, const QStringList& arguments, const std::string& standardOutput = {}) {
  QProcess process;
  if (!standardOutput.empty()) process.setStandardOutputFile(QString::fromStdString(standardOutput));
  process.start(program, arguments);
  ASSERT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  ASSERT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
}

// Writes a binary P6 PPM of 8-bit RGB, top row first, as input for cjpeg.
void WritePpm(const std::string& path, const Surface& picture) {
  const std::string header =
      "P6\n" + std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n255\n";
  Bytes bytes(header.begin(), header.end());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Colour pixel = picture.PixelAt(x, y);
      for (int channel : {RedOf(pixel), GreenOf(pixel), BlueOf(pixel)})
        bytes.push_back(static_cast<std::uint8_t>(channel));
    }
  test::WriteBytes(path, bytes);
}

// How a test photo is coded.
struct Coding {
  const char* Name;
  const char* Sampling;  // cjpeg's -sample
  bool Progressive;
  bool Grey = false;
};

// A photo as a camera would leave it: quality 98, the chosen sampling and
// coding, an ICC profile, a comment, and a camera's EXIF with the given
// orientation. The profile is kept beside it as "srgb.icc".
std::string CameraLikeJpeg(const ScratchFolder& folder, const Coding& coding, int width, int height,
                           int orientation = 1) {
  // These file names are fixed, so each call overwrites the previous call's source, profile and
  // coded file. Only the final photo is named after the coding.
  const std::string ppm = folder.Path("source.ppm"), icc = folder.Path("srgb.icc"), coded = folder.Path("coded.jpg");
  const std::string photo = folder.Path(std::string(coding.Name) + ".jpg");
  WritePpm(ppm, test::TestPicture(width, height));
  test::WriteBytes(icc, test::RgbIccProfile());
  QStringList arguments = {
      "-quality", "98", "-icc", QString::fromStdString(icc), "-outfile", QString::fromStdString(coded)};
  // A grey coding ignores Sampling.
  if (coding.Grey)
    arguments << "-grayscale";
  else
    arguments << "-sample" << coding.Sampling;
  if (coding.Progressive) arguments << "-progressive";
  RunTool("cjpeg", arguments << QString::fromStdString(ppm));
  RunTool("wrjpgcom", {"-comment", "Holiday, day one", QString::fromStdString(coded)}, photo);

  auto camera = Exiv2::ImageFactory::open(CameraPhoto);
  camera->readMetadata();
  Exiv2::ExifData exif = camera->exifData();
  // Only the orientation is overwritten; the camera's other tags are copied as they are.
  exif["Exif.Image.Orientation"] = static_cast<std::uint16_t>(orientation);
  auto image = Exiv2::ImageFactory::open(photo);
  image->readMetadata();
  image->setExifData(exif);
  // exiv2 rewrites the photo's EXIF in place, keeping its coding, its profile and its comment.
  image->writeMetadata();
  return photo;
}

// What jpegtran makes of the photo, the markers left out.
Bytes Jpegtran(const ScratchFolder& folder, const std::string& photo, const QStringList& operation) {
  const std::string out = folder.Path("jpegtran.jpg");
  // -perfect makes jpegtran fail rather than trim edge blocks, and RunTool then fails the test.
  // -copy none drops every marker, so only the coding is compared.
  RunTool("jpegtran", QStringList{"-perfect", "-copy", "none"} << operation << "-outfile" << QString::fromStdString(out)
                                                               << QString::fromStdString(photo));
  return test::ReadBytes(out);
}

// What plain libjpeg reads of a file's coding: every real block of every
// component, the tables and the sampling.
struct CodedFacts {
  std::pair<int, int> Size;
  bool Progressive = false;
  std::vector<std::pair<int, int>> Sampling;
  std::vector<std::vector<unsigned short>> Tables;  // of each component, in natural order
  std::vector<std::vector<JCOEF>> Blocks;           // of each component, row by row
};

// Uses libjpeg's default error manager, whose error exit ends the process. It is only given files
// that cjpeg, jpegtran or the transform have written.
CodedFacts ReadCoding(const Bytes& jpeg) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  jvirt_barray_ptr* arrays = jpeg_read_coefficients(&info);
  CodedFacts facts{{static_cast<int>(info.image_width), static_cast<int>(info.image_height)},
                   info.progressive_mode != FALSE,
                   {},
                   {},
                   {}};
  for (int c = 0; c < info.num_components; ++c) {
    jpeg_component_info& component = info.comp_info[c];
    facts.Sampling.emplace_back(component.h_samp_factor, component.v_samp_factor);
    const JQUANT_TBL* table = component.quant_table;
    // The table is copied whole, 64 entries in libjpeg's natural order.
    facts.Tables.emplace_back(table->quantval, table->quantval + DCTSIZE2);
    std::vector<JCOEF>& blocks = facts.Blocks.emplace_back();
    for (JDIMENSION row = 0; row < component.height_in_blocks; ++row) {
      JBLOCKARRAY line =
          (*info.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&info), arrays[c], row, 1, FALSE);
      for (JDIMENSION column = 0; column < component.width_in_blocks; ++column)
        blocks.insert(blocks.end(), line[0][column], line[0][column] + DCTSIZE2);
    }
  }
  jpeg_destroy_decompress(&info);
  return facts;
}

// Swaps row and column in an 8 × 8 table. For example, index 1 (row 0, column 1) moves to index 8.
// A transposing turn swaps horizontal and vertical frequencies, so the tables must turn with the
// blocks.
std::vector<unsigned short> Transposed(const std::vector<unsigned short>& table) {
  std::vector<unsigned short> result(table.size());
  for (int row = 0; row < DCTSIZE; ++row)
    for (int column = 0; column < DCTSIZE; ++column) result[column * DCTSIZE + row] = table[row * DCTSIZE + column];
  return result;
}

Picture Decoded(const ScratchFolder& folder, const Bytes& jpeg) {
  // Always uses the same file name, so each call overwrites the previous decoded.jpg.
  test::WriteBytes(folder.Path("decoded.jpg"), jpeg);
  return DecodeJpegFile(folder.Path("decoded.jpg"));
}

// The payload of every APP1 segment that holds EXIF.
std::vector<Bytes> ExifSegmentsOf(const Bytes& jpeg) {
  static const std::string Signature("Exif\0\0", 6);
  std::vector<Bytes> segments;
  // Checks every offset for FF E1 followed at +4 by the signature. The at + 10 bound keeps the six
  // signature bytes in range.
  for (std::size_t at = 0; at + 10 < jpeg.size(); ++at) {
    if (jpeg[at] != 0xFF || jpeg[at + 1] != 0xE1 ||
        !std::equal(Signature.begin(), Signature.end(), jpeg.begin() + at + 4))
      continue;
    // The big-endian length counts its own two bytes. For example, 0x0010 gives a 14-byte payload
    // running from at + 4 to at + 18.
    const std::size_t length = static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
    segments.emplace_back(jpeg.begin() + at + 4, jpeg.begin() + at + 2 + length);
  }
  return segments;
}

Bytes Turned(const std::string& photo, PixelTransform transform, const Bytes& exif = {}) {
  return TransformJpeg(test::ReadBytes(photo), transform, exif);
}

// 4:2:0 and 4:2:2, each baseline and progressive, plus grey. Later tests pick entries by index:
// [0] is 4:2:0 baseline and [2] is 4:2:2 baseline.
const Coding Codings[] = {
    {"yuv420", "2x2", false},     {"yuv420_progressive", "2x2", true},
    {"yuv422", "2x1", false},     {"yuv422_progressive", "2x1", true},
    {"grey", "1x1", false, true},
};

struct Command {
  const char* Name;
  TurnCommand Turn;
  QStringList Jpegtran;
};

// Each turn command is held to the jpegtran arguments beside it, so these pairings are what the
// test treats as the same operation.
const Command Commands[] = {
    {"RotateCw", TurnCommand::RotateCw, {"-rotate", "90"}},
    {"RotateCcw", TurnCommand::RotateCcw, {"-rotate", "270"}},
    {"FlipHorizontal", TurnCommand::FlipHorizontal, {"-flip", "vertical"}},
    {"FlipVertical", TurnCommand::FlipVertical, {"-flip", "horizontal"}},
};

class JpegTransformTest : public testing::TestWithParam<Coding> {
 protected:
  ScratchFolder Folder;
};

// 96 × 64 is a whole number of MCUs for every sampling.
TEST_P(JpegTransformTest, EachCommandGivesExactlyTheCoefficientsJpegtranGives) {
  const std::string photo = CameraLikeJpeg(Folder, GetParam(), 96, 64);
  const CodedFacts source = ReadCoding(test::ReadBytes(photo));
  for (const Command& command : Commands) {
    SCOPED_TRACE(command.Name);
    const CodedFacts ours = ReadCoding(Turned(photo, ForCommand(command.Turn)));
    const CodedFacts theirs = ReadCoding(Jpegtran(Folder, photo, command.Jpegtran));
    EXPECT_EQ(ours.Blocks, theirs.Blocks);
    EXPECT_EQ(ours.Tables, theirs.Tables);
    EXPECT_EQ(ours.Sampling, theirs.Sampling);
    EXPECT_EQ(ours.Size, theirs.Size);
    // The transform must keep the source's coding mode; jpegtran's output mode is not compared.
    EXPECT_EQ(ours.Progressive, source.Progressive);
  }
}

TEST_P(JpegTransformTest, FourQuarterTurnsGiveTheFileBackExactly) {
  const std::string photo = CameraLikeJpeg(Folder, GetParam(), 96, 64);
  Bytes jpeg = test::ReadBytes(photo);
  // Four clockwise quarter turns should be the identity. The test checks this on the coefficients
  // and on the decoded pixels.
  for (int turn = 0; turn < 4; ++turn) jpeg = TransformJpeg(jpeg, QuarterTurnClockwise, {});
  const CodedFacts source = ReadCoding(test::ReadBytes(photo)), back = ReadCoding(jpeg);
  EXPECT_EQ(back.Blocks, source.Blocks);
  EXPECT_EQ(back.Tables, source.Tables);
  EXPECT_EQ(back.Sampling, source.Sampling);
  EXPECT_EQ(Decoded(Folder, jpeg).Colour, DecodeJpegFile(photo).Colour);
}

INSTANTIATE_TEST_SUITE_P(Codings, JpegTransformTest, testing::ValuesIn(Codings),
                         [](const testing::TestParamInfo<Coding>& info) { return std::string(info.param.Name); });

TEST(JpegTransformMarkersTest, ExifIccAndCommentSurviveAndTheNewExifTakesTheOldOnesPlace) {
  ScratchFolder folder;
  const std::string photo = CameraLikeJpeg(folder, Codings[2], 96, 64);
  // The new EXIF is built for the turned size, 64 wide and 96 high, with orientation 1.
  const Bytes newExif = ExifSegment(photo, 64, 96, {}, {});
  const Bytes turned = Turned(photo, QuarterTurnClockwise, newExif);
  test::WriteBytes(folder.Path("turned.jpg"), turned);

  const TMyExif exif = ReadExifRecord(folder.Path("turned.jpg"));
  EXPECT_EQ(exif.Make, "NIKON CORPORATION");
  EXPECT_EQ(exif.Orientation, 1);
  EXPECT_EQ(exif.PixelXDimension, 64);
  // The ICC profile is compared with the one cjpeg embedded, kept beside the photo.
  EXPECT_EQ(ReadPicture(folder.Path("turned.jpg")).IccProfile, test::ReadBytes(folder.Path("srgb.icc")));
  const std::string bytes(turned.begin(), turned.end());
  // The comment added by wrjpgcom must still be somewhere in the bytes.
  EXPECT_NE(bytes.find("Holiday, day one"), std::string::npos);
  // Exactly one EXIF segment remains, and it equals the new one, so the old segment was replaced
  // rather than kept alongside.
  EXPECT_EQ(ExifSegmentsOf(turned), std::vector<Bytes>{newExif});
}

// Stored on its side with orientation 6, the photo is shown turned a
// quarter clockwise; "Rotate CW" turns what is shown, so the file's blocks
// turn half way round.
TEST(JpegTransformOrientationTest, TheTurnStartsFromThePhotoAsItIsShown) {
  ScratchFolder folder;
  const std::string photo = CameraLikeJpeg(folder, Codings[0], 96, 64, 6);
  const CodedFacts ours = ReadCoding(Turned(photo, ForCommand(TurnCommand::RotateCw)));
  const CodedFacts theirs = ReadCoding(Jpegtran(folder, photo, {"-rotate", "180"}));
  EXPECT_EQ(ours.Blocks, theirs.Blocks);
  // A half turn keeps the stored size at 96 × 64.
  EXPECT_EQ(ours.Size, std::pair(96, 64));
}

// 100 × 75 is six MCUs and a quarter across, and four and eleven sixteenths
// (4:2:0) or nine and three eighths (4:2:2) down.
class JpegTransformPartialTest : public testing::TestWithParam<Coding> {
 protected:
  ScratchFolder Folder;
};

// A partial MCU cannot sit at the top or left, so these turns must code those blocks again from
// decoded pixels. The size must not be trimmed, the sampling factors swap and the tables are
// transposed on a transposing turn, and the result must beat cjpeg coding the turned picture
// afresh.
TEST_P(JpegTransformPartialTest, APartialMcuComingToTheTopOrLeftIsCodedAgainWithEveryPixelAndTheSourcesCoding) {
  const std::string photo = CameraLikeJpeg(Folder, GetParam(), 100, 75);
  const CodedFacts source = ReadCoding(test::ReadBytes(photo));
  const Picture shown = DecodeJpegFile(photo);
  for (const Command& command : Commands) {
    SCOPED_TRACE(command.Name);
    const PixelTransform transform = ForCommand(command.Turn);
    const Bytes turned = Turned(photo, transform);
    const CodedFacts coding = ReadCoding(turned);
    EXPECT_EQ(coding.Size, transform.Transpose ? std::pair(75, 100) : std::pair(100, 75));  // nothing trimmed
    EXPECT_EQ(coding.Progressive, source.Progressive);
    QString sampling = GetParam().Sampling;
    for (std::size_t c = 0; c < source.Tables.size(); ++c) {
      const auto [across, down] = source.Sampling[c];
      EXPECT_EQ(coding.Sampling[c], transform.Transpose ? std::pair(down, across) : std::pair(across, down)) << c;
      EXPECT_EQ(coding.Tables[c], transform.Transpose ? Transposed(source.Tables[c]) : source.Tables[c]) << c;
    }
    // Turns a -sample string such as "2x1" into "1x2" for the fresh cjpeg run.
    if (transform.Transpose) std::swap(sampling[0], sampling[2]);
    // Closer to the decoded photo, turned, than cjpeg coding that picture
    // afresh with the photo's quality and sampling.
    const Surface expected = Transformed(shown.Colour, transform);
    WritePpm(Folder.Path("turned.ppm"), expected);
    RunTool("cjpeg",
            {"-quality", "98", "-sample", sampling, "-outfile", QString::fromStdString(Folder.Path("afresh.jpg")),
             QString::fromStdString(Folder.Path("turned.ppm"))});
    const double ours = test::Psnr(Decoded(Folder, turned).Colour, expected);
    const double afresh = test::Psnr(DecodeJpegFile(Folder.Path("afresh.jpg")).Colour, expected);
    EXPECT_GT(ours, afresh);
    // Prints both figures so the margin can be read in the test log.
    std::cout << GetParam().Name << " " << command.Name << ": " << ours << " dB, coded afresh " << afresh << " dB\n";
  }
}

// Only 4:2:0 progressive and 4:2:2 baseline run this test.
INSTANTIATE_TEST_SUITE_P(Codings, JpegTransformPartialTest, testing::Values(Codings[1], Codings[2]),
                         [](const testing::TestParamInfo<Coding>& info) { return std::string(info.param.Name); });

// 100 × 64: the partial MCUs on the right end at the bottom of a clockwise
// turn, where JPEG allows them.
TEST(JpegTransformEdgeTest, APartialMcuEndingAtTheRightOrBottomStaysLossless) {
  ScratchFolder folder;
  // At 4:2:2 an MCU is 16 × 8. 100 / 16 = 6.25 leaves a partial MCU column on the right, and 64 /
  // 8 = 8 rows are whole.
  const std::string photo = CameraLikeJpeg(folder, Codings[2], 100, 64);
  const CodedFacts ours = ReadCoding(Turned(photo, ForCommand(TurnCommand::RotateCw)));
  const CodedFacts theirs = ReadCoding(Jpegtran(folder, photo, {"-rotate", "90"}));
  EXPECT_EQ(ours.Blocks, theirs.Blocks);
  // 2 × 1 luma sampling becomes 1 × 2 after the quarter turn; chroma stays 1 × 1.
  EXPECT_EQ(ours.Sampling, (std::vector<std::pair<int, int>>{{1, 2}, {1, 1}, {1, 1}}));
}

TEST(JpegTransformErrorsTest, DamagedDataIsAPictureError) {
  ScratchFolder folder;
  Bytes jpeg = test::ReadBytes(CameraLikeJpeg(folder, Codings[0], 96, 64));
  // Both a file cut off after 200 bytes and bytes that are not a JPEG must raise PictureError
  // rather than end the process.
  EXPECT_THROW(TransformJpeg(Bytes(jpeg.begin(), jpeg.begin() + 200), QuarterTurnClockwise, {}), PictureError);
  EXPECT_THROW(TransformJpeg(Bytes{'n', 'o', 't'}, QuarterTurnClockwise, {}), PictureError);
}

}  // namespace
}  // namespace stampora

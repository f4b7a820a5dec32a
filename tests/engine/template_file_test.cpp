/*
 * Tests the watermark template file: EncodeTemplate and DecodeTemplate must round-trip every
 * persisted field, keep the byte layout the checks below read, read old eight-bit names, and
 * refuse damaged or truncated files with a single message. FullDesign fills one layer of each kind
 * with distinct values, BlockOf turns a layer's persisted block into bytes for comparison, and
 * Context supplies the program folder and the seed pictures the decoder is given. The path fixers
 * that move shipped sample paths under the program folder are tested at the end.
 */
#include "engine/template/template_file.h"

#include <gtest/gtest.h>

#include "engine/layers/image_layer.h"
#include "engine/layers/name_layer.h"
#include "engine/layers/resize_layer.h"
#include "engine/layers/text_layer.h"
#include "engine/template/byte_io.h"
#include "engine/template/sample_paths.h"

namespace stampora {
namespace {

// AppDir is the folder that texture paths are moved under on load, as the check of TexturePath
// below shows.
TemplateLoadContext Context() {
  TemplateLoadContext context;
  context.AppDir = "/opt/stampora/";
  context.Seed.WatermarkPicture = Surface(3, 2);
  context.Seed.WatermarkMask = Surface(3, 2);
  return context;
}

// A design with one layer of every kind and unusual values in every field.
LayerList FullDesign() {
  LayerList design;
  TextBlock text;
  int seed = 1;
  // Each field gets its own value from a running counter (reals counter + 0.125, flags alternating
  // 1 and 0, others counter × 1000003), so any dropped or swapped field changes the encoded block.
  TextBlock::VisitFields(text, [&](const char*, int, auto& value) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<T, Real>) value = seed++ + 0.125;
    else if constexpr (std::is_same_v<T, Flag>) value = seed++ % 2;
    else value = static_cast<T>(seed++ * 1000003);
  });
  // Two lines with a non-ASCII character and the characters <, /, %, * and \.
  auto textLayer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"Line \u4E2D", u"</%NAME*\\>"}, text);
  textLayer->FontName = "DejaVu Sans";
  design.Append(std::move(textLayer));

  auto image = std::make_unique<TImageLayer>(nullptr, Surface(1, 1), Surface(1, 1));
  image->WidthPercent = 55;
  image->CenterX = -0.3;
  image->DrawnHeight = 77;
  image->FitAspect = 1.0 / 3;
  image->PicturePath = "/home/ann/Bilder/logo café.png";
  design.Append(std::move(image));

  auto frame = std::make_unique<TFrameLayer>(nullptr, FrameResources{});
  frame->TextureOn = 1;
  frame->Shape = 2;
  frame->DiamondPoints = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}};
  frame->OuterWidth = -5;
  frame->LineColor3 = MakeColour(1, 2, 3);
  frame->TexturePath = "/data/Texture/wood.jpg";
  frame->PatternPath = "/data/我的/p.vek";
  design.Append(std::move(frame));

  auto crop = std::make_unique<TCropLayer>(nullptr, CropEdges{10, 20, 30, 40, 1.5, 2.5, 3.5, 4.5});
  crop->PercentMode = 1;
  design.Append(std::move(crop));

  auto resize = std::make_unique<TResizeLayer>(nullptr);
  resize->TargetWidth = -1;
  resize->TargetHeight = 1280;
  resize->ConstrainProportion = 1;
  resize->Filter = 1;
  design.Append(std::move(resize));

  auto rename = std::make_unique<TNameLayer>(nullptr);
  rename->AlphaCounter = 1;
  rename->AlphaStart = 'B';
  rename->CounterStep = -3;
  rename->NamePattern = "HOLIDAY_###";
  rename->ExtensionPattern = "*";
  design.Append(std::move(rename));
  return design;
}

// Comparing encoded blocks compares every persisted field of that kind at once.
template <class Block>
std::vector<std::uint8_t> BlockOf(const TLayer& layer) {
  return EncodeBlock(dynamic_cast<const Block&>(layer));
}

TEST(TemplateFileTest, SaveThenLoadReproducesEveryPersistedField) {
  const LayerList design = FullDesign();
  const auto bytes = EncodeTemplate(design);
  const LayerList loaded = DecodeTemplate(bytes, Context());
  ASSERT_EQ(loaded.Count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(loaded[i].Kind, design[i].Kind);

  EXPECT_EQ(BlockOf<TextBlock>(loaded[0]), BlockOf<TextBlock>(design[0]));
  EXPECT_EQ(dynamic_cast<const TTextLayer&>(loaded[0]).Lines, dynamic_cast<const TTextLayer&>(design[0]).Lines);
  EXPECT_EQ(dynamic_cast<const TTextLayer&>(loaded[0]).FontName, "DejaVu Sans");
  EXPECT_EQ(BlockOf<ImageBlock>(loaded[1]), BlockOf<ImageBlock>(design[1]));
  EXPECT_EQ(dynamic_cast<const TImageLayer&>(loaded[1]).PicturePath, "/home/ann/Bilder/logo café.png");

  // Pattern ids are not restored: a loaded frame has PatternId 0 and LoadedPatternId −1, so the
  // expected block is given those values before comparing.
  auto& frame = dynamic_cast<const TFrameLayer&>(loaded[2]);
  EXPECT_EQ(frame.PatternId, 0);
  EXPECT_EQ(frame.LoadedPatternId, -1);
  FrameBlock expected = dynamic_cast<const TFrameLayer&>(design[2]);
  expected.PatternId = 0;
  expected.LoadedPatternId = -1;
  EXPECT_EQ(static_cast<const FrameBlock&>(frame), expected);
  // The texture path is moved under AppDir, while the pattern path has no pattern folder second
  // from the end and is kept.
  EXPECT_EQ(frame.TexturePath, "/opt/stampora/Texture/wood.jpg");
  EXPECT_EQ(frame.PatternPath, "/data/我的/p.vek");

  EXPECT_EQ(BlockOf<CropBlock>(loaded[3]), BlockOf<CropBlock>(design[3]));
  EXPECT_EQ(BlockOf<ResizeBlock>(loaded[4]), BlockOf<ResizeBlock>(design[4]));
  EXPECT_EQ(BlockOf<RenameBlock>(loaded[5]), BlockOf<RenameBlock>(design[5]));
  EXPECT_EQ(dynamic_cast<const TNameLayer&>(loaded[5]).NamePattern, "HOLIDAY_###");
  EXPECT_EQ(dynamic_cast<const TNameLayer&>(loaded[5]).ExtensionPattern, "*");

}

// Layout: a 50-byte header, the layer count, then per layer its kind, block size and block,
// followed here by the font index, the counted font name and the text's byte length.
TEST(TemplateFileTest, FileLayoutOfATextLayer) {
  LayerList design;
  TextBlock settings;
  settings.Alpha = 200;
  settings.FontIndex = 7;
  auto layer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"A", u"B"}, settings);
  layer->FontName = "Arial";
  design.Append(std::move(layer));
  const auto bytes = EncodeTemplate(design);

  const std::string header(bytes.begin(), bytes.begin() + 50);
  EXPECT_EQ(header, TemplateHeader);
  ByteReader in(bytes);
  in.Take(50);
  EXPECT_EQ(in.Int32(), 1);    // N
  EXPECT_EQ(in.Int32(), 0);    // kind
  EXPECT_EQ(in.Int32(), 120);  // block size
  const auto block = in.Take(120);
  EXPECT_EQ(block[0], 200);
  EXPECT_EQ(block[116] | block[117] | block[118] | block[119], 0);  // reserved
  EXPECT_EQ(in.Int32(), 7);  // font index again
  EXPECT_EQ(in.CountedBytes(), "Arial");
  EXPECT_EQ(in.Int32(), 12);
  // UTF-16LE with CR LF after each line: "A", CR, LF, "B", CR, LF is six units, 12 bytes.
  const auto text = in.Take(12);
  EXPECT_EQ(std::vector<std::uint8_t>(text.begin(), text.end()),
            (std::vector<std::uint8_t>{'A', 0, '\r', 0, '\n', 0, 'B', 0, '\r', 0, '\n', 0}));
  // Nothing may follow the last layer.
  EXPECT_EQ(in.Left(), 0u);
}

TEST(TemplateFileTest, OldFilesInTheEightBitCodePageStillRead) {
  LayerList design;
  auto rename = std::make_unique<TNameLayer>(nullptr);
  rename->NamePattern = "Fête";
  design.Append(std::move(rename));
  const auto bytes = EncodeTemplate(design);
  // Stored as Windows-1252: "F", 0xEA, "te".
  const std::vector<std::uint8_t> stored = {'F', 0xEA, 't', 'e'};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end()), bytes.end());
  EXPECT_EQ(dynamic_cast<const TNameLayer&>(DecodeTemplate(bytes, Context())[0]).NamePattern, "Fête");
}

TEST(TemplateFileTest, DamagedFilesAreRefusedWithTheMessage) {
  // Offsets: 50 is the count, 54 the first kind, 58 its block size, and 54 + 8 + 120 + 4 the font
  // name length after the text block and font index.
  const auto good = EncodeTemplate(FullDesign());
  const auto patched = [&](std::size_t offset, std::vector<std::uint8_t> with) {
    auto bytes = good;
    std::copy(with.begin(), with.end(), bytes.begin() + offset);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"header in other letter case", patched(0, {'w'})},
      {"count beyond the file", patched(50, {0xFF, 0xFF, 0, 0})},
      {"negative count", patched(50, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"unknown kind", patched(54, {9, 0, 0, 0})},
      {"block size of another kind", patched(58, {80, 0, 0, 0})},
      {"font name longer than the file", patched(54 + 8 + 120 + 4, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"negative string length", patched(54 + 8 + 120 + 4, {0xFF, 0xFF, 0xFF, 0xFF})},
  };
  // Every case must throw TemplateFileError with the fixed message and a non-empty detail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      DecodeTemplate(c.bytes, Context());
      ADD_FAILURE() << "accepted";
    } catch (const TemplateFileError& e) {
      EXPECT_STREQ(e.what(), "Open failed! please open the correct watermark template file(*.WTL)");
      EXPECT_FALSE(e.Detail().empty());
    }
  }
}

// Every prefix shorter than a real file, including the empty one, must be refused rather than read
// partly.
TEST(TemplateFileTest, EveryTruncationOfARealTemplateIsRefused) {
  const auto good = EncodeTemplate(FullDesign());
  for (std::size_t length = 0; length < good.size(); ++length) {
    EXPECT_THROW(DecodeTemplate(std::span(good.data(), length), Context()), TemplateFileError) << length;
  }
}

// A path whose third-last part is Example, or whose second-last part is Texture or pattern, in
// exact case, is rebased onto the program folder with forward slashes; any other path, including
// the empty one, comes back unchanged.
TEST(SamplePathsTest, PathsIntoTheShippedFoldersMoveUnderTheProgramFolder) {
  struct Case {
    std::string path, expected;
    std::string (*fix)(const std::string&, const std::string&);
  };
  const Case cases[] = {
      {"C:\\Program Files\\Old\\Example\\Animals\\cat.png", "/opt/s/Example/Animals/cat.png", FixPicturePath},
      {"/usr/share/x/Example/Animals/cat.png", "/opt/s/Example/Animals/cat.png", FixPicturePath},
      {"D:\\Example\\cat.png", "D:\\Example\\cat.png", FixPicturePath},  // Example is not third from the end
      {"C:\\x\\example\\Animals\\cat.png", "C:\\x\\example\\Animals\\cat.png", FixPicturePath},  // exact case
      {"Animals\\cat.png", "Animals\\cat.png", FixPicturePath},  // too few separators
      {"C:\\Vek\\Texture\\wood.jpg", "/opt/s/Texture/wood.jpg", FixTexturePath},
      {"C:\\Vek\\Textures\\wood.jpg", "C:\\Vek\\Textures\\wood.jpg", FixTexturePath},
      {"/home/a/pattern/p1.vek", "/opt/s/pattern/p1.vek", FixPatternPath},
      {"/home/a/Pattern/p1.vek", "/home/a/Pattern/p1.vek", FixPatternPath},
      {"", "", FixPatternPath},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fix(c.path, "/opt/s/"), c.expected) << c.path;
}

}  // namespace
}  // namespace stampora

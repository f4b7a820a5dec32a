/*
 * Checks the table of layer kinds: lookups from name to kind and back, blank layers made from a
 * LayerSeed, the keys each kind stores, and how string fields pass through EncodeTemplate and
 * DecodeTemplate. ForEachLayerClass runs a generic lambda once for each layer class, and
 * ForEachStringField visits a layer's string fields together with their names, so every test
 * covers all kinds without listing them. The round-trip tests build a LayerList holding one layer,
 * encode it, and then either read the bytes back with ByteReader or decode them under a
 * TemplateLoadContext.
 */
#include "engine/layers/layer_kinds.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/template/byte_io.h"
#include "engine/template/template_file.h"

namespace stampora {
namespace {

using Lines = std::vector<std::u16string>;

TEST(LayerKindsTest, EveryKindIsFoundByItsName) {
  // The names are listed in LayerKind order, so index i is the name of the kind with value i.
  const std::vector<std::string_view> names = {"text", "image", "frame", "crop", "resize", "rename"};
  for (int i = 0; i < LayerKindCount; ++i) {
    const auto kind = static_cast<LayerKind>(i);
    EXPECT_EQ(KindName(kind), names[i]);
    EXPECT_EQ(KindNamed(names[i]), kind);
  }
  // Lookup is exact: a different case, a trailing space or an empty name finds no kind.
  for (const char* unknown : {"Text", "sticker", "", "text "}) EXPECT_EQ(KindNamed(unknown), std::nullopt) << unknown;
  // One past the last kind is rejected with std::out_of_range.
  EXPECT_THROW(KindName(static_cast<LayerKind>(LayerKindCount)), std::out_of_range);
}

TEST(LayerKindsTest, BlankLayersAreOfTheirKindAndStartFromTheSeed) {
  Surface target(8, 6);
  LayerSeed seed;
  seed.Target = &target;
  seed.WatermarkPicture = Surface(3, 2);
  seed.WatermarkMask = Surface(3, 2);
  seed.PendingFrame.LoadedPatternId = 4;
  seed.CurrentCrop.LeftPx = 7;
  // The seed carries state that only some kinds take: the image layer takes the watermark picture,
  // the frame layer the pending pattern id, and the crop layer the current crop.
  ForEachLayerClass([&]<class Layer>() {
    SCOPED_TRACE(KindName(LayerKindOf<Layer>));
    const std::unique_ptr<TLayer> blank = MakeBlankLayer<Layer>(seed);
    EXPECT_EQ(blank->Kind, LayerKindOf<Layer>);
    EXPECT_EQ(blank->Target, &target);
    // VisitLayer must call the visitor with the layer's real class.
    EXPECT_TRUE(VisitLayer(*blank, []<class Visited>(Visited&) { return std::is_same_v<Visited, Layer>; }));
    ForEachLayerClass([&]<class Other>() {
      // LayerAs gives a pointer only for the layer's own class and nullptr for every other class.
      EXPECT_EQ(LayerAs<Other>(*blank) != nullptr, (std::is_same_v<Other, Layer>)) << KindName(LayerKindOf<Other>);
    });
    ForEachStringField(*LayerAs<Layer>(*blank), [](const auto& field, const auto& value) {
      EXPECT_TRUE(value.empty()) << field.Name;
    });
  });
  EXPECT_EQ(MakeBlankLayer<TImageLayer>(seed)->SourcePicture.Width(), 3);
  EXPECT_EQ(MakeBlankLayer<TFrameLayer>(seed)->LoadedPatternId, 4);
  EXPECT_EQ(MakeBlankLayer<TCropLayer>(seed)->LeftPx, 7);
}

TEST(LayerKindsTest, EveryKindsKeysAreDistinct) {
  ForEachLayerClass([]<class Layer>() {
    // "kind" is inserted first because the file stores the kind as well, so a field with that name
    // would show up as a duplicate.
    std::multiset<std::string> keys = {"kind"};
    LayerBlock<Layer> block;
    LayerBlock<Layer>::VisitFields(block, [&](const char* name, int, auto&) { keys.insert(name); });
    ForEachStringField<Layer>([&](const auto& field) { keys.insert(field.Name); });
    // A multiset keeps repeated names, so a count above one reveals a clash.
    for (const auto& key : keys) EXPECT_EQ(keys.count(key), 1u) << KindName(LayerKindOf<Layer>) << " " << key;
  });
}

// The order of the strings is the file's. The text layer's layout, with its
// repeated font index and UTF-16 lines, has a test of its own.
TEST(LayerKindsTest, StringFieldsFollowTheBlockInTheFilesOrder) {
  // One entry per kind, in the same order as the names. The text entry is empty because the text
  // layer is skipped here.
  const std::vector<std::string> stored[LayerKindCount] = {
      {}, {"PicturePath"}, {"TexturePath", "PatternPath"}, {}, {}, {"NamePattern", "ExtensionPattern"}};
  ForEachLayerClass([&]<class Layer>() {
    if constexpr (!std::is_same_v<Layer, TTextLayer>) {
      SCOPED_TRACE(KindName(LayerKindOf<Layer>));
      LayerList design;
      auto& layer = static_cast<Layer&>(design.Append(MakeBlankLayer<Layer>(LayerSeed{})));
      // Each string holds its own field name, so the bytes show which field was written where.
      ForEachStringField(layer, [](const auto& field, std::string& value) { value = field.Name; });
      const auto bytes = EncodeTemplate(design);
      ByteReader in(bytes);
      // Skips the header and the four bytes after it. Next come the kind and a length that covers
      // the fixed block, and the block is skipped by that length.
      in.Take(TemplateHeader.size() + 4);
      EXPECT_EQ(in.Int32(), static_cast<Int>(LayerKindOf<Layer>));
      in.Take(in.Int32());
      for (const std::string& name : stored[static_cast<int>(LayerKindOf<Layer>)]) EXPECT_EQ(in.CountedBytes(), name);
      // Nothing may follow the stored strings.
      EXPECT_EQ(in.Left(), 0u);
    }
  });
}

// A stored value for a string field: a path into the shipped folder the
// field points into (or, for a field that names none, a path that a fix-up
// would move), and what loading it into the program folder /opt/s/ gives.
struct StoredPath {
  std::string Stored;
  std::string Loaded;
};

// Stored paths use backslashes under an old folder. Loading keeps the part from the shipped folder
// onward, puts it under /opt/s/ with forward slashes, and keeps the non-ASCII name as it is.
StoredPath PathFor(std::string_view field) {
  if (field == "PicturePath") return {"D:\\Old\\Example\\Animals\\cat é.png", "/opt/s/Example/Animals/cat é.png"};
  if (field == "TexturePath") return {"D:\\Old\\Texture\\wood.jpg", "/opt/s/Texture/wood.jpg"};
  if (field == "PatternPath") return {"D:\\Old\\pattern\\p1.vek", "/opt/s/pattern/p1.vek"};
  // This path lies under no folder the field names, so it loads unchanged in both modes.
  return {"D:\\Example\\Texture\\é.png", "D:\\Example\\Texture\\é.png"};
}

// Covers a non-ASCII character, an empty line and text that starts with %.
Lines SomeLines() { return {u"Line \u4E2D", u"", u"%NAME"}; }

// The overload is chosen by the field's value type: a path for std::string fields and lines for
// the text layer's lines.
void Fill(std::string& value, std::string_view field) { value = PathFor(field).Stored; }
void Fill(Lines& value, std::string_view) { value = SomeLines(); }

void ExpectLoaded(const std::string& value, std::string_view field, bool asStored) {
  const StoredPath path = PathFor(field);
  EXPECT_EQ(value, asStored ? path.Stored : path.Loaded);
}
void ExpectLoaded(const Lines& value, std::string_view, bool) { EXPECT_EQ(value, SomeLines()); }

TEST(LayerKindsTest, EveryStringFieldSurvivesTheTemplateWithItsPathFixUp) {
  ForEachLayerClass([]<class Layer>() {
    LayerList design;
    auto& layer = static_cast<Layer&>(design.Append(MakeBlankLayer<Layer>(LayerSeed{})));
    ForEachStringField(layer, [](const auto& field, auto& value) { Fill(value, field.Name); });
    const auto bytes = EncodeTemplate(design);
    // With AsStored set, the stored text comes back unchanged; without it, the path fix-up is
    // applied.
    for (const bool asStored : {true, false}) {
      SCOPED_TRACE(std::string(KindName(LayerKindOf<Layer>)) + (asStored ? " as stored" : " loaded"));
      TemplateLoadContext context;
      context.AppDir = "/opt/s/";
      context.AsStored = asStored;
      const LayerList loaded = DecodeTemplate(bytes, context);
      ASSERT_EQ(loaded.Count(), 1);
      const Layer* typed = LayerAs<Layer>(loaded[0]);
      ASSERT_NE(typed, nullptr);
      ForEachStringField(*typed, [&](const auto& field, const auto& value) {
        SCOPED_TRACE(field.Name);
        ExpectLoaded(value, field.Name, asStored);
      });
    }
  });
}

}  // namespace
}  // namespace stampora

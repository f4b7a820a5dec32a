/*
 * Checks the layer model: the field layout of each stored block, the ownership and per-kind counts
 * of LayerList, and the defaults set by the new-layer helpers and by the layer constructors.
 * Layers are built against a small Surface. Wherever a helper places a layer at random, a seeded
 * std::mt19937 is used so that the results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "engine/layers/crop_layer.h"
#include "engine/layers/frame_layer.h"
#include "engine/layers/layer_list.h"
#include "engine/layers/name_layer.h"
#include "engine/layers/new_layers.h"
#include "engine/layers/resize_layer.h"

namespace stampora {
namespace {

// Every persisted field lies inside its block, in increasing order, without overlap.
template <class Block>
void ExpectFieldsTileTheBlock(const char* name) {
  SCOPED_TRACE(name);
  Block block;
  int end = 0;
  std::set<std::string> names;
  // Each offset must be at least the end of the previous field: a 4-byte field at offset 8 ends at
  // 12, so the next one may start at 12 or later. Gaps are allowed.
  Block::VisitFields(block, [&](const char* field, int offset, auto& value) {
    EXPECT_GE(offset, end) << field;
    end = offset + static_cast<int>(sizeof(value));
    // Field names must be unique within the block.
    EXPECT_TRUE(names.insert(field).second) << field;
  });
  // The last field must end within BlockSize.
  EXPECT_LE(end, Block::BlockSize);
}

TEST(LayerFieldsTest, EveryBlockLayoutIsConsistent) {
  ExpectFieldsTileTheBlock<TextBlock>("text");
  ExpectFieldsTileTheBlock<ImageBlock>("image");
  ExpectFieldsTileTheBlock<FrameBlock>("frame");
  ExpectFieldsTileTheBlock<CropBlock>("crop");
  ExpectFieldsTileTheBlock<ResizeBlock>("resize");
  ExpectFieldsTileTheBlock<RenameBlock>("rename");
  // The polygon's size is fixed at 40 bytes and is checked at compile time.
  static_assert(sizeof(DiamondPolygon) == 40);
}

TEST(LayerListTest, OwnsCountsMovesAndDeletesLayers) {
  LayerList list;
  Surface picture(4, 4);
  std::mt19937 random(1);
  // An empty list counts zero for each of the six kinds.
  EXPECT_EQ(list.Counts().ByKind, (std::array<int, 6>{}));
  list.Append(MakeNewTextLayer(&picture, {}, random));
  list.Append(std::make_unique<TCropLayer>(&picture, CropEdges{}));
  list.Append(MakeNewTextLayer(&picture, {}, random));
  list.Append(std::make_unique<TNameLayer>(&picture));
  EXPECT_EQ(list.Counts()[LayerKind::Text], 2);
  EXPECT_EQ(list.Counts()[LayerKind::Crop], 1);
  EXPECT_EQ(list.Counts()[LayerKind::Rename], 1);

  // Move takes the layer out of slot 1 and reinserts it at slot 3, so the layers between move down
  // one: the text layer at 2 ends up at 1.
  list.Move(1, 3);  // the crop layer to the end
  EXPECT_EQ(list[3].Kind, LayerKind::Crop);
  EXPECT_EQ(list[1].Kind, LayerKind::Text);
  // Deleting updates the per-kind counts. With three layers left, index 3 is out of range and
  // throws.
  list.Delete(3);
  EXPECT_EQ(list.Counts()[LayerKind::Crop], 0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_THROW(list.Delete(3), std::out_of_range);
  list.Clear();
  EXPECT_TRUE(list.Empty());
}

TEST(NewLayersTest, AddNewTextLayerDefaults) {
  std::mt19937 random(7);
  Surface picture(4, 4);
  // The positional settings give font index 3, width 10, height 40 and row spacing 44, as the
  // checks below expect.
  const TextFontSettings font{"DejaVu Sans", 3, 10, 40, 44, MakeColour(1, 2, 3), 0};
  const auto layer = MakeNewTextLayer(&picture, font, random);
  EXPECT_EQ(layer->Kind, LayerKind::Text);
  EXPECT_EQ(layer->Visible, 1);
  EXPECT_EQ(layer->Target, &picture);
  EXPECT_EQ(layer->Lines, std::vector<std::u16string>{u"New Text Layer"});
  EXPECT_EQ(layer->FontName, "DejaVu Sans");
  EXPECT_EQ(layer->Alpha, 255);
  EXPECT_EQ(layer->AlignLeft, 1);
  // A sum of zero means every one of these flags starts off.
  EXPECT_EQ(layer->AlignCenter + layer->AlignRight + layer->Tiled + layer->AutoFit + layer->Shadow, 0);
  EXPECT_EQ(layer->FontIndex, 3);
  EXPECT_EQ(layer->FontWidth, 10);
  EXPECT_EQ(layer->FontHeight, 40);
  EXPECT_EQ(layer->RowSpacing, 44);
  EXPECT_EQ(layer->FontColor, MakeColour(1, 2, 3));
  EXPECT_EQ(layer->ShadowColor, Black);
  EXPECT_EQ(layer->ShadowDistance, 2);
  EXPECT_EQ(layer->ShadowSoftening, 2);
  EXPECT_EQ(layer->BackgroundColor, White);
}

TEST(NewLayersTest, RandomCentresStayInTheirRanges) {
  std::mt19937 random(3);
  std::set<double> xs;
  for (int i = 0; i < 2000; ++i) {
    double x = 0, y = 0;
    PlaceAtRandom(x, y, random);
    ASSERT_GE(x, 0.01);
    ASSERT_LE(x, 0.60);
    ASSERT_GE(y, 0.01);
    ASSERT_LE(y, 0.70);
    xs.insert(x);
  }
  // 60 distinct x values over 2000 draws match steps of 0.01 from 0.01 to 0.60.
  EXPECT_EQ(xs.size(), 60u);
}

TEST(NewLayersTest, FontSizeTextThatIsNotANumberGives35) {
  // Only a whole number that fits the type is read, and a negative one is kept. Trailing text,
  // empty text or a value that overflows gives 35.
  const std::pair<const char*, Int> cases[] = {{"12", 12}, {"-4", -4}, {"", 35}, {"abc", 35}, {"12px", 35}, {"99999999999", 35}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(FontSizeFromText(text), expected) << text;
}

TEST(NewLayersTest, ConstructorsSetKindVisibilityAndTheirFields) {
  Surface picture(4, 4);
  // The edges are positional: pixel edges first, then percentages, so RightPx is the third value
  // and BottomPercent the eighth.
  const TCropLayer crop(&picture, {1, 2, 3, 4, 5.5, 6.5, 7.5, 8.5});
  EXPECT_EQ(crop.Kind, LayerKind::Crop);
  EXPECT_EQ(crop.RightPx, 3);
  EXPECT_EQ(crop.BottomPercent, 8.5);
  EXPECT_EQ(crop.ApplyCrop, 0);
  EXPECT_EQ(crop.PixelMode + crop.PercentMode, 0);

  // The four surfaces come first, then the loaded pattern id 5 and the pattern id 6. The shape
  // mask is the 4 × 4 surface.
  FrameResources resources{Surface(2, 2), Surface(4, 4), Surface(3, 3), Surface(3, 3), 5, 6};
  const TFrameLayer frame(&picture, resources);
  EXPECT_EQ(frame.LoadedPatternId, 5);
  EXPECT_EQ(frame.PatternId, 6);
  EXPECT_EQ(frame.ShapeMask.Width(), 4);
  EXPECT_EQ(frame.Visible, 1);

  std::mt19937 random(1);
  // The picture becomes the source and the mask becomes the working copy. The layer starts at 100
  // % width with its ratio locked and no file path.
  const auto image = MakeNewImageLayer(&picture, Surface(5, 3), Surface(5, 3), random);
  EXPECT_EQ(image->SourcePicture.Width(), 5);
  EXPECT_EQ(image->ScaledMask.Height(), 3);
  EXPECT_EQ(image->WidthPercent, 100);
  EXPECT_EQ(image->LockRatio, 1);
  EXPECT_TRUE(image->PicturePath.empty());
}

}  // namespace
}  // namespace stampora

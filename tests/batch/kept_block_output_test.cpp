/*
 * Checks the batch processor's kept-block JPEG output against its ordinary re-encoding path. Each
 * photo gets the same design twice in the scratch folder, once with KeepJpegBlocks set and once
 * without, and the two results are compared. Coefficients read from the source and from the kept
 * output show which MCUs changed. McusNear confines those changes to MCUs within a margin of the
 * pixels where the ordinary output differs from the source. Quantisers, colour space, decoded
 * pixels and EXIF of the kept output are held against the ordinary one. Further tests cover the
 * area a layer reports to the render host, the fallbacks with their reasons, and damaged photos
 * that throw and leave no output file.
 */
#include "batch/kept_block_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "batch/design_processor.h"
#include "engine/layers/crop_layer.h"
#include "engine/layers/frame_layer.h"
#include "engine/layers/image_layer.h"
#include "engine/layers/layer_kinds.h"
#include "engine/layers/text_layer.h"
#include "engine/render_composition.h"
#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/jpeg_transform.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/platform/picture_io/jpeg_fixtures.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

using test::JpegCoefficients;
using test::JpegMaking;

// A camera JPEG read from outside the scratch folder; the EXIF test copies its bytes in and
// expects a non-empty Make.
const std::string CameraPhoto = "/usr/share/gocode/src/github.com/rwcarlsen/goexif/exif/sample1.jpg";

// Sizes no MCU divides, so that the last MCUs of each row and column are partial.
constexpr int PhotoWidth = 300, PhotoHeight = 220;

// Gradients and fine stripes: every block holds detail a second encoding would change.
Surface Scene(int width, int height) {
  // Red rises with x and blue with y over 0 to 255, so at x = 150 of 300 red is 150 * 255 / 300 =
  // 127. Green flips between 180 and 60 every 3 pixels in a checkerboard, since (x / 3 + y / 3) %
  // 2 changes each third pixel along either axis.
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.SetPixel(x, y, MakeColour(x * 255 / width, (x / 3 + y / 3) % 2 ? 180 : 60, y * 255 / height));
  return picture;
}

// A logo: an orange square whose mask fades to nothing at its rim.
std::unique_ptr<TImageLayer> Logo(double centreX, double centreY) {
  // Colour and mask are both 40 by 40 pixels; the mask decides how much of the orange shows.
  Surface colour(40, 40), mask(40, 40);
  colour.Fill(MakeColour(250, 120, 20));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // rim is the distance to the nearest edge. Pixels 6 or more in get a white mask; nearer ones
      // get grey rim * 40, so rim 0 is black and rim 5 is 200.
      const int rim = std::min({x, y, 39 - x, 39 - y});
      mask.SetPixel(x, y, rim >= 6 ? White : MakeColour(rim * 40, rim * 40, rim * 40));
    }
  auto layer = std::make_unique<TImageLayer>(nullptr, colour, mask);
  layer->Alpha = 200;
  layer->WidthPercent = layer->HeightPercent = 100;
  // Centres are fractions of the photo's size, so 0.97, 0.96 puts the logo against the
  // bottom-right corner.
  layer->CenterX = centreX;
  layer->CenterY = centreY;
  return layer;
}

// Builds a one-line text layer with a soft shadow. Callers vary its angle and whether it is tiled;
// the tiled form is the one the area test expects to cover the whole picture.
std::unique_ptr<TTextLayer> Text(double centreX, double centreY, int angle = 0, bool tiled = false) {
  TextBlock text;
  text.Alpha = 255;
  text.Angle = angle;
  text.Tiled = tiled;
  text.TileSpacing = 20;
  text.CenterX = centreX;
  text.CenterY = centreY;
  text.AlignLeft = 1;
  text.FontHeight = 22;
  text.RowSpacing = 24;
  text.FontColor = White;
  text.Shadow = 1;
  text.ShadowDistance = 2;
  text.ShadowSoftening = 2;
  auto layer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"© Stampora"}, text);
  layer->FontName = "DejaVu Sans";
  return layer;
}

// A line of text inside the photo across MCU edges, and a logo fitted
// against its bottom-right corner.
LayerList CornerDesign() {
  LayerList design;
  design.Append(Text(0.33, 0.21));
  design.Append(Logo(0.97, 0.96));
  return design;
}

// Pairs the output path with what the processor returned, so a test can both read the file and
// inspect the Blocks report.
struct Written {
  std::string Path;
  ProcessedPhoto Processed;
};

class KeptBlockOutputTest : public ::testing::Test {
 protected:
  // Writes the bytes into the scratch folder and returns the path. Tests reuse names, so each call
  // overwrites the file an earlier call left there.
  std::string Photo(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = folder_.Path(name);
    test::WriteBytes(path, bytes);
    return path;
  }

  // The design applied to the photo by the batch run's processor.
  Written Process(LayerList& design, const std::string& photo, bool keepBlocks, const std::string& outputName,
                  int formatIndex = 1) {
    // FormatIndex 1 gives a JPEG, 0 keeps the source's own format and 7 gives a PNG, as the
    // fallback cases rely on.
    OutputSettings settings;
    settings.FormatIndex = formatIndex;
    settings.KeepJpegBlocks = keepBlocks;
    FilePictureSource pictures;
    OutputRenderHost host(pictures, {});
    CropsApplied crops(design);
    const std::vector<std::string> photos{photo};
    // One photo in the list; Process(0, path) handles that photo and writes its output to the path
    // given.
    DesignProcessor processor(design, host, settings, photos);
    // The path is filled in first because the processor writes the output there.
    Written written{folder_.Path(outputName), {}};
    written.Processed = processor.Process(0, written.Path);
    return written;
  }

  // Holds every input photo and output file the fixture's tests make.
  test::ScratchFolder folder_;
};

// Only the colour plane of the decoded file is compared.
Surface Decoded(const std::string& path) { return DecodeJpegFile(path).Colour; }

// Every MCU of the photo within a margin of the pixels where the two pictures
// differ: the most a watermark may make the kept-block path encode again.
std::vector<bool> McusNear(const Surface& a, const Surface& b, int mcuWidth, int mcuHeight, int margin) {
  // Counts round up so partial edge MCUs get a cell: 300 pixels with 16-pixel MCUs gives (300 +
  // 15) / 16 = 19 columns, the same indexing ChangedMcus uses for allowed.
  const int columns = (a.Width() + mcuWidth - 1) / mcuWidth, rows = (a.Height() + mcuHeight - 1) / mcuHeight;
  std::vector<bool> near(static_cast<std::size_t>(columns) * rows, false);
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      if (a.PixelAt(x, y) == b.PixelAt(x, y)) continue;
      // Each differing pixel marks every MCU that overlaps the square of plus or minus margin
      // around it. With x = 100, margin 16 and 16-pixel MCUs, columns 84 / 16 = 5 through 116 / 16
      // = 7 are marked, clamped to the grid at the edges.
      for (int row = std::max(0, (y - margin) / mcuHeight); row <= std::min(rows - 1, (y + margin) / mcuHeight); ++row)
        for (int column = std::max(0, (x - margin) / mcuWidth);
             column <= std::min(columns - 1, (x + margin) / mcuWidth); ++column)
          near[static_cast<std::size_t>(row) * columns + column] = true;
    }
  return near;
}

// How many MCUs hold a block that differs between the two files, and how many
// of those lie outside `allowed`.
struct McuChanges {
  // Changed counts MCUs where any component has a differing block; Outside counts those of them
  // the allowed grid does not permit.
  int Changed = 0, Outside = 0;
};
McuChanges ChangedMcus(const JpegCoefficients& before, const JpegCoefficients& after,
                       const std::vector<bool>& allowed) {
  // The number of MCU columns, taken from component 0's width in 8-pixel blocks and rounded up to
  // whole MCUs, so the index matches the one McusNear built for allowed.
  const int columns =
      (before.Components[0].WidthInBlocks * 8 / (before.MaxH / before.Components[0].H) + before.McuWidth() - 1) /
      before.McuWidth();
  std::vector<bool> changed(allowed.size(), false);
  for (std::size_t c = 0; c < before.Components.size(); ++c) {
    const auto& a = before.Components[c];
    for (int row = 0; row < a.HeightInBlocks; ++row)
      for (int column = 0; column < a.WidthInBlocks; ++column)
        if (a.Block(column, row) != after.Components[c].Block(column, row))
          changed[static_cast<std::size_t>(row / a.V) * columns + column / a.H] = true;
  }
  McuChanges changes;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    changes.Changed += changed[i];
    changes.Outside += changed[i] && !allowed[i];
  }
  return changes;
}

// Row(y) gives three channel values per pixel. The sum of absolute differences over all of them,
// divided by 3 * width * height, is the mean difference per channel; b must be at least as large
// as a.
double MeanDifference(const Surface& a, const Surface& b) {
  double sum = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width() * 3; ++x) sum += std::abs(a.Row(y)[x] - b.Row(y)[x]);
  return sum / (3.0 * a.Width() * a.Height());
}

TEST_F(KeptBlockOutputTest, UntouchedMcusKeepEveryCoefficientAndTouchedOnesShowTheWatermark) {
  // s420 keeps JpegMaking's defaults, which this test names 4:2:0; s444 sets luma sampling to 1 by
  // 1 and s422 to 2 by 1.
  JpegMaking s444, s422, s420, grey;
  s444.LumaH = s444.LumaV = 1;
  s422.LumaH = 2, s422.LumaV = 1;
  grey.Grey = true;
  const struct {
    const char* Name;
    JpegMaking Making;
  } samplings[] = {{"4:4:4", s444}, {"4:2:2", s422}, {"4:2:0", s420}, {"grey", grey}};
  for (const auto& sampling : samplings) {
    SCOPED_TRACE(sampling.Name);
    const std::vector<std::uint8_t> bytes = test::MakeJpeg(Scene(PhotoWidth, PhotoHeight), sampling.Making);
    const std::string photo = Photo(std::string("photo ") + sampling.Name + ".jpg", bytes);
    LayerList design = CornerDesign();
    const Written kept = Process(design, photo, true, "kept.jpg");
    const Written whole = Process(design, photo, false, "whole.jpg");
    // A Blocks report exists only when keeping blocks was asked for. The kept run must report
    // success, with Fallback printed if it did not, and the whole run must have no report.
    ASSERT_TRUE(kept.Processed.Blocks.has_value());
    ASSERT_TRUE(kept.Processed.Blocks->Kept) << kept.Processed.Blocks->Fallback;
    EXPECT_FALSE(whole.Processed.Blocks.has_value());

    const JpegCoefficients before = test::ReadCoefficients(bytes);
    const JpegCoefficients after = test::ReadCoefficients(test::ReadBytes(kept.Path));
    // Unchanged coefficients only decode to the photo's own pixels if the colour space and every
    // component's quantisation table are carried over unchanged.
    EXPECT_EQ(after.ColourSpace, before.ColourSpace);
    for (std::size_t c = 0; c < before.Components.size(); ++c)
      EXPECT_EQ(after.Components[c].Quantiser, before.Components[c].Quantiser);

    // The MCUs near the pixels the watermark changed may be encoded again;
    // every other one is the photo's own, coefficient for coefficient.
    const Surface source = Decoded(photo), ordinary = Decoded(whole.Path), written = Decoded(kept.Path);
    // The margin is one MCU width, so the changes a watermark is allowed reach one MCU past the
    // last pixel the ordinary path altered.
    const std::vector<bool> near = McusNear(source, ordinary, before.McuWidth(), before.McuHeight(), before.McuWidth());
    const McuChanges changes = ChangedMcus(before, after, near);
    // No changed MCU may lie outside the allowed grid, and at least one must change. The
    // processor's re-encode count has to cover every changed MCU and stay below a quarter of all
    // MCUs.
    EXPECT_EQ(changes.Outside, 0);
    EXPECT_GT(changes.Changed, 0);
    EXPECT_LE(changes.Changed, kept.Processed.Blocks->ReencodedMcus);
    EXPECT_LT(kept.Processed.Blocks->ReencodedMcus * 4, kept.Processed.Blocks->Mcus);

    // Where it was drawn, the watermark is there as the ordinary path draws
    // it, within what the photo's quantisation allows.
    EXPECT_LT(MeanDifference(written, ordinary), 2.0);
    // Counts strongly orange pixels in the 30 by 30 corner where the logo sits; more than 300 of
    // those 900 must be orange.
    int orange = 0;
    for (int y = PhotoHeight - 30; y < PhotoHeight; ++y)
      for (int x = PhotoWidth - 30; x < PhotoWidth; ++x) {
        const Colour c = written.PixelAt(x, y);
        orange += RedOf(c) > 200 && BlueOf(c) < 90;
      }
    // Grey photos carry no colour, so the orange count is checked only for the colour samplings.
    if (!sampling.Making.Grey) {
      EXPECT_GT(orange, 300);
    }
  }
}

TEST_F(KeptBlockOutputTest, APhotoStoredTurnedHasItsBlocksMovedUprightFirst) {
  // Whole MCUs of 4:2:0 on both sides: every turn only moves blocks.
  const Surface scene = Scene(320, 240);
  // EXIF orientations that each need the picture turned; 5, 6 and 8 also swap width and height,
  // and 3 does not.
  for (const int orientation : {3, 5, 6, 8}) {
    SCOPED_TRACE(orientation);
    JpegMaking turned;
    turned.Exif = test::ExifWithOrientation(orientation);
    const std::string photo = Photo("turned.jpg", test::MakeJpeg(scene, turned));
    LayerList design = CornerDesign();
    const Written kept = Process(design, photo, true, "kept.jpg");
    const Written whole = Process(design, photo, false, "whole.jpg");
    ASSERT_TRUE(kept.Processed.Blocks->Kept) << kept.Processed.Blocks->Fallback;

    // Against the photo's blocks moved upright: away from the watermark
    // every MCU is theirs, and the pixels are those of the ordinary path.
    const std::string upright = Photo("upright.jpg", *MoveBlocksUpright(test::ReadBytes(photo)));
    const JpegCoefficients before = test::ReadCoefficients(test::ReadBytes(upright));
    const JpegCoefficients after = test::ReadCoefficients(test::ReadBytes(kept.Path));
    const Surface source = Decoded(upright), ordinary = Decoded(whole.Path), written = Decoded(kept.Path);
    // For the turns that swap sides, this proves both outputs were made upright the same way.
    ASSERT_EQ(written.Width(), ordinary.Width());
    ASSERT_EQ(written.Height(), ordinary.Height());
    const std::vector<bool> near = McusNear(source, ordinary, before.McuWidth(), before.McuHeight(), before.McuWidth());
    const McuChanges changes = ChangedMcus(before, after, near);
    EXPECT_EQ(changes.Outside, 0);
    EXPECT_GT(changes.Changed, 0);
    EXPECT_LT(MeanDifference(written, ordinary), 2.0);
    // The kept output's EXIF matches the ordinary path's, and orientation is reset to 1 because
    // its pixels are now upright.
    EXPECT_EQ(ReadExifRecord(kept.Path), ReadExifRecord(whole.Path));
    EXPECT_EQ(ReadExifRecord(kept.Path).Orientation, 1);
  }
}

// Runs once on the camera photo and once on a generated JPEG without a maker.
TEST_F(KeptBlockOutputTest, TheExifIsThatOfTheOrdinaryPath) {
  const std::string camera = Photo("camera.jpg", test::ReadBytes(CameraPhoto));
  const std::string plain = Photo("plain.jpg", test::MakeJpeg(Scene(PhotoWidth, PhotoHeight), {}));
  for (const std::string& photo : {camera, plain}) {
    LayerList design = CornerDesign();
    const Written kept = Process(design, photo, true, "kept.jpg");
    const Written whole = Process(design, photo, false, "whole.jpg");
    ASSERT_TRUE(kept.Processed.Blocks->Kept) << kept.Processed.Blocks->Fallback;
    const TMyExif keptExif = ReadExifRecord(kept.Path), wholeExif = ReadExifRecord(whole.Path);
    EXPECT_EQ(keptExif, wholeExif) << photo;
    // Make is non-empty for both: the camera's own value, or for the plain photo the tags the
    // writer adds.
    EXPECT_FALSE(keptExif.Make.empty());
  }
}

TEST_F(KeptBlockOutputTest, EveryPixelALayerChangesLiesInTheAreaItReports) {
  const Surface picture = Scene(PhotoWidth, PhotoHeight);
  const struct {
    const char* Name;
    std::function<std::unique_ptr<TLayer>()> Make;
    bool Whole;  // the layer changes the picture as a whole
  } layers[] = {
      {"text", [] { return Text(0.4, 0.5); }, false},
      {"turned text", [] { return Text(0.5, 0.5, 33); }, false},
      {"logo over an edge", [] { return Logo(0.02, 0.5); }, false},
      {"turned logo", [] { return Logo(0.7, 0.3); }, false},
      {"tiled text", [] { return Text(0.5, 0.5, 0, true); }, true},
  };
  for (const auto& layer : layers) {
    SCOPED_TRACE(layer.Name);
    LayerList design;
    design.Append(layer.Make());
    // Logo takes no angle, so the turned case sets it on the layer after it is built.
    if (std::string(layer.Name) == "turned logo") LayerAs<TImageLayer>(design[0])->Angle = 45;
    FilePictureSource pictures;
    OutputRenderHost host(pictures, {});
    Surface composite;
    // Draws the design over the picture into composite; the host records the area each layer
    // reports.
    RenderComposition(picture, design, host, composite);
    const std::vector<PixelArea> areas = host.TakeDrawnAreas();
    // One layer, so exactly one reported area.
    ASSERT_EQ(areas.size(), 1u);
    // The area equals the whole picture exactly when the case marks the layer as changing it
    // whole, which here is only the tiled text.
    EXPECT_EQ(areas[0] == picture.Area(), layer.Whole);
    int changed = 0;
    for (int y = 0; y < PhotoHeight; ++y)
      for (int x = 0; x < PhotoWidth; ++x) {
        if (composite.PixelAt(x, y) == picture.PixelAt(x, y)) continue;
        ++changed;
        // Areas are half-open: Left and Top are included, Right and Bottom are not.
        EXPECT_TRUE(x >= areas[0].Left && x < areas[0].Right && y >= areas[0].Top && y < areas[0].Bottom)
            << x << "," << y;
      }
    // More than 100 changed pixels, so the containment check is not passed by a layer that drew
    // nothing.
    EXPECT_GT(changed, 100);
  }
}

TEST_F(KeptBlockOutputTest, PhotosThePathCannotTakeAreWrittenWholeWithTheReason) {
  const Surface scene = Scene(PhotoWidth, PhotoHeight);
  JpegMaking cmyk, turned, progressive, arithmetic, restarts;
  cmyk.Cmyk = true;
  turned.Exif = test::ExifWithOrientation(6);
  progressive.Progressive = true;
  arithmetic.Arithmetic = true;
  restarts.RestartInterval = 3;
  const std::string png = folder_.Path("photo.png");
  WritePictureByExtension(png, scene);
  const std::string plain = Photo("plain.jpg", test::MakeJpeg(scene, {}));
  // The corner design, plus one extra layer when a case supplies it.
  const auto design = [](std::unique_ptr<TLayer> extra) {
    LayerList layers = CornerDesign();
    if (extra) layers.Append(std::move(extra));
    return layers;
  };
  // An empty set of frame pictures, so the frame layer draws only its line.
  const FrameResources noPictures;
  const struct {
    const char* Name;
    std::string Photo;
    std::function<LayerList()> Design;
    int FormatIndex;
    const char* Says;  // nothing: the blocks are kept
  } cases[] = {
      {"progressive", Photo("progressive.jpg", test::MakeJpeg(scene, progressive)), [&] { return design(nullptr); }, 1,
       nullptr},
      {"arithmetic", Photo("arithmetic.jpg", test::MakeJpeg(scene, arithmetic)), [&] { return design(nullptr); }, 1,
       nullptr},
      {"restarts", Photo("restarts.jpg", test::MakeJpeg(scene, restarts)), [&] { return design(nullptr); }, 1, nullptr},
      {"kept format", plain, [&] { return design(nullptr); }, 0, nullptr},
      {"png photo", png, [&] { return design(nullptr); }, 1, "not a JPEG"},
      {"png output", plain, [&] { return design(nullptr); }, 7, "output is not a JPEG"},
      {"cmyk", Photo("cmyk.jpg", test::MakeJpeg(scene, cmyk)), [&] { return design(nullptr); }, 1, "CMYK"},
      {"turned", Photo("turned.jpg", test::MakeJpeg(scene, turned)), [&] { return design(nullptr); }, 1,
       "orientation 6"},
      {"tiled", plain, [&] { return design(Text(0.5, 0.5, 0, true)); }, 1, "every block"},
      {"frame", plain,
       [&] {
         LayerList layers = design(nullptr);
         // A frame with a 3-pixel outer line, which the processor reports as touching every block.
         auto framed = std::make_unique<TFrameLayer>(nullptr, noPictures);
         framed->OuterLineOn = 1;
         framed->LineWidth = 3;
         layers.Append(std::move(framed));
         return layers;
       },
       1, "every block"},
      {"crop", plain,
       [&] {
         // A crop changes the output's size, so no block grid of the photo can be kept.
         return design(std::make_unique<TCropLayer>(nullptr, CropEdges{10, 10, 200, 150}));
       },
       1, "another size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    LayerList layers = c.Design();
    // Format 7 writes a PNG, so its file gets that extension; every other case writes a JPEG name.
    const std::string output = c.FormatIndex == 7 ? "out.png" : "out.jpg";
    const Written written = Process(layers, c.Photo, true, output, c.FormatIndex);
    // A report exists in every case because keeping blocks was asked for each time. Blocks are
    // kept exactly when no reason is expected, and the reason must appear in Fallback.
    ASSERT_TRUE(written.Processed.Blocks.has_value());
    EXPECT_EQ(written.Processed.Blocks->Kept, c.Says == nullptr) << written.Processed.Blocks->Fallback;
    if (c.Says) {
      EXPECT_NE(written.Processed.Blocks->Fallback.find(c.Says), std::string::npos)
          << written.Processed.Blocks->Fallback;
    }
    // Each case writes a file either way. It is removed so the next case, which reuses the name,
    // cannot pass on a leftover file.
    EXPECT_TRUE(fs::exists(written.Path));
    fs::remove(written.Path);
  }
}

TEST_F(KeptBlockOutputTest, DamagedPhotosFallBackAndTheOrdinaryPathRefusesThemWritingNothing) {
  const std::vector<std::uint8_t> bytes = test::MakeJpeg(Scene(PhotoWidth, PhotoHeight), {});
  const struct {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
  } damaged[] = {
      {"cut short", {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() * 2 / 3)}},
      {"12-bit", test::WithPrecision(bytes, 12)},
  };
  for (const auto& photo : damaged) {
    SCOPED_TRACE(photo.Name);
    LayerList design = CornerDesign();
    const std::string path = Photo("damaged.jpg", photo.Bytes);
    // Both the kept-block and the ordinary path refuse the photo, so Process throws and no output
    // file may remain.
    EXPECT_THROW(Process(design, path, true, "out.jpg"), PictureError);
    EXPECT_FALSE(fs::exists(folder_.Path("out.jpg")));
  }
}

}  // namespace
}  // namespace stampora

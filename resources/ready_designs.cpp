/*
 * Builds the ready-made designs as layer lists and pairs each with the file name it is saved
 * under. Each design function asks a DesignMaker for fitted text, fitted pictures or frame layers,
 * or builds resize and rename layers itself. Text layers are rendered once on a throwaway 4000 by
 * 3000 surface through a SampleHost, so the size of their drawn box gives the aspect that auto-fit
 * keeps. Picture layers read the picture already written under the program folder for the same
 * purpose. Frame layers start from BlankFrame and find their list position by sorting the shipped
 * file names, so the pictures must be written before any design is made.
 */
#include "resources/ready_designs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/layers/frame_layer.h"
#include "engine/layers/image_layer.h"
#include "engine/layers/name_layer.h"
#include "engine/layers/resize_layer.h"
#include "engine/text_lines.h"
#include "platform/picture_io/file_picture_source.h"
#include "resources/frame_patterns.h"
#include "resources/sample_host.h"
#include "resources/textures.h"

namespace stampora::art {

namespace {

// A photo of today's usual shape to measure on: only the text's own shape
// matters, as auto-fit scales it to the photo.
constexpr int MeasureWidth = 4000, MeasureHeight = 3000;

// The position the frame panel's list would give the file: the shipped files
// in name order.
Int ListIndex(const std::vector<Drawing>& drawings, const std::string& fileName) {
  // The index comes from a sorted copy of the names, compared in std::string byte order. For
  // b.png, A.png and c.png the order is A.png, b.png, c.png, so c.png gets 2.
  std::vector<std::string> names;
  for (const Drawing& drawing : drawings) names.emplace_back(drawing.FileName);
  std::sort(names.begin(), names.end());
  const auto found = std::find(names.begin(), names.end(), fileName);
  // A name that is not in the list is a programming error, so it throws instead of returning a
  // default index.
  if (found == names.end()) throw std::logic_error("\"" + fileName + "\" is not a shipped file");
  return static_cast<Int>(found - names.begin());
}

// The frame panel's defaults, everything off.
std::unique_ptr<TFrameLayer> BlankFrame() {
  // The layer is made with no parent and empty resources. The -1 indices leave no texture or
  // pattern chosen until PatternFrame or TextureFrame sets them.
  auto frame = std::make_unique<TFrameLayer>(nullptr, FrameResources{});
  frame->TextureIndex = -1;
  frame->PatternIndex = -1;
  frame->TextureBackColor = Black;
  frame->TextureSize = 30;
  frame->InnerLineWidth = 3;
  frame->InnerLineColor = White;
  frame->FrameAlpha = 255;
  frame->PatternBackColor = Black;
  frame->PatternOpacity = 100;
  frame->LowQuality = 1;
  frame->LineWidth = 3;
  frame->LineColor1 = MakeColour(255, 128, 64);
  frame->LineColor2 = MakeColour(255, 255, 0);
  frame->LineColor3 = MakeColour(128, 0, 64);
  frame->LoadedPatternId = -1;
  return frame;
}

// White text with a soft dark shadow: readable on any photo.
TextBlock ShadowedText(Colour colour, int alpha) {
  // Callers vary only the colour and alpha. The shadow is always black, offset by 4 and softened
  // by 4.
  TextBlock look;
  look.Alpha = alpha;
  look.AlignLeft = 1;
  look.FontHeight = 160;
  look.RowSpacing = 160;
  look.FontColor = colour;
  look.LockRatio = 1;
  look.Shadow = 1;
  look.ShadowColor = Black;
  look.ShadowDistance = 4;
  look.ShadowSoftening = 4;
  return look;
}

LayerList CopyrightLine(DesignMaker& maker) {
  LayerList design;
  // The line is fitted to 30% of the photo's width and centred 82% across and 93% down, which puts
  // it near the bottom-right corner.
  design.Append(maker.FittedText(u"\u00A9 Your Name", "DejaVu Sans", ShadowedText(White, 230), 0.3, 0.82, 0.93));
  return design;
}

LayerList ProofTiled(DesignMaker& maker) {
  TextBlock look = ShadowedText(White, 110);
  look.Bold = 1;
  look.Tiled = 1;
  look.TileSpacing = 120;
  look.Angle = -30;
  LayerList design;
  design.Append(maker.FittedText(u"PROOF", "DejaVu Sans", look, 0.22, 0.5, 0.5));
  return design;
}

LayerList PolaroidSignature(DesignMaker& maker) {
  TextBlock ink;
  ink.Alpha = 255;
  ink.AlignLeft = 1;
  ink.Italic = 1;
  ink.FontHeight = 160;
  ink.RowSpacing = 160;
  ink.FontColor = MakeColour(38, 44, 92);
  ink.LockRatio = 1;
  LayerList design;
  // The frame is appended before the name, so the list holds the polaroid frame first and the text
  // second.
  design.Append(maker.PatternFrame("polaroid.vek"));
  design.Append(maker.FittedText(u"Your Name", "DejaVu Serif", ink, 0.24, 0.76, 0.925));
  return design;
}

LayerList LogoAndDate(DesignMaker& maker) {
  TextBlock date = ShadowedText(MakeColour(255, 160, 40), 255);
  date.Bold = 1;
  LayerList design;
  // FittedPicture reads Example/Life/camera.png from the program folder, so that gallery picture
  // must already be written; otherwise this throws.
  design.Append(maker.FittedPicture("Example/Life/camera.png", 0.14, 0.1, 0.13, 235));
  design.Append(maker.FittedText(u"</%OTIME*\\>", "DejaVu Sans Mono", date, 0.3, 0.82, 0.94));
  return design;
}

LayerList WebSizeRenamed(DesignMaker&) {
  // Uses no DesignMaker: the resize layer targets 1024 by 768 with proportions kept, and the name
  // layer counts from 1 in steps of 1.
  auto resize = std::make_unique<TResizeLayer>(nullptr);
  resize->TargetWidth = 1024;
  resize->TargetHeight = 768;
  resize->ConstrainProportion = 1;
  resize->Filter = static_cast<Int>(ResizeFilter::Sharpen);
  auto rename = std::make_unique<TNameLayer>(nullptr);
  rename->NumericCounter = 1;
  rename->CounterStart = 1;
  rename->CounterStep = 1;
  rename->AlphaStart = 'A';
  rename->NamePattern = "*_web";
  rename->ExtensionPattern = "*";
  LayerList design;
  design.Append(std::move(resize));
  design.Append(std::move(rename));
  return design;
}

LayerList WoodFrame(DesignMaker& maker) {
  LayerList design;
  // The band is 90 wide with a light tan inner line. The three brown outer lines are given
  // outermost first, as TextureFrame expects.
  design.Append(maker.TextureFrame("wood.png", 90, MakeColour(236, 214, 170),
                                   {MakeColour(40, 22, 10), MakeColour(120, 74, 36), MakeColour(60, 34, 16)}));
  return design;
}

}  // namespace

std::vector<ReadyDesign> ReadyDesigns() {
  return {{"copyright_line.WTL", CopyrightLine},       {"proof_tiled.WTL", ProofTiled},
          {"polaroid_signature.WTL", PolaroidSignature}, {"logo_and_date.WTL", LogoAndDate},
          {"web_size_renamed.WTL", WebSizeRenamed},     {"wood_frame.WTL", WoodFrame}};
}

std::unique_ptr<TLayer> DesignMaker::FittedText(const std::u16string& text, const char* font, const TextBlock& look,
                                                double fitWidth, double centerX, double centerY) const {
  // The layer is rendered once so that BoxWidth and BoxHeight hold the size of the drawn text.
  auto layer = std::make_unique<TTextLayer>(nullptr, SplitLines(text), look);
  layer->FontName = font;
  layer->CenterX = centerX;
  layer->CenterY = centerY;
  Surface photo(MeasureWidth, MeasureHeight);
  SampleHost host;
  layer->SetTarget(photo, false, 1, 1, host);
  layer->Render();
  // Target is cleared because the surface and host are locals that die on return while the layer
  // lives on.
  layer->Target = nullptr;
  layer->AutoFit = 1;
  layer->FitWidth = fitWidth;
  // For example, a drawn box of 1200 by 300 gives an aspect of 0.25. At fitWidth 0.3 on a
  // 4000-wide photo the text is then 1200 wide and 300 high.
  layer->FitAspect = static_cast<double>(layer->BoxHeight) / layer->BoxWidth;
  return layer;
}

std::unique_ptr<TLayer> DesignMaker::FittedPicture(const std::string& shippedPath, double fitWidth, double centerX,
                                                   double centerY, int alpha) const {
  FilePictureSource files;
  const auto picture = files.LoadWatermark(programFolder_ + shippedPath);
  // A failed load becomes an exception carrying the picture source's last error.
  if (!picture) throw std::runtime_error(files.LastError());
  auto layer = std::make_unique<TImageLayer>(nullptr, Surface(), Surface());
  layer->PicturePath = StoredPath(shippedPath);
  layer->LockRatio = 1;
  layer->WidthPercent = layer->HeightPercent = 100;
  layer->Alpha = alpha;
  layer->CenterX = centerX;
  layer->CenterY = centerY;
  layer->AutoFit = 1;
  layer->FitWidth = fitWidth;
  layer->FitAspect = static_cast<double>(picture->Colour.Height()) / picture->Colour.Width();
  // The drawn size is worked out for the 4000-wide measuring photo. At fitWidth 0.14 that is 560
  // wide, and a 400 by 300 picture has an aspect of 0.75, giving 420 high.
  layer->DrawnWidth = Round(MeasureWidth * fitWidth);
  layer->DrawnHeight = Round(layer->DrawnWidth * layer->FitAspect);
  return layer;
}

std::unique_ptr<TLayer> DesignMaker::PatternFrame(const std::string& patternFile) const {
  auto frame = BlankFrame();
  frame->PatternOn = 1;
  frame->PatternPath = StoredPath("pattern/" + patternFile);
  frame->PatternIndex = ListIndex(FramePatterns(), patternFile);
  // PatternId is kept equal to the list index.
  frame->PatternId = frame->PatternIndex;
  // Lanczos keeps the pattern's soft edges soft when it is stretched to a large photo.
  frame->HighQuality = 1;
  // HighQuality and LowQuality are set as a pair, replacing BlankFrame's LowQuality of 1.
  frame->LowQuality = 0;
  return frame;
}

std::unique_ptr<TLayer> DesignMaker::TextureFrame(const std::string& textureFile, int bandWidth, Colour innerLine,
                                                  const std::array<Colour, 3>& outerLines) const {
  auto frame = BlankFrame();
  frame->TextureOn = 1;
  frame->TexturePath = StoredPath("Texture/" + textureFile);
  frame->TextureIndex = ListIndex(Textures(), textureFile);
  // The band width replaces BlankFrame's TextureSize of 30. The line widths of 4 and 8 are fixed
  // for every texture frame.
  frame->TextureSize = bandWidth;
  frame->InnerLineOn = 1;
  frame->InnerLineWidth = 4;
  frame->InnerLineColor = innerLine;
  frame->OuterLineOn = 1;
  frame->LineWidth = 8;
  frame->LineColor1 = outerLines[0];
  frame->LineColor2 = outerLines[1];
  frame->LineColor3 = outerLines[2];
  return frame;
}

}  // namespace stampora::art

#pragma once
// A render host for layer tests: real Qt canvases, pictures kept in memory,
// and a record of what the layers reported.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/composition_host.h"
#include "engine/ports.h"

namespace stampora::test {

// The font every text test draws with; it ships with fonts-dejavu-core.
inline const std::string KnownFont = "DejaVu Sans";

class MemoryPictureSource : public PictureSource {
 public:
  std::map<std::string, WatermarkPicture> Watermarks;
  std::map<std::string, Surface> Textures;
  std::map<std::string, PatternPicture> Patterns;
  int PatternLoads = 0;

  std::optional<WatermarkPicture> LoadWatermark(const std::string& path) override;
  std::optional<Surface> LoadTexture(const std::string& path) override;
  std::optional<PatternPicture> LoadPattern(const std::string& path) override;
};

class TestHost : public CompositionHost {
 public:
  CompositionState Composition;
  std::optional<PendingText> Text;
  std::optional<PendingImage> Image;
  std::optional<PendingFrame> Frame;
  std::optional<std::string> ResizeFilterText;
  std::optional<PendingCrop> Crop;
  std::vector<CropRectangle> CropRectangles;

  PhotoFacts Photo;
  std::string Now = "12:14:2026 10:30:00";
  ResizeSettings Resize;
  MemoryPictureSource PictureFiles;

  std::vector<std::pair<int, int>> TextSizes;
  std::vector<std::pair<int, int>> ImageSizes;
  std::function<void()> OnTextAnchor;
  std::function<void()> OnImageAnchor;
  std::vector<std::string> Warnings;

  std::unique_ptr<Canvas> OpenCanvas(Surface& surface) override;
  PictureSource& Pictures() override { return PictureFiles; }
  const PhotoFacts& CurrentPhoto() const override { return Photo; }
  std::string CurrentDateTimeText() const override { return Now; }
  ResizeSettings LiveResize() const override { return Resize; }
  void ReportTextSize(int width, int height) override { TextSizes.emplace_back(width, height); }
  void ReportImageSize(int width, int height) override { ImageSizes.emplace_back(width, height); }
  void ApplyTextAnchor(TLayer& drawn) override;
  void ApplyImageAnchor(TLayer& drawn) override;
  void Warn(const std::string& message) override { Warnings.push_back(message); }

  CompositionState State() const override { return Composition; }
  std::optional<PendingText> PendingTextWatermark() override { return Text; }
  std::optional<PendingImage> PendingImageWatermark() override { return Image; }
  std::optional<PendingFrame> PendingFrameWatermark() override { return Frame; }
  std::optional<std::string> PendingResizeFilter() override { return ResizeFilterText; }
  std::optional<PendingCrop> PendingCropSelection() override { return Crop; }
  void ShowCropRectangle(const CropRectangle& rectangle) override { CropRectangles.push_back(rectangle); }
};

// A picture of one colour.
Surface Filled(int width, int height, Colour colour);

// How many pixels of the picture differ from the colour.
int CountNot(const Surface& picture, Colour colour);

// A picture whose every pixel tells where it came from; none is black.
Surface Coded(int width, int height);

}  // namespace stampora::test

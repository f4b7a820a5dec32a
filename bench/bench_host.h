#pragma once
// What the benchmarks that render share: a render host with real Qt canvases
// and pictures held in memory, and photos of noise.

#include <benchmark/benchmark.h>

#include <optional>

#include "engine/composition_host.h"
#include "engine/surface.h"

namespace stampora::bench {

// The same noise every run: nothing compresses, nothing repeats.
Surface Noise(int width, int height);

// Megapixels per second of a picture of that size, per iteration.
void SetPictureCounters(benchmark::State& state, int width, int height);

class BenchPictures : public PictureSource {
 public:
  std::optional<Surface> Texture;
  std::optional<PatternPicture> Pattern;

  std::optional<WatermarkPicture> LoadWatermark(const std::string&) override { return std::nullopt; }
  std::optional<Surface> LoadTexture(const std::string&) override { return Texture; }
  std::optional<PatternPicture> LoadPattern(const std::string&) override { return Pattern; }
};

class BenchHost : public CompositionHost {
 public:
  BenchPictures PictureFiles;
  ResizeSettings Resize;
  bool Fast = false;  // the renderer's fast mode, as while the user drags

  CompositionState State() const override;
  std::unique_ptr<Canvas> OpenCanvas(Surface& surface) override;
  PictureSource& Pictures() override { return PictureFiles; }
  const PhotoFacts& CurrentPhoto() const override { return Photo; }
  std::string CurrentDateTimeText() const override { return "12:14:2026 10:30:00"; }
  ResizeSettings LiveResize() const override { return Resize; }

 private:
  PhotoFacts Photo{"IMG_0001.JPG", "800 x 600", {}};
};

}  // namespace stampora::bench

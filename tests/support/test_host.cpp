/*
 * Implements the in-memory picture source and the render host used by layer tests. Loads copy
 * entries out of the public maps by path. The anchor hooks run the test's optional callbacks.
 * Canvases are real Qt canvases over the given surface. Small pixel helpers build and count test
 * pictures.
 */
#include "tests/support/test_host.h"

#include "platform/canvas/qt_canvas.h"

namespace stampora::test {

namespace {

// Returns a copy of the value stored under path, or nullopt when the path was never put in the
// map.
template <class Map>
auto Find(const Map& map, const std::string& path) -> std::optional<typename Map::mapped_type> {
  const auto it = map.find(path);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::optional<WatermarkPicture> MemoryPictureSource::LoadWatermark(const std::string& path) {
  return Find(Watermarks, path);
}

std::optional<Surface> MemoryPictureSource::LoadTexture(const std::string& path) { return Find(Textures, path); }

std::optional<PatternPicture> MemoryPictureSource::LoadPattern(const std::string& path) {
  // Counts every request, found or not, so a test can see how often patterns were loaded.
  ++PatternLoads;
  return Find(Patterns, path);
}

std::unique_ptr<Canvas> TestHost::OpenCanvas(Surface& surface) { return OpenQtCanvas(surface); }

void TestHost::ApplyTextAnchor(TLayer& /*drawn*/) {
  if (OnTextAnchor) OnTextAnchor();
}

void TestHost::ApplyImageAnchor(TLayer& /*drawn*/) {
  if (OnImageAnchor) OnImageAnchor();
}

Surface Filled(int width, int height, Colour colour) {
  Surface surface(width, height);
  surface.Fill(colour);
  return surface;
}

int CountNot(const Surface& picture, Colour colour) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) count += picture.PixelAt(x, y) != colour;
  }
  return count;
}

Surface Coded(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    // The channels are x % 256, y % 256 and 1 + x/256 + 8*(y/256), so the last one is at least 1
    // and no pixel is black. For example, (300, 10) gives 44, 10, 2.
    for (int x = 0; x < width; ++x) surface.SetPixel(x, y, MakeColour(x % 256, y % 256, 1 + x / 256 + 8 * (y / 256)));
  }
  return surface;
}

}  // namespace stampora::test

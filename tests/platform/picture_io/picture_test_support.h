#pragma once
// Shared by the picture tests: test pictures, comparisons, and readers and
// writers other than Stampora's own, so that what one side writes is always
// checked by someone else; with the tests' scratch folder.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/gif_animation.h"
#include "platform/picture_io/picture.h"
#include "tests/support/scratch_folder.h"

namespace stampora::test {

// Smooth gradients with a few hard edges: something every codec must keep.
Surface TestPicture(int width, int height);

// A different colour in each quadrant, to tell turns and mirrors apart.
Surface Quadrants(int width, int height);


// The largest difference of one channel between two pictures of one size.
int MaxDifference(const Surface& a, const Surface& b);
// The mean absolute channel difference.
double MeanDifference(const Surface& a, const Surface& b);
// Peak signal-to-noise ratio over the three channels, in decibels (infinite
// for equal pictures).
double Psnr(const Surface& a, const Surface& b);

// Readers that are not Stampora's: Qt's own decoders (BMP, PNG, GIF, ICO,
// JPEG), ImageMagick called directly, libtiff, and small decoders written
// here for Targa and PCX. Each gives colour and, where the file has it, alpha.
Picture ReadWithQt(const std::string& path);
Picture ReadWithMagick(const std::vector<std::uint8_t>& bytes, const std::string& magick);
Picture ReadWithLibtiff(const std::string& path);
Picture DecodeTarga(const std::vector<std::uint8_t>& bytes);
Picture DecodePcx(const std::vector<std::uint8_t>& bytes);

struct TiffFacts {
  int BitsPerSample = 0;
  int SamplesPerPixel = 0;
  int Compression = 0;  // libtiff's COMPRESSION_ value
  int Photometric = 0;
  bool HasIccProfile = false;
};
TiffFacts TiffFactsOf(const std::string& path);

// Writers that are not Stampora's: a JPEG through ImageMagick, and a GIF
// encoded here byte by byte (LZW kept at 9-bit codes).
std::vector<std::uint8_t> JpegWithMagick(const Surface& picture, int quality, const std::vector<std::uint8_t>& icc = {});
std::vector<std::uint8_t> HandMadeGif(const GifAnimation& animation);

// The sRGB profile as Little CMS makes it.
std::vector<std::uint8_t> RgbIccProfile();

}  // namespace stampora::test

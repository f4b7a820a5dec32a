#pragma once
// JPEG files of every kind the kept-block path meets, made through libjpeg
// directly, and their DCT coefficients read back through its coefficient
// interface, so that what Stampora keeps is checked by someone else.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/surface.h"

namespace stampora::test {

struct JpegMaking {
  int LumaH = 2, LumaV = 2;  // luma sampling over chroma's 1 × 1: 2 × 2 is 4:2:0
  bool Grey = false;
  bool Cmyk = false;
  bool Progressive = false;
  bool Arithmetic = false;
  int RestartInterval = 0;  // in MCUs
  int Quality = 90;
  std::vector<std::uint8_t> Exif;  // an APP1 payload
  std::vector<std::uint8_t> Icc;
};

std::vector<std::uint8_t> MakeJpeg(const Surface& picture, const JpegMaking& making);

struct JpegComponent {
  int H = 1, V = 1;
  int WidthInBlocks = 0, HeightInBlocks = 0;
  std::array<std::uint16_t, 64> Quantiser{};
  std::vector<std::array<std::int16_t, 64>> Blocks;  // row by row

  const std::array<std::int16_t, 64>& Block(int column, int row) const {
    return Blocks[static_cast<std::size_t>(row) * WidthInBlocks + column];
  }
};

struct JpegCoefficients {
  int ColourSpace = 0;  // libjpeg's J_COLOR_SPACE
  bool Progressive = false;
  bool Arithmetic = false;
  int RestartInterval = 0;
  int MaxH = 1, MaxV = 1;
  std::vector<JpegComponent> Components;

  int McuWidth() const { return MaxH * 8; }
  int McuHeight() const { return MaxV * 8; }
};

JpegCoefficients ReadCoefficients(const std::vector<std::uint8_t>& jpeg);

// The colour space libjpeg names JCS_YCbCr, for comparisons.
int YCbCrColourSpace();

// An APP1 payload with an EXIF block holding only the orientation.
std::vector<std::uint8_t> ExifWithOrientation(int orientation);

// The JPEG with its frame header claiming samples of `bits` bits.
std::vector<std::uint8_t> WithPrecision(std::vector<std::uint8_t> jpeg, int bits);

}  // namespace stampora::test

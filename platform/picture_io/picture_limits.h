#pragma once
// The limits every reader works within, so that a damaged or hostile file
// ends in an error quickly instead of stalling the program or eating memory.
// The ImageMagick values are ceilings we ask for; the system's own
// ImageMagick policy (/etc/ImageMagick-6/policy.xml) can only lower them.

#include <cstddef>
#include <cstdint>

#include "engine/surface.h"

namespace stampora::picture_limits {

// A picture may hold as many pixels as a surface can (128 Mi pixels).
inline constexpr long long MaxPixels = Surface::MaxPixels;
// The widest and tallest picture any format we read can describe.
inline constexpr int MaxSide = 65500;
// Files are read whole for ImageMagick; larger ones are refused unread.
inline constexpr std::uint64_t MaxFileBytes = 1ULL << 30;

// A progressive JPEG from a camera or editor has about ten scans; thousands
// of tiny scans are the known way to make a JPEG decoder run for minutes.
inline constexpr int MaxJpegScans = 256;
// libjpeg's own working memory (the coefficient buffer of a progressive JPEG
// of the largest allowed size fits).
inline constexpr long MaxJpegMemoryBytes = 1L << 30;

// LibRaw's memory for the sensor data of a camera RAW file.
inline constexpr unsigned MaxRawMemoryMegabytes = 1024;

// Frames of an animation (GIF) or pages of a multi-page file.
inline constexpr int MaxFrames = 5000;

// ImageMagick's pixel cache: heap memory first, then memory-mapped and plain
// temporary files; beyond the sum of these a read fails.
inline constexpr std::uint64_t MagickMemoryBytes = 1ULL << 30;
inline constexpr std::uint64_t MagickMapBytes = 1ULL << 30;
inline constexpr std::uint64_t MagickDiskBytes = 4ULL << 30;

// Throws PictureError naming the size when a width × height picture is wider,
// taller or larger than the limits above.
void RequireWithinLimits(std::size_t width, std::size_t height);

}  // namespace stampora::picture_limits

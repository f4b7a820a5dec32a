#pragma once
// Turning and mirroring JPEG files without a generation of loss, through
// libjpeg-turbo. A photo turned in place keeps its quantisation tables, its
// chroma sampling, its progressive or baseline coding and every marker (EXIF,
// ICC profile, comments, XMP...). Errors are PictureError with the reason.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/picture_io/picture_transform.h"

namespace stampora {

// The JPEG's picture as it is shown, upright by its EXIF orientation, then
// turned or mirrored by `transform`, as a JPEG again.
//
// JPEG codes a picture in blocks (MCUs) of 8 or 16 pixels a side, by its
// chroma sampling. When every side that comes to the top or the left is a
// whole number of MCUs, the blocks and their DCT coefficients are only moved:
// nothing is lost, and four quarter turns give the file's pixels back. A
// partial MCU can only sit at the right or the bottom, so otherwise the block
// grid of the result cannot line up with the source's: the picture is then
// coded again from its decoded planes (each plane turned at its own
// resolution, so no colour conversion and no chroma resampling), with the
// source's quantisation tables and sampling, and every pixel is kept; only
// the rounding of the new block grid is lost. Trimming the partial blocks
// instead, as jpegtran -trim does, would cut up to 15 rows or columns off the
// user's photo. Under a quarter turn the sampling factors and the tables are
// transposed with the picture, as the lossless turn does.
//
// When the file has an EXIF segment, `exifSegment` (an APP1 payload starting
// "Exif\0\0") takes its place.
std::vector<std::uint8_t> TransformJpeg(std::span<const std::uint8_t> jpeg, PixelTransform transform,
                                        const std::vector<std::uint8_t>& exifSegment);

// The JPEG turned upright by its EXIF orientation when that only moves its
// blocks, every marker copied as it is (the EXIF still names the old
// orientation); nothing when a partial MCU would come to the top or the left.
std::optional<std::vector<std::uint8_t>> MoveBlocksUpright(std::span<const std::uint8_t> jpeg);

}  // namespace stampora

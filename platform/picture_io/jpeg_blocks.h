#pragma once
// JpegBlocks: a JPEG photo held as its DCT coefficients, through libjpeg's
// coefficient interface. An output written from it keeps every block exactly
// as the photo had it (tables, sampling, colour space and all); only the
// areas given to EncodeArea are decoded pixels drawn on and transformed and
// quantised again, with the photo's own tables. Errors are PictureError with
// the reason only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/basic_types.h"
#include "engine/surface.h"

namespace stampora {

// libjpeg allocates the coefficients of every photo afresh, about twice the
// memory of its pixels, and fresh memory from the system costs a page fault
// every 4 KiB: more than reading the coefficients takes. Keeps the memory a
// photo frees in the process for the next one, on huge pages. Process-wide:
// call once, before the threads of a run start.
void KeepMemoryForJpegBlocks();

class JpegBlocks {
 public:
  // Reads the header of the JPEG file held in bytes. Throws PictureError
  // saying why when the photo's blocks cannot be kept: it is no JPEG, is
  // damaged, holds CMYK or samples of more than 8 bits.
  explicit JpegBlocks(std::vector<std::uint8_t> bytes);
  ~JpegBlocks();
  JpegBlocks(const JpegBlocks&) = delete;
  JpegBlocks& operator=(const JpegBlocks&) = delete;

  int Width() const;
  int Height() const;
  // The size of one MCU in pixels: the smallest part that can be re-encoded
  // on its own. Areas are whole MCUs, or reach the picture's edge.
  int McuWidth() const;
  int McuHeight() const;
  // The EXIF orientation the file asks for, 1 when none or once turned upright.
  int Orientation() const;

  // Turns the photo upright by its EXIF orientation, before ReadBlocks, by
  // moving its blocks: nothing is coded again. Returns false and changes
  // nothing where that cannot be done (a partial MCU would come to the top or
  // the left). Restart markers and arithmetic coding are not kept then.
  bool TurnUpright();

  // Reads every block's coefficients (entropy decoding only). Throws
  // PictureError when the data is damaged or cut short.
  void ReadBlocks();

  // Decodes the blocks of the area into the same place of picture (of the
  // photo's size), pixel for pixel as decoding the whole photo gives them.
  void DecodeArea(const PixelArea& area, Surface& picture) const;

  // Replaces the blocks of the area by the pixels of picture (of the photo's
  // size) there.
  void EncodeArea(const PixelArea& area, const Surface& picture);

  // The picture the blocks now hold, small: an eighth of its size in each
  // direction from their DC coefficients, the whole of it when that is no
  // larger than minimumWidth pixels across.
  Surface SmallPicture(int minimumWidth) const;

  // The JPEG file of the blocks as they are now: the photo's coefficients,
  // quantisation tables, sampling, colour space, ICC profile, restart
  // interval and entropy coding, progressive when the photo was. An EXIF
  // payload, when given, is written first and takes the JFIF header's place.
  std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& exifSegment) const;

 private:
  struct Codec;
  std::unique_ptr<Codec> codec_;
};

}  // namespace stampora

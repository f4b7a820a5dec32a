/*
 * Writes Qt pictures through the program's own encoders. Split turns a QImage into a three-byte
 * colour surface and a separate alpha plane. The alpha variants hand both to MagickEncode and
 * write the bytes with WriteFileAtomically. The Targa variant first fills the colour under fully
 * clear pixels. The PNG and JPEG variants pass only the colour surface to WritePicture, so any
 * alpha is dropped.
 */
#include "resources/art_files.h"

#include <vector>

#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_writer.h"

namespace stampora::art {

namespace {

// Colour holds three bytes per pixel in B, G, R order. Alpha holds one byte per pixel, row after
// row, so pixel (x, y) is at y × width + x.
struct SplitPicture {
  Surface Colour;
  std::vector<std::uint8_t> Alpha;
};

SplitPicture Split(const QImage& art) {
  // Straight ARGB32 undoes premultiplication, so the colour bytes keep full strength even where
  // alpha is low, as the separate alpha plane needs.
  const QImage straight = art.convertToFormat(QImage::Format_ARGB32);
  SplitPicture split{Surface(straight.width(), straight.height()), {}};
  split.Alpha.reserve(static_cast<std::size_t>(straight.width()) * straight.height());
  for (int y = 0; y < straight.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    std::uint8_t* out = split.Colour.Row(y);
    for (int x = 0; x < straight.width(); ++x) {
      out[3 * x] = static_cast<std::uint8_t>(qBlue(in[x]));
      out[3 * x + 1] = static_cast<std::uint8_t>(qGreen(in[x]));
      out[3 * x + 2] = static_cast<std::uint8_t>(qRed(in[x]));
      // Pushed in the same row-major order as the loops run, which gives the y × width + x layout
      // that SpreadColourUnderClear indexes.
      split.Alpha.push_back(static_cast<std::uint8_t>(qAlpha(in[x])));
    }
  }
  return split;
}

// The frame layer stretches a pattern's colours and its alpha separately, so
// the colour under clear pixels shows at every soft edge. Each clear pixel
// takes the colour of the nearest covered one in its row (rows with none take
// the nearest such row's), which also keeps the clear middle in long runs.
void SpreadColourUnderClear(SplitPicture& picture) {
  const int w = picture.Colour.Width(), h = picture.Colour.Height();
  std::vector<bool> rowFilled(h, false);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* alpha = picture.Alpha.data() + static_cast<std::size_t>(y) * w;
    std::uint8_t* row = picture.Colour.Row(y);
    std::vector<int> nearest(w, -1);
    // Forward pass: nearest[x] becomes the last covered column at or before x, or -1 if there is
    // none yet.
    for (int x = 0, last = -1; x < w; ++x) {
      if (alpha[x] != 0) last = x;
      nearest[x] = last;
    }
    for (int x = w - 1, next = -1; x >= 0; --x) {
      if (alpha[x] != 0) next = x;
      // Backward pass: the next covered column replaces it only when strictly closer, so ties go
      // left. With covered columns 2 and 6, column 4 takes 2, and column 5 takes 6.
      if (next >= 0 && (nearest[x] < 0 || next - x < x - nearest[x])) nearest[x] = next;
    }
    // After both passes nearest[0] is negative only when the row has no covered pixel at all, so
    // such a row is left for the second loop.
    if (nearest[0] < 0) continue;
    rowFilled[y] = true;
    for (int x = 0; x < w; ++x) {
      // Only clear pixels are overwritten and every source column is covered, so the copying order
      // cannot feed a copied colour onward.
      if (alpha[x] == 0) std::copy_n(row + 3 * nearest[x], 3, row + 3 * x);
    }
  }
  for (int y = 0; y < h; ++y) {
    if (rowFilled[y]) continue;
    for (int d = 1; d < h; ++d) {
      // It looks at distance d above first, then below, so an equal distance prefers the row
      // above. Only rows filled in the first loop serve as sources. If no row has coverage,
      // nothing is copied.
      const int from = y - d >= 0 && rowFilled[y - d] ? y - d : y + d < h && rowFilled[y + d] ? y + d : -1;
      if (from < 0) continue;
      std::copy_n(picture.Colour.Row(from), 3 * w, picture.Colour.Row(y));
      break;
    }
  }
}

void WriteWithAlpha(const std::string& path, const SplitPicture& picture, PictureFormat format,
                    MagickCompression compression) {
  MagickEncoding encoding;
  encoding.Format = format;
  encoding.Compression = compression;
  WriteFileAtomically(path, MagickEncode(picture.Colour, picture.Alpha, encoding));
}

}  // namespace

void WritePngWithAlpha(const std::string& path, const QImage& art) {
  WriteWithAlpha(path, Split(art), PictureFormat::Png, MagickCompression::None);
}

void WriteTargaWithAlpha(const std::string& path, const QImage& art) {
  SplitPicture split = Split(art);
  // Only the Targa path spreads colour; the PNG writer keeps the colour exactly as Split read it.
  SpreadColourUnderClear(split);
  WriteWithAlpha(path, split, PictureFormat::Tga, MagickCompression::RunLength);
}

void WritePng(const std::string& path, const QImage& art) {
  WriteOptions options;
  options.Format = OutputFormat::Png;
  // Only the colour surface is written, so clear pixels appear with whatever colour lies under
  // them.
  WritePicture(path, Split(art).Colour, options);
}

void WriteJpeg(const std::string& path, const QImage& art) {
  WriteOptions options;
  options.Format = OutputFormat::Jpeg;
  // Quality 90 rather than the WriteOptions default of 80.
  options.JpegQuality = 90;
  WritePicture(path, Split(art).Colour, options);
}

}  // namespace stampora::art

/*
 * Holds the gallery's file and geometry rules as free functions. They decide which files of a
 * category folder count as pictures, where a cell's thumbnail is placed, which cell an x position
 * hits, and which numbered name a copied picture gets. Nothing here keeps state.
 */
#include "dialogs/gallery_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/fit_rectangle.h"
#include "platform/paths/path_parts.h"

namespace fs = std::filesystem;

namespace stampora {

const char* const PictureFilterText =
    "All Pictures "
    "(*.tif;*.gif;*.jpg;*.pcx;*.bmp;*.ico;*.cur;*.png;*.dcm;*.wmf;*.emf;*.tga;*.pxm;*.wbmp;*.jp2;*.j2k;*.dcx;*.crw;*."
    "psd;*.iev)|*.tif;*.gif;*.jpg;*.pcx;*.bmp;*.ico;*.cur;*.png;*.dcm;*.wmf;*.emf;*.tga;*.pxm;*.wbmp;*.jp2;*.j2k;*."
    "dcx;*.crw;*.psd;*.iev|Portable Network Graphics (*.png)|*.png|CompuServe Bitmap (*.gif)|*.gif|JPEG Bitmap "
    "(*.jpg;*.jpeg;*.jpe;*.jif)|*.jpg;*.jpeg;*.jpe;*.jif|PaintBrush (*.pcx)|*.pcx|Windows Bitmap "
    "(*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|Windows Icon (*.ico)|*.ico|Windows Cursor (*.cur)|*.cur|TIFF Bitmap "
    "(*.tif;*.tiff;*.fax;*.g3n;*.g3f;*.xif)|*.tif;*.tiff;*.fax;*.g3n;*.g3f;*.xif|DICOM Bitmap "
    "(*.dcm;*.dic;*.dicom)|*.dcm;*.dic;*.dicom|Windows Metafile (*.wmf)|*.wmf|Enhanced Windows Metafile "
    "(*.emf)|*.emf|Targa Bitmap (*.tga;*.targa;*.vda;*.icb;*.vst;*.pix)|*.tga;*.targa;*.vda;*.icb;*.vst;*.pix|"
    "Portable Pixmap, GrayMap, BitMap (*.pxm;*.ppm;*.pgm;*.pbm)|*.pxm;*.ppm;*.pgm;*.pbm|Wireless Bitmap "
    "(*.wbmp)|*.wbmp|JPEG2000 (*.jp2)|*.jp2|JPEG2000 Code Stream (*.j2k;*.jpc;*.j2c)|*.j2k;*.jpc;*.j2c|Multipage "
    "PCX (*.dcx)|*.dcx|Camera RAW "
    "(*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2)|*.crw;*.cr2;*.nef;*.raw;*.pef;*."
    "raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2|Photoshop PSD (*.psd)|*.psd|Vectorial objects (*.iev)|*.iev";

// A name without an extension would match any ";" of the filter.
bool IsAcceptedPicture(const std::string& path) {
  const std::string extension = LowerExtension(path);
  // The extension must be at least two characters long, and is then searched for with its ";" in
  // the filter text, for example ".png;".
  return extension.size() > 1 && std::string_view(PictureFilterText).find(extension + ";") != std::string_view::npos;
}

std::vector<std::string> ListGalleryPictures(const std::string& folder) {
  std::vector<std::string> pictures;
  std::error_code error;
  // Listing stops at the first iteration error and keeps what was found so far; an entry whose
  // kind cannot be read counts as not regular.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code kindError;
    if (entry->is_regular_file(kindError) && IsAcceptedPicture(entry->path().string()))
      pictures.push_back(entry->path().string());
  }
  // Full paths sort by byte, so "10.png" comes before "2.png".
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

PixelArea GalleryThumbnailPlace(int index, int width, int height) {
  PixelArea place = FitRectangle(width, height, GalleryThumbnailSide, GalleryThumbnailSide);
  // Cell 2, for instance, shifts the fitted box right by 9 + 146 = 155 and down by 4.
  const int left = 9 + GalleryCellWidth * index, top = 4;
  return {place.Left + left, place.Top + top, place.Right + left, place.Bottom + top};
}

std::optional<int> GalleryCellAt(int x, int count) {
  // Division truncates towards zero, so x 10 gives cell 0 and x 93 gives cell 1. An x of -53 or
  // less gives a negative cell, which the max turns into 0.
  const int cell = (x - 20) / GalleryCellWidth;
  if (cell >= count || count <= 0) return std::nullopt;
  return std::max(cell, 0);
}

std::string NextUserPicturePath(const std::string& folder, int listedCount, const std::string& picture) {
  const std::string extension = fs::path(picture).extension().string();
  for (int number = listedCount + 1;; ++number) {
    const std::string digits = std::to_string(number);
    // A listed count of 3 with ".png" tries "04.png", then "05.png" and so on while each is taken.
    // From 10 on no zero is added, and a picture without an extension gets a bare number.
    const std::string target = folder + (digits.size() == 1 ? "0" : "") + digits + extension;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(target, error))) return target;
  }
}

}  // namespace stampora

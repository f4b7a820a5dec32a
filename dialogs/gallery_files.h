#pragma once
// The gallery's rules without its window: the category folders, which files
// it shows, where a thumbnail goes on the strip, which cell a click means and
// the name a picture the user adds is copied under.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/basic_types.h"

namespace stampora {

struct GalleryCategory {
  const char* Button;
  const char* Folder;  // under the program folder's "Example/"
};

inline constexpr std::array<GalleryCategory, 10> GalleryCategories{{
    {"VekButton1", "Protection"},
    {"VekButton2", "Business"},
    {"VekButton3", "Love"},
    {"VekButton4", "Festival"},
    {"VekButton5", "Icon"},
    {"VekButton6", "Feature"},
    {"VekButton7", "Digital"},
    {"VekButton8", "Cute"},
    {"VekButton9", "Life"},
    {"VekButton10", "User"},
}};
inline constexpr int UserCategory = 9;

// The filter of the gallery's open dialog; a file is a picture when its
// extension, in lower case and followed by ";", occurs in it.
extern const char* const PictureFilterText;
bool IsAcceptedPicture(const std::string& path);

// The pictures of a folder: regular files only (a pipe or a device would
// hang the reader), with an accepted extension, in name order. A folder that
// is missing or cannot be read has none.
std::vector<std::string> ListGalleryPictures(const std::string& folder);

inline constexpr int GalleryCellWidth = 73;
inline constexpr int GalleryThumbnailSide = 66;
// Blank strip after the last cell.
inline constexpr int GalleryStripTail = 18;

// Where the thumbnail of a width × height picture goes in cell `index` of the
// strip: fitted into the 66 × 66 box at (9 + 73 × index, 4).
PixelArea GalleryThumbnailPlace(int index, int width, int height);

// The cell a press at x on the strip selects: (x − 20) div 73, truncated
// towards zero; none past the last of `count` cells.
std::optional<int> GalleryCellAt(int x, int count);

// The path a picture of the user's is copied to in `folder` (ending in "/"):
// the number of listed pictures + 1 in two digits at least, counted up past
// every name already taken, with the picture's own extension.
std::string NextUserPicturePath(const std::string& folder, int listedCount, const std::string& picture);

}  // namespace stampora

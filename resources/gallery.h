#pragma once
// The gallery's shipped categories ("Example/<folder>/") and the pictures
// drawn for each; the "User" category is the user's own and ships empty.

#include <vector>

#include "resources/art_kit.h"

namespace stampora::art {

struct GalleryCategory {
  const char* Folder;
  std::vector<Drawing> Pictures;
};

// The nine categories in the order of the gallery's buttons.
std::vector<GalleryCategory> GalleryCategories();

std::vector<Drawing> ProtectionPictures();
std::vector<Drawing> BusinessPictures();
std::vector<Drawing> LovePictures();
std::vector<Drawing> FestivalPictures();
std::vector<Drawing> IconPictures();
std::vector<Drawing> FeaturePictures();
std::vector<Drawing> DigitalPictures();
std::vector<Drawing> CutePictures();
std::vector<Drawing> LifePictures();

}  // namespace stampora::art

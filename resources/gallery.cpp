/*
 * Lists the nine shipped categories, each folder name with the picture list that its own file
 * builds.
 */
#include "resources/gallery.h"

namespace stampora::art {

// Every call builds all nine lists afresh, in the order written here.
std::vector<GalleryCategory> GalleryCategories() {
  return {{"Protection", ProtectionPictures()}, {"Business", BusinessPictures()}, {"Love", LovePictures()},
          {"Festival", FestivalPictures()},     {"Icon", IconPictures()},         {"Feature", FeaturePictures()},
          {"Digital", DigitalPictures()},       {"Cute", CutePictures()},         {"Life", LifePictures()}};
}

}  // namespace stampora::art

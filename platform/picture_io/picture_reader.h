#pragma once
// Reading pictures of every format Stampora knows. The format is told by the
// file's first bytes, then by its extension; JPEG goes through libjpeg-turbo,
// PNG through libpng, everything else through ImageMagick. Pictures come
// upright by their EXIF orientation. Errors are PictureError naming the file
// and the reason.

#include <string>

#include "platform/picture_io/gif_animation.h"
#include "platform/picture_io/picture.h"

namespace stampora {

// The format of a file by its first bytes and extension.
PictureFormat IdentifyPictureFile(const std::string& path);

// The picture with its alpha, as stored but upright.
Picture ReadPicture(const std::string& path);

// A photo to edit or stamp: like ReadPicture, with any transparency drawn
// over black and the alpha plane dropped; BitsPerPixel stays the file's.
Picture ReadPhoto(const std::string& path);

// Size (as shown, upright) and depth without decoding the pixels.
PictureHeader ReadPictureHeader(const std::string& path);

// A picture decoded no larger than needed to cover the size it takes when
// fitted into box width × box height: JPEGs are decoded at 1/8 to 8/8 of
// their size by DCT scaling, other formats in full. FullWidth and FullHeight
// are the picture's own size, upright.
struct Thumbnail {
  stampora::Picture Picture;
  int FullWidth = 0;
  int FullHeight = 0;
};
Thumbnail ReadThumbnail(const std::string& path, int boxWidth, int boxHeight);

// Every frame of a GIF file.
GifAnimation ReadGifAnimation(const std::string& path);

}  // namespace stampora

#pragma once
// Writing turned or mirrored photos back over their own files. Every write
// goes to a temporary file renamed over the photo once complete, so a failed
// write leaves the photo as it was. Errors are PictureError naming the file.

#include <string>

#include "platform/picture_io/picture.h"
#include "platform/picture_io/picture_transform.h"

namespace stampora {

// Writes the photo, read from path and since turned or mirrored, back over
// its file in the format the extension names, with the depth, JPEG quality
// and colour profile it was read with. Its transparency stays where the
// format holds one (PNG, TIFF, Targa, icons); a JPEG keeps its EXIF, with
// orientation 1 since the pixels are upright now.
void WritePhotoBack(const std::string& path, const Picture& photo);

// Turns or mirrors every frame of the GIF file in place, keeping the frames'
// palettes, delays, disposal and transparency and the loop count exactly.
void TurnGifFile(const std::string& path, TurnCommand command);

}  // namespace stampora

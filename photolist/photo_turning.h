#pragma once
// Writing turned or mirrored photos back over their own files. Every write
// goes to a temporary file renamed over the photo once complete, so a failed
// write leaves the photo as it was. Errors are PictureError naming the file.

#include <string>

#include "platform/picture_io/picture.h"
#include "platform/picture_io/picture_transform.h"

namespace stampora {

// Turns or mirrors the photo at path, shown as read (upright), and writes it
// back over its file in the format its extension names; returns the turned
// picture. A JPEG is turned on its coefficients (platform/picture_io/
// jpeg_transform.h), its markers kept and its EXIF given orientation 1 and a
// fresh thumbnail. Other formats keep the depth, JPEG quality and colour
// profile they were read with, and their transparency where the format holds
// one (PNG, TIFF, Targa, icons and cursors, PSD, JPEG 2000); a cursor keeps
// its hot spot on the same pixel.
Picture TurnPhotoFile(const std::string& path, const Picture& shown, TurnCommand command);

// Turns or mirrors every frame of the GIF file in place, keeping the frames'
// palettes, delays, disposal and transparency and the loop count exactly.
// Deliberately so: composing the frames again and reducing them with the
// settings dialog's colour choice, looping for ever, would lose colours and
// the file's own loop count on every turn.
void TurnGifFile(const std::string& path, TurnCommand command);

}  // namespace stampora

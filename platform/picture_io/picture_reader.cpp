/*
 * Reads pictures, their headers, thumbnails and GIF animations from paths. Each public function
 * first identifies the format from the file's head and extension, then sends it to a decoder: JPEG
 * by path through the JPEG codec, camera RAW and PNG from the whole file in memory, everything
 * else through ImageMagick. Work runs inside Reading, which turns PictureError, SurfaceTooLarge
 * and bad_alloc into one PictureError that names the file. Decoded pixels are turned upright
 * before they are returned.
 */
#include "platform/picture_io/picture_reader.h"

#include <new>

#include "platform/paths/path_parts.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_transform.h"
#include "platform/picture_io/png_reader.h"
#include "platform/picture_io/raw_codec.h"

namespace stampora {

namespace {

// Runs a read, naming the file in any error it raises.
template <class Reader>
auto Reading(const std::string& path, Reader&& read) -> decltype(read()) {
  // Only these three exception types are translated; any other passes through unchanged.
  try {
    return read();
  } catch (const PictureError& error) {
    // Inner errors carry only the reason, so the wrapper is where the file name is added once.
    throw PictureError::Reading(path, error.what());
  } catch (const SurfaceTooLarge&) {
    throw PictureError::Reading(path, "the picture is larger than Stampora can hold.");
  } catch (const std::bad_alloc&) {
    throw PictureError::Reading(path, "there is not enough memory to hold the picture.");
  }
}

PictureFormat Identify(const std::string& path) {
  // Only SniffLength bytes are read here, enough for the DICOM signature at offset 128.
  const auto format = SniffFormat(ReadFileHead(path, SniffLength), LowerExtension(path));
  // The message has no file name because every caller runs this inside Reading.
  if (!format) throw PictureError("it is not a picture in a format Stampora reads.");
  return *format;
}

Picture Decode(const std::string& path, PictureFormat format) {
  switch (format) {
    // JPEG is decoded straight from the path; the other branches read the whole file into memory
    // first.
    case PictureFormat::Jpeg: return DecodeJpegFile(path);
    case PictureFormat::CameraRaw: return DecodeRaw(ReadFileBytes(path));
    case PictureFormat::Png: return DecodePng(ReadFileBytes(path));
    default: return MagickDecode(ReadFileBytes(path), format);
  }
}

PictureHeader Header(const std::string& path, PictureFormat format) {
  switch (format) {
    case PictureFormat::Jpeg: return ReadJpegHeader(path);
    case PictureFormat::CameraRaw: return RawHeader(ReadFileBytes(path));
    case PictureFormat::Png: return ReadPngHeader(ReadFileBytes(path));
    // MagickPing gives size and depth without decoding the pixels.
    default: return MagickPing(ReadFileBytes(path), format);
  }
}

}  // namespace

PictureFormat IdentifyPictureFile(const std::string& path) {
  return Reading(path, [&] { return Identify(path); });
}

Picture ReadPicture(const std::string& path) {
  return Reading(path, [&] {
    Picture picture = Decode(path, Identify(path));
    ApplyOrientation(picture);
    return picture;
  });
}

Picture ReadPhoto(const std::string& path) {
  // ReadPicture has already named the file in any error it raised.
  Picture photo = ReadPicture(path);
  if (photo.HasAlpha()) {
    // Transparent pixels are drawn over black before the alpha plane is cleared, so HasAlpha is
    // false afterwards.
    photo.Colour = FlattenOnto(photo, Black);
    photo.Alpha.clear();
  }
  return photo;
}

PictureHeader ReadPictureHeader(const std::string& path) {
  return Reading(path, [&] {
    return Oriented(Header(path, Identify(path)));
  });
}

Thumbnail ReadThumbnail(const std::string& path, int boxWidth, int boxHeight) {
  return Reading(path, [&] {
    const PictureFormat format = Identify(path);
    // Camera RAW is sized from its header, because its picture is developed at half size.
    if (format == PictureFormat::CameraRaw) {
      // Developed at half size: a thumbnail needs no more, and it takes a quarter of the time.
      const std::vector<std::uint8_t> file = ReadFileBytes(path);
      const PictureHeader full = RawHeader(file);
      return Thumbnail{DecodeRaw(file, true), full.Width, full.Height};
    }
    // Other formats other than JPEG are decoded at full size, so their full size is the decoded
    // size.
    if (format != PictureFormat::Jpeg) {
      Picture picture = Decode(path, format);
      ApplyOrientation(picture);
      const int width = picture.Width(), height = picture.Height();
      return Thumbnail{std::move(picture), width, height};
    }
    // The header is turned upright first, so the full size and the scale chosen by EighthsToCover
    // use the upright width and height.
    const PictureHeader full = Oriented(ReadJpegHeader(path));
    Picture picture = DecodeJpegFile(path, EighthsToCover(full.Width, full.Height, boxWidth, boxHeight));
    ApplyOrientation(picture);
    return Thumbnail{std::move(picture), full.Width, full.Height};
  });
}

GifAnimation ReadGifAnimation(const std::string& path) {
  return Reading(path, [&] {
    // The check uses Identify, so a GIF saved under another extension is still accepted by its
    // signature.
    if (Identify(path) != PictureFormat::Gif) throw PictureError("it is not a GIF file.");
    return MagickDecodeGif(ReadFileBytes(path));
  });
}

}  // namespace stampora

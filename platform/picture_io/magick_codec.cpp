#include "platform/picture_io/magick_codec.h"

#include <Magick++.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_limits.h"

namespace stampora {

namespace {

// Rules are applied in order, the later winning: first refuse everything,
// then allow the coders of the formats we read (and of those we write).
// Modules are loaded by the name a format is asked for (ICO, not its module
// ICON), so the module rules name both. JPEG 2000, PSD, PNM and WBMP are
// written only when a photo of that kind is turned in place; cursors are
// written through the ICO coder.
constexpr const char* SecurityPolicy = R"(<policymap>
  <policy domain="delegate" rights="none" pattern="*"/>
  <policy domain="filter" rights="none" pattern="*"/>
  <policy domain="path" rights="none" pattern="@*"/>
  <policy domain="coder" rights="none" pattern="*"/>
  <policy domain="coder" rights="read|write"
          pattern="{BMP,BMP3,GIF,TGA,TIFF,PCX,PNG,PNG8,PNG24,PNG32,ICO,JPEG,JP2,PSD,PNM,WBMP}"/>
  <policy domain="coder" rights="read" pattern="{CUR,DCX,J2K,DCM,FAX}"/>
  <policy domain="module" rights="none" pattern="*"/>
  <policy domain="module" rights="read|write"
          pattern="{BMP,BMP3,GIF,TGA,TIFF,PCX,PNG,PNG8,PNG24,PNG32,ICO,ICON,JPEG,CUR,DCX,PSD,JP2,J2K,WBMP,PNM,DCM,FAX}"/>
</policymap>)";

bool Initialise() {
  Magick::InitializeMagick(nullptr);
  MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
  const bool policySet = MagickCore::SetMagickSecurityPolicy(SecurityPolicy, exception) == MagickCore::MagickTrue;
  MagickCore::DestroyExceptionInfo(exception);
  using namespace picture_limits;
  MagickCore::SetMagickResourceLimit(MagickCore::WidthResource, MaxSide);
  MagickCore::SetMagickResourceLimit(MagickCore::HeightResource, MaxSide);
  MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, MaxPixels);
  MagickCore::SetMagickResourceLimit(MagickCore::ListLengthResource, MaxFrames);
  MagickCore::SetMagickResourceLimit(MagickCore::MemoryResource, MagickMemoryBytes);
  MagickCore::SetMagickResourceLimit(MagickCore::MapResource, MagickMapBytes);
  MagickCore::SetMagickResourceLimit(MagickCore::DiskResource, MagickDiskBytes);
  return policySet;
}

void RequireMagick() {
  static const bool ready = Initialise();
  if (!ready) throw PictureError("ImageMagick's security policy could not be set, so Stampora does not let it run.");
}

// ImageMagick's message without its " @ error/file.c/Function/line" tail.
std::string ReasonOf(const Magick::Exception& error) {
  std::string text = error.what();
  if (const auto at = text.find(" @ "); at != std::string::npos) text.resize(at);
  if (const auto colon = text.find(": "); colon != std::string::npos) text.erase(0, colon + 2);
  return text;
}

[[noreturn]] void ThrowReading(const Magick::Exception& error, PictureFormat format) {
  const std::string name(FormatName(format));
  if (dynamic_cast<const Magick::ErrorResourceLimit*>(&error) || dynamic_cast<const Magick::ErrorCache*>(&error))
    throw PictureError("the " + name + " picture is larger than Stampora reads (" + MagickLimitsText() + "; " +
                       ReasonOf(error) + ").");
  if (dynamic_cast<const Magick::ErrorPolicy*>(&error))
    throw PictureError("reading " + name + " pictures is not allowed (" + ReasonOf(error) + ").");
  throw PictureError("the file is damaged or not a valid " + name + " picture (" + ReasonOf(error) + ").");
}

[[noreturn]] void ThrowWriting(const Magick::Exception& error) {
  throw PictureError("the encoder failed (" + ReasonOf(error) + ").");
}

std::string MagickName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Tga: return "TGA";
    case PictureFormat::Tiff: return "TIFF";
    case PictureFormat::Pcx: return "PCX";
    case PictureFormat::Dcx: return "DCX";
    case PictureFormat::Ico: return "ICO";
    case PictureFormat::Cur: return "CUR";
    case PictureFormat::Psd: return "PSD";
    case PictureFormat::Jp2: return "JP2";
    case PictureFormat::Jpc: return "J2K";
    case PictureFormat::Wbmp: return "WBMP";
    case PictureFormat::Pnm: return "PNM";
    case PictureFormat::Dicom: return "DCM";
    case PictureFormat::Fax: return "FAX";
    case PictureFormat::CameraRaw: break;
  }
  throw PictureError("camera RAW pictures cannot be read; convert the file to JPEG or TIFF first.");
}

bool IsIcon(PictureFormat format) { return format == PictureFormat::Ico || format == PictureFormat::Cur; }

// Reads the images of a file forced to one coder (the bytes are never asked
// what they are), all of them or only the first. The file's name never
// reaches ImageMagick, so nothing in it is taken as an instruction. A warning
// matters only when it comes without a picture.
std::vector<Magick::Image> ReadImages(std::span<const std::uint8_t> bytes, PictureFormat format, bool all,
                                      bool ping) {
  RequireMagick();
  Magick::ReadOptions options;
  MagickCore::ImageInfo* info = options.imageInfo();
  MagickCore::CopyMagickString(info->magick, MagickName(format).c_str(), MaxTextExtent);
  // ImageMagick 6.9.11's PNM coder leaks its comment buffer when it stops
  // after a given number of scenes while pinging; PNM files hold one picture
  // anyway, so its header is read without that limit.
  if (!all && !(ping && format == PictureFormat::Pnm)) {
    info->scene = 0;
    info->number_scenes = 1;
  }
  info->ping = ping ? MagickCore::MagickTrue : MagickCore::MagickFalse;
  std::vector<Magick::Image> images;
  std::string warning = "it holds no picture";
  try {
    Magick::readImages(&images, Magick::Blob(bytes.data(), bytes.size()), options);
  } catch (const Magick::Warning& caught) {
    warning = ReasonOf(caught);
  } catch (const Magick::Exception& error) {
    ThrowReading(error, format);
  }
  if (images.empty() || images.front().columns() == 0 || images.front().rows() == 0)
    throw PictureError("the file is damaged or not a valid " + std::string(FormatName(format)) + " picture (" +
                       warning + ").");
  return images;
}

// The one image a picture is made of: the first, or an icon's largest.
Magick::Image& ChosenImage(std::vector<Magick::Image>& images, PictureFormat format) {
  if (!IsIcon(format)) return images.front();
  return *std::max_element(images.begin(), images.end(), [](const Magick::Image& a, const Magick::Image& b) {
    return a.columns() * a.rows() < b.columns() * b.rows();
  });
}

// The most pixels one byte of the file can stand for, for formats whose
// coder takes the whole picture's memory before it looks at the data: a file
// too short for the size its header claims is refused before that.
std::optional<long long> MaxPixelsPerByte(PictureFormat format) {
  switch (format) {
    case PictureFormat::Wbmp: return 8;   // one bit per pixel, uncompressed
    case PictureFormat::Psd: return 512;  // bitmap mode, run-length coded
    default: return std::nullopt;
  }
}

void CheckLength(const PictureHeader& header, std::size_t length) {
  const auto ratio = MaxPixelsPerByte(header.Format);
  const long long pixels = static_cast<long long>(header.Width) * header.Height;
  if (!ratio || pixels <= static_cast<long long>(length) * *ratio) return;
  throw PictureError("the file is cut short: its header promises " + std::to_string(header.Width) + " x " +
                     std::to_string(header.Height) + " pixels, more than its " + std::to_string(length) +
                     " bytes can hold.");
}

// The logical screen a GIF frame is placed on; other formats have none.
std::pair<std::size_t, std::size_t> ScreenOf(const Magick::Image& image, PictureFormat format) {
  const Magick::Geometry page = image.page();
  if (format != PictureFormat::Gif || page.width() == 0 || page.height() == 0) return {image.columns(), image.rows()};
  return {std::max<std::size_t>(page.width(), image.columns() + std::max<ssize_t>(0, page.xOff())),
          std::max<std::size_t>(page.height(), image.rows() + std::max<ssize_t>(0, page.yOff()))};
}

int BitsPerPixelOf(const Magick::Image& image) {
  const std::size_t colours = image.constImage()->colors;
  if (image.classType() == MagickCore::PseudoClass && colours > 0) return colours <= 2 ? 1 : colours <= 16 ? 4 : 8;
  if (image.matte()) return 32;
  if (image.colorSpace() == MagickCore::GRAYColorspace) return image.depth() == 1 ? 1 : 8;
  return 24;
}

int OrientationOf(const Magick::Image& image) {
  const int orientation = static_cast<int>(image.orientation());
  return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

std::vector<std::uint8_t> RgbProfileOf(const Magick::Image& image) {
  const Magick::Blob profile = image.iccColorProfile();
  const auto* data = static_cast<const std::uint8_t*>(profile.data());
  std::vector<std::uint8_t> bytes(data, data + profile.length());
  return IsRgbIccProfile(bytes) ? bytes : std::vector<std::uint8_t>{};
}

// Pixels as blue, green, red, alpha bytes, in sRGB whatever the file used.
std::vector<std::uint8_t> BgraOf(Magick::Image& image) {
  const MagickCore::ColorspaceType space = image.colorSpace();
  if (space != MagickCore::sRGBColorspace && space != MagickCore::RGBColorspace &&
      space != MagickCore::GRAYColorspace)
    image.colorSpace(MagickCore::sRGBColorspace);
  std::vector<std::uint8_t> bgra(image.columns() * image.rows() * 4);
  image.write(0, 0, image.columns(), image.rows(), "BGRA", MagickCore::CharPixel, bgra.data());
  return bgra;
}

// Copies the image into a screen-sized picture at its page offset; the rest
// of the screen is transparent.
Picture ToPicture(Magick::Image& image, PictureFormat format) {
  const auto [screenWidth, screenHeight] = ScreenOf(image, format);
  picture_limits::RequireWithinLimits(screenWidth, screenHeight);
  const bool placed = screenWidth != image.columns() || screenHeight != image.rows();
  const bool hasAlpha = image.matte() || placed;
  const std::vector<std::uint8_t> bgra = BgraOf(image);
  Picture picture;
  picture.Format = format;
  picture.BitsPerPixel = BitsPerPixelOf(image);
  picture.Orientation = OrientationOf(image);
  picture.IccProfile = RgbProfileOf(image);
  picture.Colour = Surface(static_cast<int>(screenWidth), static_cast<int>(screenHeight));
  if (hasAlpha) picture.Alpha.assign(screenWidth * screenHeight, 0);
  const ssize_t left = placed ? image.page().xOff() : 0, top = placed ? image.page().yOff() : 0;
  for (std::size_t y = 0; y < image.rows(); ++y) {
    const ssize_t ty = top + static_cast<ssize_t>(y);
    if (ty < 0 || ty >= static_cast<ssize_t>(screenHeight)) continue;
    std::uint8_t* row = picture.Colour.Row(static_cast<int>(ty));
    for (std::size_t x = 0; x < image.columns(); ++x) {
      const ssize_t tx = left + static_cast<ssize_t>(x);
      if (tx < 0 || tx >= static_cast<ssize_t>(screenWidth)) continue;
      const std::uint8_t* pixel = bgra.data() + (y * image.columns() + x) * 4;
      std::memcpy(row + tx * 3, pixel, 3);
      if (hasAlpha) picture.Alpha[static_cast<std::size_t>(ty) * screenWidth + tx] = image.matte() ? pixel[3] : 255;
    }
  }
  return picture;
}

// ImageMagick's channel values and our bytes; its macros for these expect
// Quantum unqualified.
using MagickCore::Quantum;
constexpr unsigned long QuantumMax = QuantumRange;
std::uint8_t ToByte(Quantum value) { return static_cast<std::uint8_t>((value * 255UL + QuantumMax / 2) / QuantumMax); }

// The palette and palette positions of a PseudoClass image; the transparent
// entry is the first one that is more transparent than opaque.
IndexedPicture ToIndexed(Magick::Image& image) {
  if (image.classType() != MagickCore::PseudoClass || image.colorMapSize() == 0 || image.colorMapSize() > 256)
    throw PictureError("the picture has no palette of at most 256 colours.");
  IndexedPicture result;
  result.Width = static_cast<int>(image.columns());
  result.Height = static_cast<int>(image.rows());
  const MagickCore::Image* raw = image.constImage();
  for (std::size_t i = 0; i < raw->colors; ++i) {
    const MagickCore::PixelPacket& entry = raw->colormap[i];
    result.Palette.push_back(MakeColour(ToByte(entry.red), ToByte(entry.green), ToByte(entry.blue)));
    if (raw->matte && !result.TransparentIndex && entry.opacity > QuantumMax / 2)
      result.TransparentIndex = static_cast<int>(i);
  }
  image.getConstPixels(0, 0, image.columns(), image.rows());
  const MagickCore::IndexPacket* indices = image.getConstIndexes();
  result.Indices.resize(image.columns() * image.rows());
  for (std::size_t i = 0; i < result.Indices.size(); ++i)
    result.Indices[i] = static_cast<std::uint8_t>(std::min<std::size_t>(indices[i], raw->colors - 1));
  return result;
}

Magick::Image FromSurface(const Surface& picture, const std::vector<std::uint8_t>& alpha) {
  const int channels = alpha.empty() ? 3 : 4;
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(picture.Width()) * picture.Height() * channels);
  std::uint8_t* out = packed.data();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, out += channels) {
      std::memcpy(out, row + x * 3, 3);
      if (channels == 4) out[3] = alpha[static_cast<std::size_t>(y) * picture.Width() + x];
    }
  }
  return Magick::Image(picture.Width(), picture.Height(), channels == 4 ? "BGRA" : "BGR", MagickCore::CharPixel,
                       packed.data());
}

void SetIccProfile(Magick::Image& image, const std::vector<std::uint8_t>& profile) {
  if (profile.empty()) return;
  image.modifyImage();
  MagickCore::StringInfo* info = MagickCore::BlobToStringInfo(profile.data(), profile.size());
  MagickCore::SetImageProfile(image.image(), "icc", info);
  MagickCore::DestroyStringInfo(info);
}

MagickCore::CompressionType CompressionOf(MagickCompression compression) {
  switch (compression) {
    case MagickCompression::None: return MagickCore::NoCompression;
    case MagickCompression::RunLength: return MagickCore::RLECompression;
    case MagickCompression::Lzw: return MagickCore::LZWCompression;
    case MagickCompression::Jpeg: return MagickCore::JPEGCompression;
    case MagickCompression::Zip: return MagickCore::ZipCompression;
  }
  return MagickCore::NoCompression;
}

// The coder that writes the format as asked: BMP in its Windows 3 form, PNG
// as plain 24/32-bit colour.
std::string WriterName(PictureFormat format, bool alpha) {
  switch (format) {
    case PictureFormat::Bmp: return "BMP3";
    case PictureFormat::Png: return alpha ? "PNG32" : "PNG24";
    default: return MagickName(format);
  }
}

std::vector<std::uint8_t> Encode(Magick::Image& image, const MagickEncoding& encoding, bool alpha) {
  try {
    // Rows are always written top first; without this the Targa coder says
    // the opposite in its header and other readers show the picture upside down.
    image.orientation(MagickCore::TopLeftOrientation);
    // Only where the option means something: PCX, for one, would otherwise
    // be written without its usual run-length coding, which few readers know.
    if (encoding.Format == PictureFormat::Bmp || encoding.Format == PictureFormat::Tga ||
        encoding.Format == PictureFormat::Tiff)
      image.compressType(CompressionOf(encoding.Compression));
    if (encoding.Compression == MagickCompression::Jpeg) image.quality(static_cast<std::size_t>(encoding.JpegQuality));
    if (encoding.Format == PictureFormat::Png || encoding.Format == PictureFormat::Tiff ||
        encoding.Format == PictureFormat::Psd)
      SetIccProfile(image, encoding.IccProfile);
    Magick::Blob blob;
    image.write(&blob, WriterName(encoding.Format, alpha));
    const auto* data = static_cast<const std::uint8_t*>(blob.data());
    return {data, data + blob.length()};
  } catch (const Magick::Exception& error) {
    ThrowWriting(error);
  }
}

}  // namespace

Picture MagickDecode(std::span<const std::uint8_t> bytes, PictureFormat format) {
  // The header first, so that an outsized picture is refused before any
  // pixel memory is taken for it.
  CheckLength(MagickPing(bytes, format), bytes.size());
  std::vector<Magick::Image> images = ReadImages(bytes, format, IsIcon(format), false);
  try {
    return ToPicture(ChosenImage(images, format), format);
  } catch (const Magick::Exception& error) {
    ThrowReading(error, format);
  }
}

PictureHeader MagickPing(std::span<const std::uint8_t> bytes, PictureFormat format) {
  std::vector<Magick::Image> images = ReadImages(bytes, format, IsIcon(format), true);
  try {
    const Magick::Image& image = ChosenImage(images, format);
    const auto [width, height] = ScreenOf(image, format);
    picture_limits::RequireWithinLimits(width, height);
    return {static_cast<int>(width), static_cast<int>(height), BitsPerPixelOf(image), format, OrientationOf(image)};
  } catch (const Magick::Exception& error) {
    ThrowReading(error, format);
  }
}

GifAnimation MagickDecodeGif(std::span<const std::uint8_t> bytes) {
  std::vector<Magick::Image> images = ReadImages(bytes, PictureFormat::Gif, true, false);
  GifAnimation animation;
  const auto screen = ScreenOf(images.front(), PictureFormat::Gif);
  picture_limits::RequireWithinLimits(screen.first, screen.second);
  animation.ScreenWidth = static_cast<int>(screen.first);
  animation.ScreenHeight = static_cast<int>(screen.second);
  animation.LoopCount = static_cast<int>(images.front().animationIterations());
  try {
    for (Magick::Image& image : images) {
      GifFrame frame;
      frame.Left = static_cast<int>(std::max<ssize_t>(0, image.page().xOff()));
      frame.Top = static_cast<int>(std::max<ssize_t>(0, image.page().yOff()));
      frame.Picture = ToIndexed(image);
      frame.Disposal = static_cast<GifDisposal>(std::clamp<std::size_t>(image.gifDisposeMethod(), 0, 3));
      frame.DelayCentiseconds = static_cast<int>(image.animationDelay());
      // Frames reaching past the logical screen widen it, as viewers do.
      animation.ScreenWidth = std::max(animation.ScreenWidth, frame.Left + frame.Picture.Width);
      animation.ScreenHeight = std::max(animation.ScreenHeight, frame.Top + frame.Picture.Height);
      animation.Frames.push_back(std::move(frame));
    }
  } catch (const Magick::Exception& error) {
    ThrowReading(error, PictureFormat::Gif);
  }
  picture_limits::RequireWithinLimits(static_cast<std::size_t>(animation.ScreenWidth),
                                      static_cast<std::size_t>(animation.ScreenHeight));
  return animation;
}

std::vector<std::uint8_t> MagickEncode(const Surface& picture, const std::vector<std::uint8_t>& alpha,
                                       const MagickEncoding& encoding) {
  RequireMagick();
  try {
    Magick::Image image = FromSurface(picture, alpha);
    return Encode(image, encoding, !alpha.empty());
  } catch (const Magick::Exception& error) {
    ThrowWriting(error);
  }
}

std::string MagickLimitsText() {
  RequireMagick();
  auto limit = [](MagickCore::ResourceType type) { return MagickCore::GetMagickResourceLimit(type); };
  std::ostringstream text;
  text << "at most " << limit(MagickCore::WidthResource) << " x " << limit(MagickCore::HeightResource)
       << " pixels, " << limit(MagickCore::AreaResource) / 1000000 << " megapixels, "
       << limit(MagickCore::ListLengthResource) << " frames, " << (limit(MagickCore::MemoryResource) >> 20)
       << " MiB of memory, " << (limit(MagickCore::MapResource) >> 20) << " MiB mapped and "
       << (limit(MagickCore::DiskResource) >> 20) << " MiB of temporary files";
  return text.str();
}

}  // namespace stampora

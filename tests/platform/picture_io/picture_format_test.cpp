/*
 * Checks SniffFormat on pairs of leading bytes and file extension in one table. A known signature
 * decides the format whatever the extension says. Formats without a signature are found by
 * extension alone, and a RAW extension turns TIFF-shaped bytes into CameraRaw but leaves a PNG a
 * PNG. Heads that match nothing give no format, even under an extension the reader knows.
 */
#include "platform/picture_io/picture_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stampora {
namespace {

// Built from string_view literals so embedded zero bytes stay in; a plain C string would stop at
// the first zero and cut most of these heads short.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The four letters sit at offsets 128 to 131 after zero bytes, so the head is 132 bytes and a
// shorter head cannot carry them.
std::vector<std::uint8_t> DicomHead() {
  std::vector<std::uint8_t> head(132, 0);
  head[128] = 'D', head[129] = 'I', head[130] = 'C', head[131] = 'M';
  return head;
}

struct SniffCase {
  std::vector<std::uint8_t> Head;
  std::string Extension;
  std::optional<PictureFormat> Expected;
};

TEST(PictureFormatTest, TheFirstBytesDecideBeforeTheExtension) {
  using namespace std::string_view_literals;
  // Each row pairs a head with an extension that is either misleading or the only clue; nullopt
  // means no format may be recognised.
  const SniffCase cases[] = {
      {Bytes("\xFF\xD8\xFF\xE0"sv), ".jpg", PictureFormat::Jpeg},
      {Bytes("\x89PNG\r\n\x1A\n"sv), ".jpg", PictureFormat::Png},  // a PNG named .jpg
      {Bytes("GIF89a"sv), ".png", PictureFormat::Gif},
      {Bytes("GIF87a"sv), "", PictureFormat::Gif},
      {Bytes("BM\x36\0"sv), ".tga", PictureFormat::Bmp},
      {Bytes("II*\0"sv), ".tif", PictureFormat::Tiff},
      {Bytes("MM\0*"sv), ".jpg", PictureFormat::Tiff},
      {Bytes("8BPS"sv), ".psd", PictureFormat::Psd},
      {Bytes("\0\0\x01\0\x01\0"sv), ".ico", PictureFormat::Ico},
      {Bytes("\0\0\x02\0\x01\0"sv), ".cur", PictureFormat::Cur},
      {Bytes("\x0A\x05\x01\x08"sv), ".pcx", PictureFormat::Pcx},
      {Bytes("P6\n"sv), ".pxm", PictureFormat::Pnm},
      {Bytes("\0\0\0\x0CjP  \r\n\x87\n"sv), ".jp2", PictureFormat::Jp2},
      {DicomHead(), ".dcm", PictureFormat::Dicom},
      // Formats without a signature are known by their extension only.
      {Bytes("\0\0\x02\0\0\0"sv), ".tga", PictureFormat::Tga},
      {Bytes("\0\0\x02\0\0\0"sv), ".vek", PictureFormat::Tga},
      {Bytes("\0\0\x0A\x0A"sv), ".wbmp", PictureFormat::Wbmp},
      // Camera RAW: TIFF inside, or Canon's own signature.
      {Bytes("II*\0"sv), ".nef", PictureFormat::CameraRaw},
      {Bytes("II\x1A\0\0\0HEAPCCDR"sv), ".crw", PictureFormat::CameraRaw},
      {Bytes("\x89PNG\r\n\x1A\n"sv), ".raw", PictureFormat::Png},
      // Nothing known.
      {Bytes("hello world"sv), ".png", std::nullopt},
      {Bytes("push graphic-context"sv), ".mvg", std::nullopt},
      {Bytes("\xFF\xD8"sv), ".txt", std::nullopt},
  };
  // EXPECT_EQ does not stop the loop, so every row is checked and reported even after one fails.
  for (const SniffCase& c : cases) {
    EXPECT_EQ(SniffFormat(c.Head, c.Extension), c.Expected)
        << "head " << std::string(c.Head.begin(), c.Head.end()) << " extension " << c.Extension;
  }
}

}  // namespace
}  // namespace stampora

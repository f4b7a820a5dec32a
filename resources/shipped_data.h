#pragma once
// Every file Stampora ships, written into a program folder: the gallery's
// "Example/<category>/" pictures, the frame panel's "pattern/" and
// "Texture/", the ready-made designs in "Templates/" and the editor's default
// watermark "Watermark.png".

#include <functional>
#include <string>
#include <vector>

namespace stampora::art {

inline constexpr char DesignsFolder[] = "Templates";
inline constexpr char DefaultWatermarkFile[] = "Watermark.png";

struct ShippedFile {
  std::string RelativePath;  // "/"-separated, under the program folder
  std::function<void(const std::string& path)> Write;
};

// The pictures, each independent of the others.
std::vector<ShippedFile> ShippedPictures();

// Writes every file under the folder (made as needed): the pictures on
// `threads` threads at once, then the designs, which measure the pictures
// they use. Throws what a writer throws, naming the file.
void WriteShippedData(const std::string& programFolder, int threads);

}  // namespace stampora::art

/*
 * Reads and writes the remembered output settings in the setup section, and reads the animated GIF
 * option. Each read falls back to a default when a key is missing or malformed: WholeNumber
 * returns its fallback for text that is not a whole number, and an out-of-range format index
 * becomes 1. StoreOutputKeys writes all four keys in one call, in the same text forms the reads
 * accept.
 */
#include "batch/output_keys.h"

namespace stampora {

namespace {

int WholeNumber(const IniFile& settings, const char* key, int fallback) {
  bool ok = false;
  // The fallback is passed as the default text, so a missing key parses to it. Text like "abc"
  // leaves ok false.
  const int value = settings.Read(SetupSection, key, QString::number(fallback)).toInt(&ok);
  return ok ? value : fallback;
}

}  // namespace

void ReadOutputKeys(const IniFile& settings, OutputSettings& output) {
  output.OutputDir = settings.Read(SetupSection, "OutputDir", "").toStdString();
  output.Folder = settings.Read(SetupSection, "OutputOption", "0") == "0" ? FolderOption::OriginalFolders
                                                                          : FolderOption::ToFolder;
  const int format = WholeNumber(settings, "OutputFormat", 1);
  // For example, "-1" is below the range and gives 1, the JPEG index.
  output.FormatIndex = format >= 0 && format <= static_cast<int>(OutputFormatIndex::Ico) ? format : 1;
  output.KeepJpegBlocks = settings.Read(SetupSection, "JpegKeepBlocks", "0") == "1";
}

void StoreOutputKeys(const IniFile& settings, const OutputSettings& output) {
  settings.Write(SetupSection, {{"OutputDir", QString::fromStdString(output.OutputDir)},
                                {"OutputOption", output.Folder == FolderOption::ToFolder ? "1" : "0"},
                                {"OutputFormat", QString::number(output.FormatIndex)},
                                {"JpegKeepBlocks", output.KeepJpegBlocks ? "1" : "0"}});
}

GifColourReduction ReadAnimationOption(const IniFile& settings) {
  // Any value other than 1 or 2, including a malformed one, gives the adaptive palette.
  switch (WholeNumber(settings, "GifAniOption", 0)) {
    case 1: return GifColourReduction::OptimizePalette;
    case 2: return GifColourReduction::ColorJitter;
    default: return GifColourReduction::AdaptivePalette;
  }
}

}  // namespace stampora

#pragma once
// The output settings that "Setup.ini" remembers between runs: the folder
// choice, the folder, the format and whether JPEG blocks are kept, and the
// settings dialog's animated GIF option. The other per-format options live
// only as long as the program runs.

#include "batch/output_settings.h"
#include "platform/ini/ini_file.h"

namespace stampora {

// "OutputDir", "OutputOption" (anything but "0" chooses the folder),
// "OutputFormat" (a format index; anything else chooses JPEG) and
// "JpegKeepBlocks" ("1" keeps the blocks a design does not reach).
void ReadOutputKeys(const IniFile& settings, OutputSettings& output);
// Throws IniError when the file cannot be written.
void StoreOutputKeys(const IniFile& settings, const OutputSettings& output);

// "GifAniOption": 0 adaptive, 1 optimised, 2 jittered; anything else adaptive.
GifColourReduction ReadAnimationOption(const IniFile& settings);

}  // namespace stampora

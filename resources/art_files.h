#pragma once
// Shipped pictures written through the program's own picture writers, each
// file whole or not at all.

#include <QImage>

#include <string>

namespace stampora::art {

// A PNG with its alpha channel: gallery pictures and the default watermark.
void WritePngWithAlpha(const std::string& path, const QImage& art);

// A 32-bit run-length Targa with alpha, as the frame panel requires of the
// ".vek" patterns.
void WriteTargaWithAlpha(const std::string& path, const QImage& art);

// A 24-bit PNG, for pictures without transparency such as textures.
void WritePng(const std::string& path, const QImage& art);

// A JPEG of high quality, for the large contact sheet.
void WriteJpeg(const std::string& path, const QImage& art);

}  // namespace stampora::art

#pragma once
// The program-wide choices of the settings dialog, as the windows that use
// them read them: always the dialog's current values, which hold until the
// program ends even when they were not saved.

namespace stampora {

class SettingsChoices {
 public:
  virtual ~SettingsChoices() = default;

  // Font size of the text being typed in the editor and the text dialog.
  virtual int DisplayTextSize() const = 0;
  // Colour reduction of the animated GIFs the program writes:
  // 0 Adaptive Palette, 1 Optimize Palette, 2 Color Jitter.
  virtual int GifAniOption() const = 0;
  // Whether photos of more than 480000 pixels are edited downscaled.
  virtual bool DownscaleForEditing() const = 0;
};

}  // namespace stampora

#pragma once
// Every picture of the program, drawn in code once at start-up, and the
// style of its plain controls. The program hands each window the pictures it
// needs; nothing here is a file.

#include <QImage>
#include <QString>

#include "shell/skin/dialog_art.h"
#include "shell/skin/editor_art.h"
#include "shell/skin/gallery_art.h"
#include "shell/skin/main_window_art.h"
#include "shell/skin/output_art.h"
#include "shell/skin/text_tool_art.h"

namespace stampora::skin {

struct Skin {
  // Needs a QGuiApplication for the fonts.
  static Skin Draw();

  MainWindowArt MainWindow;
  EditorArt Editor;
  DialogArt SureForm;
  DialogArt ProgressForm;
  DialogArt Setup;
  DialogArt About;
  DialogArt Exif;
  QImage Splash;
  QString ControlStyle;
  OutputArt Output;
  GalleryArt Gallery;
  TextToolArt TextTool;
};

}  // namespace stampora::skin

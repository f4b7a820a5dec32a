// A template saved in the editor draws the same pixels when stampora-batch
// runs it on the photo the editor showed.
#include <QCheckBox>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/editor_window.h"
#include "editor/layer_list.h"
#include "editor/panels/frame_panel.h"
#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/skin/window_pictures.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// Builds a text, an image and a frame layer in the editor and saves them as a template. It then
// runs the batch program at STAMPORA_BATCH on the same photo and compares every pixel with the
// editor's composite.
TEST(TemplateBatchTest, ATemplateSavedInTheEditorDrawsTheSamePixelsInStamporaBatch) {
  test::EditorSurroundings around;
  const std::string photo = around.AddPhoto("photo.png", 640, 480);
  Surface logo(120, 60);
  logo.Fill(MakeColour(30, 60, 200));
  const std::string logoPath = around.Folder.Path("logo.png");
  WritePictureByExtension(logoPath, logo);

  Tmain2 editor(EditorPicturesOf(test::TheSkin()), around.Links());
  editor.Open({0, 0});
  editor.Model.State.StartupBusy = false;
  FilePictureSource files;
  auto watermark = files.LoadWatermark(logoPath);
  ASSERT_TRUE(watermark);
  // The pending image gets the logo's colour, mask and path, so the image layer added next carries
  // them and the saved template names the logo file.
  editor.Model.Pending.Image.Picture = watermark->Colour;
  editor.Model.Pending.Image.Mask = watermark->Mask;
  editor.Model.Pending.Image.PicturePath = logoPath;
  for (const char* button : {"layer_addtext", "layer_addimage"})
    QTest::mouseClick(editor.findChild<TVekImage*>(button), Qt::LeftButton);
  editor.SelectTool(LayerKind::Frame);
  // Pressing OK in the frame panel, with the colour option checked, adds the frame as the third
  // layer. Its outer width is then set directly on the layer.
  auto& frame = *dynamic_cast<FramePanel*>(editor.Panels[static_cast<int>(LayerKind::Frame)]);
  frame.Radio_color->setChecked(true);
  QTest::mouseClick(frame.OK_button2, Qt::LeftButton);
  static_cast<TFrameLayer&>(editor.Model.Layers[2]).OuterWidth = 12;

  const std::string design = around.Folder.Path("design.WTL");
  editor.LayerPanel->ChooseTemplateFile = [&](bool) { return QString::fromStdString(design); };
  editor.LayerPanel->SaveTemplateFile();
  // With nothing pending drawn, the composite holds only the layers, as the batch run draws them.
  editor.Model.State.ShowPending = {};
  editor.Model.Render();
  const Surface drawn = editor.Model.Composite();
  // The 12-pixel outer width is added on both sides: 640 + 2 x 12.
  ASSERT_EQ(drawn.Width(), 640 + 24);

  const std::string out = around.Folder.MakeFolder("out");
  QProcess batch;
  // One job and BMP output put the result at out/photo.bmp.
  batch.start(STAMPORA_BATCH, {"run", "-t", QString::fromStdString(design), "--to", QString::fromStdString(out),
                               "--jobs", "1", "--format", "bmp", QString::fromStdString(photo)});
  // Waits up to 120 seconds for the run to finish, and shows the program's error output if it
  // fails.
  ASSERT_TRUE(batch.waitForFinished(120000));
  ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
  // A 24-bit output, so that no colour reduction stands between the two.
  const Picture written = ReadPicture(out + "/photo.bmp");
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x)
      if (written.Colour.PixelAt(x, y) != drawn.PixelAt(x, y) && differing++ == 0) firstX = x, firstY = y;
  EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
}

}  // namespace
}  // namespace stampora

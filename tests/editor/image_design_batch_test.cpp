// A logo layer made in the image panel, saved as a template and run by the
// built stampora-batch, comes out with the pixels of the editor's own
// full-size render.
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "editor/layer_templates.h"
#include "editor/panels/image_panel.h"
#include "engine/layers/image_layer.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// A logo with soft edges: a gradient disc on a transparent ground.
std::string WriteSoftLogo(const std::string& path) {
  QImage logo(160, 100, QImage::Format_ARGB32);
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient colours(0, 0, 160, 100);
  colours.setColorAt(0, QColor(220, 30, 30, 255));
  colours.setColorAt(1, QColor(20, 60, 220, 140));
  painter.setBrush(colours);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(5, 5, 150, 90));
  painter.end();
  EXPECT_TRUE(logo.save(QString::fromStdString(path)));
  return path;
}

TEST(ImageDesignBatchTest, TheBatchRunnerDrawsTheLogoAsTheEditorDoes) {
  test::EditorSurroundings around;
  around.Settings.Downscale = false;  // the editor draws on the photo at its own size, as a run does
  const std::string photo = around.AddPhoto("harbour.png", 900, 600);
  const std::string logo = WriteSoftLogo(around.Folder.Path("logo.png"));
  EditorLinks links = around.Links();
  links.ChooseGalleryPicture = [logo] { return std::optional<std::string>(logo); };
  Tmain2 editor(EditorPicturesOf(test::TheSkin()), links);
  editor.Open({0, 0});
  editor.Model.State.StartupBusy = false;
  editor.SelectTool(LayerKind::Image);
  auto& panel = *dynamic_cast<ImagePanel*>(editor.Panels[static_cast<int>(LayerKind::Image)]);
  QTest::mouseClick(panel.open_button, Qt::LeftButton);
  panel.width_bar->setValue(150);
  panel.edit5->setValue(70);
  panel.image_rotate->setValue(30);
  QTest::mouseClick(panel.findChild<QWidget*>("rightdown_button1"), Qt::LeftButton);
  QTest::mouseClick(panel.ok_button1, Qt::LeftButton);
  ASSERT_EQ(editor.Model.Counts()[LayerKind::Image], 1);
  editor.Model.Render();

  const std::string design = around.Folder.Path("logo.WTL");
  ASSERT_EQ(SaveTemplate(design, editor.Model.Layers), std::nullopt);
  // Written as a 24-bit BMP, which keeps the composite's pixels as they are.
  QProcess run;
  run.start(STAMPORA_BATCH, {"run", "-t", QString::fromStdString(design), "--to",
                             QString::fromStdString(around.Folder.Path("out")), "--format", "bmp", "--jobs", "1",
                             QString::fromStdString(photo)});
  ASSERT_TRUE(run.waitForFinished(120000));
  ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

  const Picture out = ReadPicture(around.Folder.Path("out/harbour.bmp"));
  const Surface& drawn = editor.Model.Composite();
  ASSERT_EQ(out.Width(), drawn.Width());
  ASSERT_EQ(out.Height(), drawn.Height());
  int differing = 0, changed = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) {
      differing += out.Colour.PixelAt(x, y) != drawn.PixelAt(x, y);
      changed += drawn.PixelAt(x, y) != editor.Model.Photo().Picture.PixelAt(x, y);
    }
  EXPECT_GT(changed, 5000);  // the logo is there
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace stampora

// A design made in a watermark panel, saved as a template and run by the
// built stampora-batch, comes out with the pixels of the editor's own
// full-size render.
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "editor/layer_templates.h"
#include "editor/panels/image_panel.h"
#include "editor/panels/text_panel.h"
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

class DesignBatchTest : public testing::Test {
 protected:
  DesignBatchTest() {
    around.Settings.Downscale = false;  // the editor draws on the photo at its own size, as a run does
    photo = around.AddPhoto("harbour.png", 900, 600);
  }

  template <class Panel>
  Panel& OpenOn(LayerKind tool, const EditorLinks& links) {
    editor = std::make_unique<Tmain2>(EditorPicturesOf(test::TheSkin()), links);
    editor->Open({0, 0});
    editor->Model.State.StartupBusy = false;
    editor->SelectTool(tool);
    return *dynamic_cast<Panel*>(editor->Panels[static_cast<int>(tool)]);
  }

  struct Comparison {
    int Differing = 0;  // pixels where stampora-batch's output and the editor's render differ
    int Changed = 0;    // pixels the design changed on the photo
  };

  // Saves the design, runs it by stampora-batch as a 24-bit BMP (which keeps
  // the composite's pixels as they are) and compares with the editor's render.
  Comparison SaveRunAndCompare() {
    editor->Model.Render();
    const std::string design = around.Folder.Path("harbour.WTL");
    EXPECT_EQ(SaveTemplate(design, editor->Model.Layers), std::nullopt);
    QProcess run;
    run.start(STAMPORA_BATCH, {"run", "-t", QString::fromStdString(design), "--to",
                               QString::fromStdString(around.Folder.Path("out")), "--format", "bmp", "--jobs", "1",
                               QString::fromStdString(photo)});
    EXPECT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    const Picture out = ReadPicture(around.Folder.Path("out/harbour.bmp"));
    const Surface& drawn = editor->Model.Composite();
    Comparison comparison;
    if (out.Width() != drawn.Width() || out.Height() != drawn.Height()) {
      ADD_FAILURE() << "the output is " << out.Width() << " x " << out.Height();
      return comparison;
    }
    for (int y = 0; y < drawn.Height(); ++y)
      for (int x = 0; x < drawn.Width(); ++x) {
        comparison.Differing += out.Colour.PixelAt(x, y) != drawn.PixelAt(x, y);
        comparison.Changed += drawn.PixelAt(x, y) != editor->Model.Photo().Picture.PixelAt(x, y);
      }
    return comparison;
  }

  test::EditorSurroundings around;
  std::string photo;
  std::unique_ptr<Tmain2> editor;
};

TEST_F(DesignBatchTest, TheBatchRunnerDrawsTheTextAsTheEditorDoes) {
  auto& panel = OpenOn<TextPanel>(LayerKind::Text, around.Links());
  panel.Memo2->setPlainText("\u00a9 Harbour Studio\n</%NAME*\\>");
  panel.Edit3->setValue(70);
  panel.text_rotate->setValue(30);
  panel.Dialog->CheckBox14->click();
  panel.Dialog->font_size2->setValue(40);
  QTest::mouseClick(panel.findChild<QWidget*>("rightdown_button"), Qt::LeftButton);
  QTest::mouseClick(panel.OK_button, Qt::LeftButton);
  ASSERT_EQ(editor->Model.Counts()[LayerKind::Text], 1);
  const Comparison comparison = SaveRunAndCompare();
  EXPECT_GT(comparison.Changed, 500);  // the text is there
  EXPECT_EQ(comparison.Differing, 0);
}

TEST_F(DesignBatchTest, TheBatchRunnerDrawsTheLogoAsTheEditorDoes) {
  const std::string logo = WriteSoftLogo(around.Folder.Path("logo.png"));
  EditorLinks links = around.Links();
  links.ChooseGalleryPicture = [logo] { return std::optional<std::string>(logo); };
  auto& panel = OpenOn<ImagePanel>(LayerKind::Image, links);
  QTest::mouseClick(panel.open_button, Qt::LeftButton);
  panel.width_bar->setValue(150);
  panel.edit5->setValue(70);
  panel.image_rotate->setValue(30);
  QTest::mouseClick(panel.findChild<QWidget*>("rightdown_button1"), Qt::LeftButton);
  QTest::mouseClick(panel.ok_button1, Qt::LeftButton);
  ASSERT_EQ(editor->Model.Counts()[LayerKind::Image], 1);
  const Comparison comparison = SaveRunAndCompare();
  EXPECT_GT(comparison.Changed, 5000);  // the logo is there
  EXPECT_EQ(comparison.Differing, 0);
}

}  // namespace
}  // namespace stampora

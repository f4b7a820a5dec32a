// A design made in the text panel, saved as a template and run by the built
// stampora-batch, comes out with the pixels of the editor's own full-size
// render.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "editor/layer_templates.h"
#include "editor/panels/text_panel.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

TEST(TextDesignBatchTest, TheBatchRunnerDrawsTheTextAsTheEditorDoes) {
  test::EditorSurroundings around;
  around.Settings.Downscale = false;  // the editor draws on the photo at its own size, as a run does
  const std::string photo = around.AddPhoto("harbour.png", 900, 600);
  Tmain2 editor(EditorPicturesOf(test::TheSkin()), around.Links());
  editor.Open({0, 0});
  auto& panel = *dynamic_cast<TextPanel*>(editor.Panels[static_cast<int>(LayerKind::Text)]);
  panel.Memo2->setPlainText("\u00a9 Harbour Studio\n</%NAME*\\>");
  panel.Edit3->setValue(70);
  panel.text_rotate->setValue(30);
  panel.Dialog->CheckBox14->click();
  panel.Dialog->font_size2->setValue(40);
  QTest::mouseClick(panel.findChild<QWidget*>("rightdown_button"), Qt::LeftButton);
  QTest::mouseClick(panel.OK_button, Qt::LeftButton);
  ASSERT_EQ(editor.Model.Counts()[LayerKind::Text], 1);
  editor.Model.Render();

  const std::string design = around.Folder.Path("harbour.WTL");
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
  EXPECT_GT(changed, 500);  // the text is there
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace stampora

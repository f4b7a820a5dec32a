// A design with a resize to 1280 x 720 and a crop in percent gives the same
// picture from the editor's run (the output window over the editor's design
// and resize panel) as from stampora-batch on the saved design: on a
// 1600 x 1000 photo the resize comes first, then the crop cuts 10 % to 90 %
// of the width and 5 % to 95 % of the height, 1024 x 648.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "batch/ui/output_window.h"
#include "editor/editor_window.h"
#include "editor/layer_list.h"
#include "editor/panels/crop_panel.h"
#include "editor/panels/resize_panel.h"
#include "engine/layers/crop_layer.h"
#include "engine/layers/resize_layer.h"
#include "platform/design_file.h"
#include "platform/picture_io/picture_reader.h"
#include "shell/skin/window_pictures.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

constexpr int BmpFormat = 2;  // "Windows Bitmap (*.bmp)": 24 bits, nothing between the two pictures

class CropResizeBatchTest : public testing::Test {
 protected:
  CropResizeBatchTest() : Photo(Around.AddPhoto("photo.png", 1600, 1000)) {}

  Tmain2& OpenEditor() {
    Editor = std::make_unique<Tmain2>(EditorPicturesOf(test::TheSkin()), Around.Links());
    Editor->Open({0, 0});
    Editor->Model.State.StartupBusy = false;
    Editor->LayerPanel->ChooseTemplateFile = [this](bool) { return QString::fromStdString(DesignFile); };
    return *Editor;
  }

  // The output window over the editor's design and its resize panel, as the
  // program links them, run by its Run button into a folder of its own.
  Picture RunFromEditor() {
    OutputLinks links;
    links.SettingsFile = QString::fromStdString(Around.Folder.Path("Setup.ini"));
    links.Ask = [](const QWidget*, Confirm, const QString&, const QString&) { return ConfirmAnswer{true, false, false}; };
    links.Photos = [this] { return std::vector<std::string>{Photo}; };
    links.Design = &Editor->Model.Layers;
    links.LiveResize = [this] { return Editor->Model.Pending.Resize.Size; };
    TRUN_FORM output(OutputPicturesOf(test::TheSkin()), links);
    const std::string folder = Around.Folder.MakeFolder("editor");
    QTest::mouseClick(output.RadioButton2, Qt::LeftButton);
    output.Edit1->setText(QString::fromStdString(folder));
    output.ComboBox1->setCurrentIndex(BmpFormat);
    QTest::mouseClick(output.Runbutton, Qt::LeftButton);
    return ReadPicture(folder + "/photo.bmp");
  }

  Picture RunStamporaBatch() {
    const std::string folder = Around.Folder.MakeFolder("batch");
    QProcess batch;
    batch.start(STAMPORA_BATCH, {"run", "-t", QString::fromStdString(DesignFile), "--to",
                                 QString::fromStdString(folder), "--jobs", "1", "--format", "bmp",
                                 QString::fromStdString(Photo)});
    EXPECT_TRUE(batch.waitForFinished(120000));
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    return ReadPicture(folder + "/photo.bmp");
  }

  void ExpectTheSame1024x648Pictures() {
    const Picture ran = RunFromEditor();
    const Picture batched = RunStamporaBatch();
    EXPECT_EQ(ran.Width(), 1024);
    EXPECT_EQ(ran.Height(), 648);
    EXPECT_EQ(batched.Width(), 1024);
    EXPECT_EQ(batched.Height(), 648);
    EXPECT_TRUE(ran.Colour == batched.Colour);
  }

  test::EditorSurroundings Around;
  const std::string Photo;
  const std::string DesignFile = Around.Folder.Path("design.WTL");
  std::unique_ptr<Tmain2> Editor;
};

// Keys only: no Enter and no change of focus takes the value.
void TypeKeys(QAbstractSpinBox* field, const QString& text) {
  field->selectAll();
  QTest::keyClicks(field, text);
}

TEST_F(CropResizeBatchTest, AnOpenedDesignRunsAtTheResizeItRecorded) {
  LayerList design;
  auto crop = std::make_unique<TCropLayer>(nullptr, CropEdges{0, 0, 0, 0, 10, 5, 90, 95});
  crop->PercentMode = 1;
  design.Append(std::move(crop));
  auto resize = std::make_unique<TResizeLayer>(nullptr);
  resize->TargetWidth = 1280;
  resize->TargetHeight = 720;
  design.Append(std::move(resize));
  ASSERT_TRUE(SaveDesignFile(DesignFile, design));

  Tmain2& editor = OpenEditor();
  editor.LayerPanel->OpenTemplateFile();
  ASSERT_EQ(editor.Model.Layers.Count(), 2);
  ExpectTheSame1024x648Pictures();
}

// The width is typed and never confirmed: the height's change refreshes the
// panel, and the size the fields show is the one every run uses.
TEST_F(CropResizeBatchTest, ADesignMadeInThePanelsRunsAtTheSizeTheFieldsShow) {
  Tmain2& editor = OpenEditor();
  editor.SelectTool(LayerKind::Crop);
  auto& crop = *static_cast<CropPanel*>(editor.Panels[static_cast<int>(LayerKind::Crop)]);
  const std::pair<QDoubleSpinBox*, const char*> edges[] = {
      {crop.LabeledEdit6, "10"}, {crop.LabeledEdit4, "5"}, {crop.LabeledEdit3, "90"}, {crop.LabeledEdit2, "95"}};
  for (const auto& [field, text] : edges) {
    TypeKeys(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  QTest::mouseClick(crop.ok_button3, Qt::LeftButton);

  editor.SelectTool(LayerKind::Resize);
  auto& resize = *static_cast<ResizePanel*>(editor.Panels[static_cast<int>(LayerKind::Resize)]);
  TypeKeys(resize.pic_width, "1280");
  TypeKeys(resize.pic_height, "720");
  EXPECT_EQ(resize.pic_width->text(), "1280");
  QTest::mouseClick(resize.ok_button4, Qt::LeftButton);
  ASSERT_EQ(editor.Model.Layers.Count(), 2);
  const auto& layer = static_cast<const TResizeLayer&>(editor.Model.Layers[1]);
  EXPECT_EQ(layer.TargetWidth, 1280);
  EXPECT_EQ(layer.TargetHeight, 720);

  editor.LayerPanel->SaveTemplateFile();
  ExpectTheSame1024x648Pictures();
}

}  // namespace
}  // namespace stampora

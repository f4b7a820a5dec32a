// The thumbnail thread while everything around it changes: categories
// switched, pictures added and deleted and the window closed while
// thumbnails are being drawn, round after round. Its worth is greatest in the
// sanitizer build (STAMPORA_SANITIZE=ON, --gtest_repeat for more rounds),
// where a list changed under the thread or a thumbnail handed to a closed
// window shows at once.
#include <QCoreApplication>
#include <QTimer>

#include <filesystem>

#include <gtest/gtest.h>

#include "dialogs/gallery_strip.h"
#include "dialogs/gallery_window.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/skin/window_pictures.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/the_skin.h"

namespace fs = std::filesystem;

namespace stampora {
namespace {

constexpr int PicturesPerCategory = 30;

std::string WriteColoured(const std::string& folder, const std::string& name, int shade) {
  Surface picture(300, 200);
  picture.Fill(MakeColour(shade, 255 - shade, 90));
  WritePictureByExtension(folder + name, picture);
  return folder + name;
}

TEST(GalleryThreadStressTest, SwitchingAddingDeletingAndClosingWhileThumbnailsAreDrawn) {
  test::ScratchFolder scratch;
  const ProgramFolders folders(QString::fromStdString(scratch.MakeFolder("app")),
                               QString::fromStdString(scratch.Path("config")),
                               QString::fromStdString(scratch.MakeFolder("data")));
  const std::string protection = scratch.MakeFolder("app/Example/Protection");
  const std::string business = scratch.MakeFolder("app/Example/Business");
  for (int i = 0; i < PicturesPerCategory; ++i) {
    const std::string number = std::to_string(10 + i);
    WriteColoured(protection, number + ".jpg", i * 8);
    WriteColoured(business, number + ".png", 255 - i * 8);
  }
  const std::string added = WriteColoured(scratch.MakeFolder("elsewhere"), "logo.png", 128);

  std::vector<QString> messages;
  GalleryLinks links;
  links.Folders = &folders;
  links.ChooseFile = [&](QWidget*) { return std::optional<QString>(QString::fromStdString(added)); };
  links.AskYesNo = [](QWidget*, const QString&) { return true; };
  links.Tell = [&](QWidget*, const QString& message) { messages.push_back(message); };
  Twatermark_Form gallery(GalleryPicturesOf(test::TheSkin()), links);

  for (int round = 0; round < 6; ++round) {
    QTimer::singleShot(0, &gallery, [&, round] {
      gallery.ShowCategory(1);
      QCoreApplication::processEvents();
      gallery.ShowCategory(0);
      QCoreApplication::processEvents();
      gallery.AddPicture();  // into User, selected there
      QCoreApplication::processEvents();
      gallery.DeletePicture();
      gallery.ShowCategory(round % 2);
      QCoreApplication::processEvents();
      gallery.reject();  // closed while the thread draws
    });
    EXPECT_FALSE(gallery.Choose());
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(fs::is_empty(gallery.CategoryFolder(9)));

  // Afterwards a category is drawn whole.
  QTimer::singleShot(0, &gallery, [&] {
    gallery.ShowCategory(1);
    gallery.WaitForThumbnails();
    gallery.reject();
  });
  gallery.Choose();
  const GalleryStrip& strip = *gallery.paintbox4;
  ASSERT_EQ(strip.Count(), PicturesPerCategory);
  for (int cell = 0; cell < strip.Count(); ++cell) EXPECT_TRUE(strip.HasThumbnail(cell)) << cell;
}

}  // namespace
}  // namespace stampora

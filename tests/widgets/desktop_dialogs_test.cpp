/*
 * Checks two desktop helpers. QtFileDialogFilter turns description|pattern pairs into Qt's filter
 * string. DesktopHandlesScheme asks the desktop whether some program opens links of a scheme.
 * ScratchDesktop points the XDG variables at a scratch folder for its lifetime and restores them
 * afterwards, so the scheme test sees only the programs it installs.
 */
#include "widgets/desktop_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

#include "tests/support/qt_printing.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

TEST(QtFileDialogFilterTest, DescriptionAndPatternPairsBecomeQtFilters) {
  struct Case {
    QString Filter;
    QString Qt;
  };
  // Patterns joined by semicolons become space-separated inside parentheses, and pairs are joined
  // by ";;". A description that already ends in its patterns is kept as is, and one without them
  // gets them appended. A lone description with no pattern part gives an empty filter.
  const Case cases[] = {
      {"All Bitmap (*.bmp;*.jpg)|*.bmp;*.jpg|TIFF Bitmap (*.tif;*.tiff)|*.tif;*.tiff",
       "All Bitmap (*.bmp *.jpg);;TIFF Bitmap (*.tif *.tiff)"},
      {"Portable Pixmap, GrayMap, BitMap (*.pxm)|*.pxm", "Portable Pixmap, GrayMap, BitMap (*.pxm)"},
      {"Pictures|*.png;*.gif", "Pictures (*.png *.gif)"},
      {"A description without patterns", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QtFileDialogFilter(c.Filter), c.Qt) << c.Filter.toStdString();
}

// The desktop's settings and programs, in a scratch folder for as long as
// the object lives; xdg-mime reads them as a desktop of no known kind.
class ScratchDesktop {
 public:
  ScratchDesktop() {
    Set("XDG_CURRENT_DESKTOP", "X-Generic");
    Set("XDG_CONFIG_HOME", Folder.MakeFolder("config"));
    Set("XDG_CONFIG_DIRS", Folder.MakeFolder("config-dirs"));
    Set("XDG_DATA_HOME", Folder.MakeFolder("data"));
    Set("XDG_DATA_DIRS", Folder.MakeFolder("data-dirs"));
  }
  ~ScratchDesktop() {
    // Each saved variable gets its old value back, and one that was unset before is unset again.
    for (const auto& [name, value] : Saved) value ? qputenv(name, *value) : qunsetenv(name);
  }

  // A program that says it opens links of the scheme.
  void Install(const std::string& program, const std::string& scheme) const {
    std::ofstream(Folder.MakeFolder("data/applications") + program + ".desktop")
        << "[Desktop Entry]\nType=Application\nName=" << program << "\nExec=/bin/true %u\nMimeType=x-scheme-handler/"
        << scheme << ";\n";
  }

 private:
  void Set(const char* name, const std::string& value) {
    // emplace keeps the first value saved for a name, so setting the same name twice still
    // restores the value from before the object existed.
    Saved.emplace(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, QByteArray::fromStdString(value));
  }

  test::ScratchFolder Folder;
  std::map<const char*, std::optional<QByteArray>> Saved;
};

TEST(DesktopHandlesSchemeTest, OnlyASchemeWithAProgramIsHandled) {
  ScratchDesktop desktop;
  EXPECT_FALSE(DesktopHandlesScheme("mailto"));
  desktop.Install("mail", "mailto");
  EXPECT_TRUE(DesktopHandlesScheme("mailto"));
  EXPECT_FALSE(DesktopHandlesScheme("news"));
}

}  // namespace
}  // namespace stampora

// The folders' order, checked on the sources: engine <- platform <- widgets
// <- batch <- photolist, dialogs <- editor <- shell. A folder includes its
// own headers and those of the folders below it; photolist and dialogs are
// peers and include neither each other nor anything above. stampora-batch
// (cli/) sits beside the windows and includes none of them; the uninstaller
// shares nothing. The engine stays free of Qt and the codecs, the batch core
// and stampora-batch free of Qt's widgets, and each codec's header stays in
// its adapter.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace stampora {
namespace {

namespace fs = std::filesystem;

const fs::path Sources = STAMPORA_SOURCE_DIR;

// What each folder of the program may include besides itself.
const std::map<std::string, std::set<std::string>> MayInclude = {
    {"engine", {}},
    {"platform", {"engine"}},
    {"widgets", {"engine", "platform"}},
    {"batch", {"engine", "platform", "widgets"}},
    {"photolist", {"engine", "platform", "widgets", "batch"}},
    {"dialogs", {"engine", "platform", "widgets", "batch"}},
    {"editor", {"engine", "platform", "widgets", "batch", "photolist", "dialogs"}},
    {"shell", {"engine", "platform", "widgets", "batch", "photolist", "dialogs", "editor"}},
    {"cli", {"engine", "platform", "batch"}},
    {"resources", {"engine", "platform"}},
    {"desktop", {"shell"}},
    {"tools", {"engine", "platform", "widgets", "batch", "photolist", "dialogs", "editor", "shell"}},
    {"uninstall", {}},
};

// The batch core: batch/ without its windows in batch/ui.
bool InBatchCore(const fs::path& relative) { return *relative.begin() == "batch" && relative.parent_path() == "batch"; }

struct Include {
  fs::path File;  // relative to the sources
  int Line = 0;
  std::string Name;
  bool Angled = false;  // <name> rather than "name"
};

std::vector<Include> IncludesOf(const fs::path& relative) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  std::ifstream in(Sources / relative);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch match;
    if (std::regex_search(line, match, directive)) includes.push_back({relative, number, match[2], match[1] == "<"});
  }
  return includes;
}

std::vector<Include> EveryInclude() {
  std::vector<Include> includes;
  for (const auto& [folder, allowed] : MayInclude) {
    if (!fs::exists(Sources / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(Sources / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      for (Include include : IncludesOf(fs::relative(entry.path(), Sources))) includes.push_back(include);
    }
  }
  return includes;
}

std::string Where(const Include& include) {
  return include.File.string() + ":" + std::to_string(include.Line) + " includes " +
         (include.Angled ? "<" + include.Name + ">" : "\"" + include.Name + "\"");
}

// Why the include breaks a rule, or nothing.
std::optional<std::string> OurFolderFault(const Include& include) {
  if (include.Angled) return std::nullopt;
  const std::string from = include.File.begin()->string();
  const std::string to = fs::path(include.Name).begin()->string();
  if (to == from || MayInclude.at(from).contains(to)) return std::nullopt;
  if (!MayInclude.contains(to)) return Where(include) + ", which is not part of the program";
  return Where(include) + ", a folder that " + from + "/ may not include";
}

bool IsQtWidgetsHeader(const std::string& name) { return fs::exists(fs::path(QT_WIDGETS_HEADERS) / name); }

bool IsQtHeader(const std::string& name) { return name.starts_with("Q") || name.starts_with("qt"); }

bool IsCodecHeader(const std::string& name) {
  for (const char* codec :
       {"jpeglib.h", "turbojpeg.h", "Magick++", "magick/", "exiv2/", "libraw/", "tiffio.h", "png.h", "lcms2.h",
        "gif_lib.h", "libimagequant.h"})
    if (name.starts_with(codec)) return true;
  return false;
}

std::optional<std::string> OutsideHeaderFault(const Include& include) {
  if (!include.Angled) return std::nullopt;
  const std::string from = include.File.begin()->string();
  if (from == "engine" && (IsQtHeader(include.Name) || IsCodecHeader(include.Name)))
    return Where(include) + ": the engine is plain C++";
  if ((InBatchCore(include.File) || from == "cli") && IsQtWidgetsHeader(include.Name))
    return Where(include) + ": no windows here, so that the program and stampora-batch share it";
  const bool adapter = include.File.parent_path().string().starts_with("platform/picture_io") &&
                       include.File.extension() == ".cpp";
  if (IsCodecHeader(include.Name) && !adapter) return Where(include) + ": codec headers stay in their adapter's .cpp";
  return std::nullopt;
}

TEST(IncludeOrderTest, EveryIncludePointsDownTheFoldersOrder) {
  const std::vector<Include> includes = EveryInclude();
  ASSERT_GT(includes.size(), 500u) << "the sources were not found under " << Sources;
  std::vector<std::string> faults;
  for (const Include& include : includes) {
    if (auto fault = OurFolderFault(include)) faults.push_back(*fault);
    if (auto fault = OutsideHeaderFault(include)) faults.push_back(*fault);
  }
  EXPECT_TRUE(faults.empty()) << [&] {
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    return all;
  }();
}

// The rules themselves, on includes made up for the purpose.
TEST(IncludeOrderTest, TheRulesRefuseWhatPointsUpOrSideways) {
  struct Case {
    const char* File;
    const char* Name;
    bool Angled;
    bool Fault;
  };
  const Case cases[] = {
      {"batch/batch_run.cpp", "platform/paths/path_parts.h", false, false},
      {"batch/batch_run.cpp", "photolist/photo_list.h", false, true},
      {"photolist/main_window.cpp", "dialogs/gallery.h", false, true},
      {"editor/editor_window.cpp", "photolist/photo_list.h", false, false},
      {"cli/main.cpp", "widgets/window_kit.h", false, true},
      {"uninstall/main.cpp", "platform/ini/ini_file.h", false, true},
      {"engine/surface.cpp", "tests/support/scratch_folder.h", false, true},
      {"engine/surface.cpp", "QImage", true, true},
      {"batch/output_writer.cpp", "QWidget", true, true},
      {"batch/ui/trun_form.cpp", "QWidget", true, false},
      {"batch/output_writer.cpp", "QImage", true, false},
      {"platform/picture_io/jpeg_codec.cpp", "jpeglib.h", true, false},
      {"platform/picture_io/jpeg_codec.h", "jpeglib.h", true, true},
      {"photolist/photo_turning.cpp", "Magick++.h", true, true},
  };
  for (const Case& c : cases) {
    const Include include{c.File, 1, c.Name, c.Angled};
    EXPECT_EQ(OurFolderFault(include).has_value() || OutsideHeaderFault(include).has_value(), c.Fault) << Where(include);
  }
}

}  // namespace
}  // namespace stampora

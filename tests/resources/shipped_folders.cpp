/*
 * Shared helpers for the resource tests: listing the files in a folder or a whole tree, checking
 * an extension against the gallery's filter text, and running a built program headless. Both
 * listings are sorted, so tests can compare them directly and report files in a stable order.
 */
#include "tests/resources/shipped_folders.h"

#include <QProcess>

#include <algorithm>
#include <filesystem>

#include "platform/paths/path_parts.h"

namespace stampora::test {

namespace fs = std::filesystem;

namespace {

// The picture filter the gallery's open dialog uses; its "All Pictures"
// group names every type the gallery shows.
constexpr char GalleryFilterText[] =
    "All Pictures (*.tif;*.gif;*.jpg;*.pcx;*.bmp;*.ico;*.cur;*.png;*.dcm;*.wmf;*.emf;*.tga;*.pxm;*.wbmp;*.jp2;*.j2k;"
    "*.dcx;*.crw;*.psd;*.iev)|*.tif;*.gif;*.jpg;*.pcx;*.bmp;*.ico;*.cur;*.png;*.dcm;*.wmf;*.emf;*.tga;*.pxm;*.wbmp;"
    "*.jp2;*.j2k;*.dcx;*.crw;*.psd;*.iev|";

}  // namespace

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  // Only the folder itself is read; subfolders are skipped and paths stay full.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  // Paths are made relative to the folder, so two trees generated in different places give equal
  // lists.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool PassesGalleryFilter(const std::string& path) {
  const std::string extension = LowerExtension(path);
  // An empty extension would search for ";" alone, which the text contains, so it is refused
  // first.
  return !extension.empty() && std::string(GalleryFilterText).find(extension + ";") != std::string::npos;
}

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QStringList& environment) {
  QProcess process;
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  // The offscreen platform needs no display; caller entries are inserted afterwards and can
  // override it.
  variables.insert("QT_QPA_PLATFORM", "offscreen");
  // Splits at the first "=", so any later "=" stays in the value.
  for (const QString& variable : environment) variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
  process.setProcessEnvironment(variables);
  process.start(program, arguments);
  // Closing stdin means a program that reads input sees its end at once instead of waiting.
  process.closeWriteChannel();
  process.waitForFinished(300000);
  // A crashed program reports -1 instead of its exit code.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace stampora::test

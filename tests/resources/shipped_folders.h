#pragma once
// Where the tests find the data the build generated beside stampora, and
// the helpers they share: the files of a folder, running a built program.

#include <QStringList>

#include <string>
#include <vector>

namespace stampora::test {

// The program folder of the build, ending with "/".
inline const std::string DataFolder = STAMPORA_DATA_DIR;

// The gallery's shipped categories, in the order of its buttons.
inline const std::vector<std::string> GalleryCategories = {"Protection", "Business", "Love",    "Festival", "Icon",
                                                          "Feature",    "Digital",  "Cute", "Life"};

// The regular files directly in the folder, sorted, as full paths.
std::vector<std::string> FilesIn(const std::string& folder);

// Every regular file under the folder, as paths relative to it, sorted.
std::vector<std::string> FilesUnder(const std::string& folder);

// Whether the gallery (and the frame panel's texture list) would take the
// file: its extension in lower case, followed by ";", in the filter text.
bool PassesGalleryFilter(const std::string& path);

struct ProgramRun {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

// Runs the program headless and waits for it (at most five minutes), with
// `environment` ("NAME=value") added to the test's own.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QStringList& environment = {});

}  // namespace stampora::test

// make_shipped_data: draws every picture and design Stampora ships into a
// program folder, and the contact sheet that shows them.
#include <QGuiApplication>

#include <malloc.h>

#include <algorithm>
#include <iostream>
#include <thread>

#include "resources/art_files.h"
#include "resources/contact_sheet.h"
#include "resources/shipped_data.h"

namespace {

constexpr const char* Usage =
    "Usage: make_shipped_data PROGRAM_FOLDER\n"
    "       make_shipped_data --contact-sheet PROGRAM_FOLDER SHEET.jpg\n";

}  // namespace

int main(int argc, char** argv) {
  // Photo-sized pictures are made and dropped one after another; kept in the
  // heap instead of going back to the system, their memory is not faulted in
  // afresh each time, which took a fifth of the run.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  // Text needs fonts, and fonts a GUI application, but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments().mid(1);
  try {
    if (arguments.size() == 1 && !arguments[0].startsWith("-")) {
      const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
      stampora::art::WriteShippedData(arguments[0].toStdString(), threads);
      return 0;
    }
    if (arguments.size() == 3 && arguments[0] == "--contact-sheet") {
      stampora::art::WriteJpeg(arguments[2].toStdString(), stampora::art::DrawContactSheet(arguments[1].toStdString()));
      return 0;
    }
  } catch (const std::exception& error) {
    std::cerr << "make_shipped_data: " << error.what() << "\n";
    return 1;
  }
  std::cerr << Usage;
  return 2;
}

// Stampora's entry. A later start hands its photo to the running instance
// and ends before it makes any window; the first start runs the program.

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>
#include <iostream>

#include "platform/instance/single_instance.h"
#include "platform/memory/freed_memory.h"
#include "platform/paths/program_folders.h"
#include "shell/program.h"
#include "shell/skin/program_icon.h"

namespace {

// The running instance has its own working folder, so a relative path is
// made whole here.
int HandOverToRunningInstance(const stampora::SingleInstance& instance, const QStringList& arguments) {
  if (arguments.isEmpty()) return 0;
  const QString photo = QFileInfo(arguments.first()).absoluteFilePath();
  if (instance.HandOver(photo)) return 0;
  QTextStream(stderr) << "Stampora is running but did not take the photo " << photo << ".\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before any window system is needed, so it works in any terminal.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "stampora " STAMPORA_VERSION "\n";
    return 0;
  }
  stampora::KeepFreedPictureMemory();
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments().mid(1);
  stampora::SingleInstance instance(stampora::SingleInstance::DefaultName());
  if (!instance.Claim()) return HandOverToRunningInstance(instance, arguments);

  QApplication::setApplicationName("Stampora");
  QApplication::setApplicationDisplayName("Stampora");
  QApplication::setWindowIcon(stampora::skin::ProgramIcon());
  stampora::Program program(application, stampora::ProgramFolders::ForThisProgram(), arguments, instance);
  return program.Run();
}

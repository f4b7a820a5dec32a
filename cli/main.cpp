// stampora-batch: applies saved designs to photos without a window.
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <unistd.h>

#include <iostream>

#include "cli/design_commands.h"
#include "cli/run_command.h"

namespace {

constexpr const char* Usage =
    "Usage: stampora-batch COMMAND ...\n\n"
    "Commands:\n"
    "  run -t DESIGN.WTL [options] PHOTO|FOLDER...   apply a design to photos\n"
    "  describe DESIGN.WTL                           print a design as JSON\n"
    "  make-template DESIGN.json OUT.WTL             write a design from JSON\n"
    "  --version                                     print the version\n\n"
    "\"stampora-batch COMMAND --help\" tells more.\n";

}  // namespace

int main(int argc, char** argv) {
  // Text layers need fonts, and fonts a GUI application, but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt warns on every start without a runtime folder; a private one of our own
  // keeps standard error for what matters.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::tempPath() + "/stampora-runtime-" + QString::number(::getuid());
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  }
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments().mid(1);
  const QString command = arguments.value(0);
  if (command == "run") return stampora::RunCommand(QStringList{"stampora-batch run"} + arguments.mid(1));
  if (command == "describe") return stampora::DescribeCommand(arguments);
  if (command == "make-template") return stampora::MakeTemplateCommand(arguments);
  if (command == "--version") {
    std::cout << "stampora-batch " STAMPORA_VERSION "\n";
    return 0;
  }
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << Usage;
    return 0;
  }
  std::cerr << (command.isEmpty() ? std::string("stampora-batch: give a command") :
                                    "stampora-batch: unknown command \"" + command.toStdString() + "\"")
            << "\n\n" << Usage;
  return 2;
}

/*
 * Runs the describe and make-template subcommands. Describe reads a design file, decodes it with
 * AsStored set and prints the JSON that DescribeDesign builds. Make-template parses that JSON back
 * into layers and writes the encoded design atomically. Both return 0 on success, 2 through Usage
 * on a wrong argument count, and 1 after printing any caught error.
 */
#include "cli/design_commands.h"

#include <QFile>

#include <iostream>

#include "cli/design_json.h"
#include "engine/template/template_file.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/file_bytes.h"

namespace stampora {

namespace {

bool WantsHelp(const QStringList& arguments) {
  return arguments.contains("--help") || arguments.contains("-h");
}

// Rethrown with the path in the message, because the describe handler prints only what().
std::vector<std::uint8_t> ReadDesignFile(const std::string& path) {
  try {
    return ReadFileBytes(path);
  } catch (const std::exception& error) {
    throw std::runtime_error("cannot read \"" + path + "\": " + error.what());
  }
}

// Exit code 2 keeps usage mistakes apart from the code 1 used for read, decode and write failures.
int Usage(const char* command, const char* message) {
  std::cerr << "stampora-batch " << command << ": " << message << "\nTry \"stampora-batch " << command
            << " --help\".\n";
  return 2;
}

}  // namespace

int DescribeCommand(const QStringList& arguments) {
  if (WantsHelp(arguments)) {
    std::cout << "Usage: stampora-batch describe DESIGN.WTL\n\n"
                 "Prints every stored field of every layer of the design as JSON.\n";
    return 0;
  }
  // arguments[0] is the subcommand itself, so one design path gives a size of 2.
  if (arguments.size() != 2) return Usage("describe", "give one design file");
  const std::string path = arguments[1].toStdString();
  try {
    const auto bytes = ReadDesignFile(path);
    TemplateLoadContext context;
    context.AsStored = true;
    const LayerList design = DecodeTemplate(bytes, context);
    std::cout << DescribeDesign(design).toStdString();
    return 0;
  } catch (const TemplateFileError& error) {
    std::cerr << "stampora-batch describe: " << error.what() << " (" << error.Detail() << ")\n";
  } catch (const std::exception& error) {
    std::cerr << "stampora-batch describe: " << error.what() << "\n";
  }
  return 1;
}

int MakeTemplateCommand(const QStringList& arguments) {
  if (WantsHelp(arguments)) {
    std::cout << "Usage: stampora-batch make-template DESIGN.json OUT.WTL\n\n"
                 "Writes a design file from JSON in the form \"describe\" prints. Every key must be\n"
                 "present and none unknown.\n";
    return 0;
  }
  if (arguments.size() != 3) return Usage("make-template", "give a JSON file and the design file to write");
  QFile json(arguments[1]);
  if (!json.open(QIODevice::ReadOnly)) {
    std::cerr << "stampora-batch make-template: cannot read \"" << arguments[1].toStdString() << "\"\n";
    return 1;
  }
  try {
    const LayerList design = DesignFromJson(json.readAll());
    // EncodeTemplate runs in full before the write starts, so an encoding failure leaves the
    // target untouched.
    WriteFileAtomically(arguments[2].toStdString(), EncodeTemplate(design));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "stampora-batch make-template: " << error.what() << "\n";
  }
  return 1;
}

}  // namespace stampora

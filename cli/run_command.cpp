/*
 * Carries out "stampora-batch run". It reads and loads the design once, which reports its warnings
 * and rejects an empty design before any photo is touched. It then gathers the photos, works out
 * their new names over the whole list, and cuts out a shard if one was asked for. Finally it
 * either prints a dry run or passes the batch to RunBatch or RunBatchInParallel, along with a
 * factory that builds a TemplateProcessor from the raw template bytes. Failures that end the run
 * early are thrown, and RunCommand turns them into exit codes.
 */
#include "cli/run_command.h"

#include <QCoreApplication>

#include <filesystem>
#include <iostream>

#include "batch/output_paths.h"
#include "batch/photo_files.h"
#include "batch/shards.h"
#include "cli/run_options.h"
#include "cli/run_reporter.h"
#include "cli/template_processor.h"
#include "cli/terminal_questions.h"
#include "engine/layers/layer_kinds.h"
#include "engine/template/template_file.h"
#include "platform/design_file.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/jpeg_blocks.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

// A failure that ends the run before any photo: exit code 1.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The executable's own folder, with a trailing slash. Both the design loader and every processor
// are given it.
std::string AppDir() { return QCoreApplication::applicationDirPath().toStdString() + "/"; }

// Keeps photos in the order they were first seen and drops any path that SamePhotoPath matches to
// one already kept. Naming a.jpg and then its folder yields a.jpg once. The check compares each
// new path with all kept ones.
std::vector<std::string> CollectPhotos(const std::vector<std::string>& inputs) {
  std::vector<std::string> photos;
  const auto add = [&](const std::string& path) {
    for (const auto& known : photos) {
      if (SamePhotoPath(known, path)) return;
    }
    photos.push_back(path);
  };
  for (const auto& input : inputs) {
    if (std::filesystem::is_directory(input)) {
      for (const auto& photo : ListPhotoFolder(input)) add(photo);
    } else {
      add(input);  // a named file is taken as it is; reading it tells whether it is a picture
    }
  }
  return photos;
}

// Only the first layer of that kind, in design order, counts; a design without one gives nullptr.
template <class Layer>
const Layer* FirstLayer(const LayerList& design) {
  for (const auto& layer : design) {
    if (const Layer* typed = LayerAs<Layer>(*layer)) return typed;
  }
  return nullptr;
}

// A numeric start must be consumed whole by stoll. "12" gives 12, but "12a" stops at used = 2 of 3
// and is refused. Non-numbers and out-of-range values make stoll throw; those are caught here and
// end in the same usage error.
long long CounterStartOf(const std::string& text, CounterStyle style) {
  if (style == CounterStyle::Letters) {
    if (const auto value = LettersValue(text)) return *value;
    throw UsageError("--counter-start takes letters A to Z for a letter counter, not \"" + text + "\"");
  }
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw UsageError("--counter-start takes a whole number, not \"" + text + "\"");
}

// The new names when the design renames (or the command line asks to).
std::optional<std::vector<std::string>> NewNames(const LayerList& design, const RunOptions& options,
                                                 const std::vector<std::string>& photos) {
  const auto* layer = FirstLayer<TNameLayer>(design);
  const RenameOverrides& o = options.Rename;
  // With neither a rename layer nor --rename there is no renaming at all, even if --counter-start
  // or --case were given.
  if (layer == nullptr && !o.NamePattern) return std::nullopt;
  RenameSettings settings = layer ? RenameSettingsOf(*layer) : RenameSettings{};
  if (o.NamePattern) settings.NamePattern = *o.NamePattern;
  if (o.ExtensionPattern) settings.ExtensionPattern = *o.ExtensionPattern;
  if (o.CounterStart) settings.CounterStart = CounterStartOf(*o.CounterStart, settings.Style);
  if (o.CounterStep) settings.CounterStep = *o.CounterStep;
  if (o.CaseChange) settings.CaseChange = *o.CaseChange;
  // Start 1, step 2 and --first-index 10 give start 21, so the counter continues as if the ten
  // earlier photos had been numbered.
  settings.CounterStart += options.FirstIndex * settings.CounterStep;  // a shard of a larger list
  std::vector<std::string> names;
  for (const auto& photo : photos) names.push_back(FileNameOf(photo));
  return BuildNewNames(names, settings);
}

// The size resize layers follow: the command line's, else the size the
// template's resize layer recorded (100 % when it recorded a percentage).
ResizeSettings ResizeFor(const LayerList& design, const RunOptions& options) {
  if (options.Resize) return *options.Resize;
  ResizeSettings resize;
  if (const auto* layer = FirstLayer<TResizeLayer>(design)) {
    if (layer->TargetWidth == -1 || layer->TargetHeight == -1) {
      resize.PixelMode = false;
    } else {
      resize.Width = layer->TargetWidth;
      resize.Height = layer->TargetHeight;
    }
  }
  return resize;
}

// Checks every index the run would process: only the shard's when one is set. A failing photo is
// reported and counted, and the loop goes on. Nothing is written; the exit code is 1 when any
// photo failed.
int DryRun(const BatchInput& input) {
  int failures = 0;
  for (const int i : RunIndices(input)) {
    try {
      const std::string output = OutputPathFor(input, i);
      if (auto problem = PhotoReadProblem(input.Photos[i])) throw std::runtime_error(*problem);
      std::cout << input.Photos[i] << " -> " << output << "\n";
    } catch (const std::exception& error) {
      std::cerr << "failed: " << input.Photos[i] << ": " << error.what() << "\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

// Order matters here. Names are built from the full photo list before ShardPhotos, so a shard
// keeps the whole run's names. The shard is set before the dry-run return, so a dry run shows only
// that shard.
int Run(const RunOptions& options) {
  std::vector<std::uint8_t> templateBytes;
  try {
    templateBytes = ReadFileBytes(options.TemplatePath);
  } catch (const PictureError& error) {
    throw RunError("cannot read the design \"" + options.TemplatePath + "\": " + error.what());
  }
  FilePictureSource pictures;
  OutputRenderHost checkingHost(pictures, {});
  const LoadedDesign loaded = LoadDesign(templateBytes, RunnerLoadContext(AppDir()), checkingHost);
  const LayerList& design = loaded.Layers;
  // Thrown as RunError, so RunCommand reports it with exit code 1.
  if (design.Empty()) throw RunError("the design has no layers: there is nothing to do to the photos");
  for (const auto& warning : loaded.Warnings) std::cerr << "warning: " << warning << "\n";

  BatchInput input;
  input.Photos = CollectPhotos(options.Inputs);
  if (input.Photos.empty()) throw RunError("no photos found in what was given");
  input.Folder = options.Output.Folder;
  input.OutputDir = options.Output.OutputDir;
  input.FormatIndex = options.Output.FormatIndex;
  input.NewNames = NewNames(design, options, input.Photos);
  if (options.Shard) input.Shard = ShardPhotos(input, options.Shard->Index, options.Shard->Count);
  if (options.DryRun) return DryRun(input);

  if (options.Output.KeepJpegBlocks) KeepMemoryForJpegBlocks();  // before the threads start
  const ResizeSettings resize = ResizeFor(design, options);
  const auto makeProcessor = [&] {
    return std::make_unique<TemplateProcessor>(templateBytes, AppDir(), options.Output, resize, input.Photos,
                                               options.TextAnchor, options.ImageAnchor);
  };
  TerminalQuestions questions(options.Overwrite);
  RunReporter reporter(options.Json);
  // One job builds a single processor and runs in this thread. With more jobs, the factory goes to
  // RunBatchInParallel.
  const BatchReport report = options.Jobs > 1
                                 ? RunBatchInParallel(input, questions, reporter, makeProcessor, options.Jobs)
                                 : RunBatch(input, questions, reporter, *makeProcessor());
  // A batch that never started has had no photo processed. It stops here without a summary; the
  // problem reported is the one with the --to folder.
  if (!report.Started) {
    std::cerr << "stampora-batch run: --to \"" << input.OutputDir << "\" " << report.FolderProblem << "\n";
    return 1;
  }
  reporter.Summarise(report);
  return report.Failures().empty() ? 0 : 1;
}

}  // namespace

// The catch order matters. UsageError and TemplateFileError must come before std::exception or
// they would be caught there. UsageError alone exits with 2; TemplateFileError also prints its
// Detail(), and RunError and anything else exit with 1.
int RunCommand(const QStringList& arguments) {
  try {
    const RunOptions options = ParseRunOptions(arguments);
    if (options.Help) {
      std::cout << RunUsage().toStdString();
      return 0;
    }
    return Run(options);
  } catch (const UsageError& error) {
    std::cerr << "stampora-batch run: " << error.what() << "\nTry \"stampora-batch run --help\".\n";
    return 2;
  } catch (const TemplateFileError& error) {
    std::cerr << "stampora-batch run: " << error.what() << " (" << error.Detail() << ")\n";
  } catch (const std::exception& error) {
    std::cerr << "stampora-batch run: " << error.what() << "\n";
  }
  return 1;
}

}  // namespace stampora

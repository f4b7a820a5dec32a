#pragma once
// The options of "stampora-batch run", read from the command line.

#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/output_settings.h"
#include "batch/rename_names.h"
#include "engine/anchors.h"
#include "engine/ports.h"

namespace stampora {

// A command line that cannot be run; exit code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class OverwritePolicy { Ask, All, Skip };

// Rename settings given on the command line; each replaces the template's.
struct RenameOverrides {
  std::optional<std::string> NamePattern, ExtensionPattern;
  std::optional<std::string> CounterStart;  // a number, or letters for a letter counter
  std::optional<long long> CounterStep;
  std::optional<int> CaseChange;
};

// One shard of the photo list: the Index-th (from 1) of Count parts.
struct ShardChoice {
  int Index = 1;
  int Count = 1;
};

struct RunOptions {
  std::string TemplatePath;
  std::vector<std::string> Inputs;  // photos and folders
  OutputSettings Output;
  std::optional<ResizeSettings> Resize;  // nothing: from the template
  RenameOverrides Rename;
  // Where the last text and the last image layer are held on every photo.
  Anchor TextAnchor = Anchor::Free;
  Anchor ImageAnchor = Anchor::Free;
  OverwritePolicy Overwrite = OverwritePolicy::Ask;
  int Jobs = 1;
  long long FirstIndex = 0;
  std::optional<ShardChoice> Shard;
  bool DryRun = false;
  bool Json = false;
  bool Help = false;
};

// Throws UsageError naming the option at fault.
RunOptions ParseRunOptions(const QStringList& arguments);

QString RunUsage();

}  // namespace stampora

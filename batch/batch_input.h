#pragma once
// What a batch run works on: the photos in list order and where and how
// their outputs go.

#include <optional>
#include <string>
#include <vector>

#include "batch/output_settings.h"

namespace stampora {

struct BatchInput {
  std::vector<std::string> Photos;  // source paths in list order
  FolderOption Folder = FolderOption::OriginalFolders;
  std::string OutputDir;
  int FormatIndex = 1;
  // The new name of every photo when the design renames, else nothing.
  std::optional<std::vector<std::string>> NewNames;
  // When the run is one shard of the list: the photos it processes, by index
  // in Photos, in list order. Names and counters stay those of the whole list.
  std::optional<std::vector<int>> Shard;
};

// The indices of the photos the run processes, in list order.
std::vector<int> RunIndices(const BatchInput& input);

}  // namespace stampora

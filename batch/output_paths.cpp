/*
 * Turns a photo's place in the batch into its output path and builds the overwrite prompt for that
 * path. When a rename list is present it supplies the file name, and the folder option picks
 * either the photo's own folder or the output folder.
 */
#include "batch/output_paths.h"

#include <stdexcept>

#include "batch/rename_names.h"
#include "platform/paths/path_parts.h"

namespace stampora {

std::string OutputPathFor(const BatchInput& input, int index) {
  const std::string& source = input.Photos.at(index);
  std::string output;
  if (input.NewNames) {
    // A rename list shorter than the photo list stops this photo with a reason instead of reading
    // past the list's end.
    if (index >= static_cast<int>(input.NewNames->size())) throw std::runtime_error("the rename list has no new name for it");
    const std::string& newName = (*input.NewNames)[index];
    if (const auto problem = UnusableFileName(newName)) throw std::runtime_error(*problem);
    output = WithSeparator(input.Folder == FolderOption::OriginalFolders ? FolderOf(source) : input.OutputDir) + newName;
  } else if (input.Folder == FolderOption::OriginalFolders) {
    output = source;
  } else {
    output = WithSeparator(input.OutputDir) + FileNameOf(source);
  }
  const std::string extension = OutputExtension(input.FormatIndex);
  // Keep Original Format gives an empty extension, so the path keeps the source's own extension.
  return extension.empty() ? output : WithExtension(output, extension);
}

std::string OverwriteQuestion(const std::string& outputPath) {
  std::string name = FileNameOf(outputPath);
  // A 50-character name is cut to its first 40 characters plus "...", which keeps the prompt
  // short.
  if (name.size() > 40) name = name.substr(0, 40) + "...";
  return name + "\r" + "already exist,overwrite currently file?";
}

}  // namespace stampora

#pragma once
// Where a batch run writes each photo, and the texts that name its outputs.

#include <string>

#include "batch/batch_input.h"

namespace stampora {

// Where photo `index` is written: its folder or the output folder, its own
// name or its new name, with the chosen format's extension. Throws
// std::runtime_error with the reason when no usable path can be made.
std::string OutputPathFor(const BatchInput& input, int index);

// The question asked before an output replaces a file that exists.
std::string OverwriteQuestion(const std::string& outputPath);

}  // namespace stampora

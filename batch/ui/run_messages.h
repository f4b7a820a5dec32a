#pragma once
// What the output window says at the end of a run: the question whether to
// open the destination folder, short enough for the message dialog, and the
// whole list of the photos that failed, for a window the user can copy from.

#include <QString>

#include <vector>

#include "batch/batch_run.h"

namespace stampora {

// The end-of-run question: with failures, their count and the first names.
QString EndOfRunQuestion(const std::vector<PhotoOutcome>& failures);

// Every failed photo, one a line: its path and why it failed.
QString FailureList(const std::vector<PhotoOutcome>& failures);

}  // namespace stampora

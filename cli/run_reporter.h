#pragma once
// What stampora-batch run tells while it works: a progress bar on a terminal,
// one line (or one JSON object) per photo, and every failure with its reason.

#include <mutex>

#include "batch/batch_run.h"

namespace stampora {

class RunReporter final : public BatchObserver {
 public:
  explicit RunReporter(bool json);

  void RunStarted(int photoCount) override;
  void PhotoStarted(int started) override;
  void PhotoFinished(const PhotoOutcome& outcome) override;

  // The closing summary on standard error, in place of the progress bar.
  void Summarise(const BatchReport& report) const;

 private:
  void DrawBar();
  void ClearBar() const;

  bool json_;
  bool bar_;
  int count_ = 0;
  int finished_ = 0;
  std::mutex mutex_;
};

// One photo's outcome as a JSON object on one line.
std::string OutcomeJson(const PhotoOutcome& outcome);

// How a photo was written when its JPEG blocks were to be kept, for its line.
std::string BlocksNote(const BlockKeeping& blocks);

}  // namespace stampora

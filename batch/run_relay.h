#pragma once
// RunRelay: a batch run on a thread of its own, shown by a window on its
// thread. The run's progress is handed to the window's questions and
// observer on the window's thread without waiting; a question waits there
// for its answer, so that questions keep their place among the photos. Stop
// is a flag the window sets and the run reads before and after each photo.

#include <atomic>
#include <functional>

#include "batch/batch_run.h"

namespace stampora {

class RunRelay final : public BatchQuestions, public BatchObserver {
 public:
  // Hands a call to the window's thread, to run there after the calls handed
  // before it; it must return at once (a queued call).
  using Post = std::function<void(std::function<void()>)>;

  // questions and observer are the window's, called on its thread only.
  RunRelay(BatchQuestions& questions, BatchObserver& observer, Post post);

  // The window's side: the run stops after the photo under way.
  void RequestStop() { stop_ = true; }

  // The run's side.
  OverwriteAnswer AskOverwrite(const std::string& question, const std::string& fullName) override;
  void Tell(const std::string& message) override;
  bool AskOkCancel(const std::string& message) override;
  void RunStarted(int photoCount) override;
  void PhotoStarted(int started) override;
  void PhotoFinished(const PhotoOutcome& outcome) override;
  void LoopEnded(const BatchReport& report) override;
  bool StopRequested() override { return stop_; }

 private:
  // Runs call on the window's thread and waits for it to return.
  template <class Call>
  auto OnWindowThread(Call call);

  BatchQuestions& questions_;
  BatchObserver& observer_;
  Post post_;
  std::atomic<bool> stop_ = false;
};

}  // namespace stampora

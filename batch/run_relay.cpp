#include "batch/run_relay.h"

#include <future>
#include <memory>

namespace stampora {

RunRelay::RunRelay(BatchQuestions& questions, BatchObserver& observer, Post post)
    : questions_(questions), observer_(observer), post_(std::move(post)) {}

// An exception of the call comes back to the run's thread. The posted call
// shares the task, which may still be returning on the window's thread when
// the answer has reached this one.
template <class Call>
auto RunRelay::OnWindowThread(Call call) {
  auto task = std::make_shared<std::packaged_task<decltype(call())()>>(std::move(call));
  auto result = task->get_future();
  post_([task] { (*task)(); });
  return result.get();
}

OverwriteAnswer RunRelay::AskOverwrite(const std::string& question, const std::string& fullName) {
  return OnWindowThread([&] { return questions_.AskOverwrite(question, fullName); });
}

void RunRelay::Tell(const std::string& message) {
  OnWindowThread([&] { questions_.Tell(message); });
}

bool RunRelay::AskOkCancel(const std::string& message) {
  return OnWindowThread([&] { return questions_.AskOkCancel(message); });
}

void RunRelay::RunStarted(int photoCount) {
  post_([this, photoCount] { observer_.RunStarted(photoCount); });
}

void RunRelay::PhotoStarted(int started) {
  post_([this, started] { observer_.PhotoStarted(started); });
}

void RunRelay::PhotoFinished(const PhotoOutcome& outcome) {
  post_([this, outcome] { observer_.PhotoFinished(outcome); });
}

// What the window does once the photos are done (reading overwritten photos
// again, say) comes before the end-of-run question.
void RunRelay::LoopEnded(const BatchReport& report) {
  OnWindowThread([&] { observer_.LoopEnded(report); });
}

}  // namespace stampora

#include "batch/batch_run.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "batch/output_paths.h"
#include "batch/photo_files.h"
#include "platform/cores.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/picture_threads.h"

namespace stampora {

namespace fs = std::filesystem;

namespace {

// Makes the folder when it is missing, only its last level: its parent must
// exist. Returns what is wrong with it, after the folder's name, or nothing.
std::optional<std::string> OutputFolderProblem(const std::string& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return std::nullopt;
  if (fs::exists(folder, error)) return "is a file, not a folder";
  const fs::path parent = fs::path(folder).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, error))
    return "cannot be made: its parent folder \"" + parent.string() + "\" does not exist";
  if (fs::create_directory(folder, error) && !error) return std::nullopt;
  return "cannot be made: " + error.message();
}

bool CheckOutputFolder(const BatchInput& input, BatchQuestions& questions, BatchReport& report) {
  if (input.Folder != FolderOption::ToFolder) return true;
  if (input.OutputDir.empty()) {
    questions.Tell("          Please select output folder!");
    report.FolderProblem = "is empty";
    return false;
  }
  if (auto problem = OutputFolderProblem(input.OutputDir)) {
    questions.Tell("          Error! current path is disabled!");
    report.FolderProblem = std::move(*problem);
    return false;
  }
  return true;
}

enum class Decision { Write, Decline, Fail, Cancel };

// Decides, photo by photo in list order, where each goes and whether it may
// be written, asking the overwrite question where needed. Outputs planned
// earlier in the run count as existing files.
class Planner {
 public:
  Planner(const BatchInput& input, BatchQuestions& questions, BatchReport& report)
      : input_(input), questions_(questions), report_(report) {}

  Decision Plan(PhotoOutcome& outcome) {
    try {
      outcome.Output = OutputPathFor(input_, outcome.Index);
    } catch (const std::exception& error) {
      outcome.Reason = error.what();
      return Decision::Fail;
    }
    // A photo that is missing or cannot be read fails before any question: an
    // answer to keep its output must not turn a mistyped name into a skip.
    if (auto problem = PhotoReadProblem(outcome.Source)) {
      outcome.Reason = std::move(*problem);
      return Decision::Fail;
    }
    report_.OpenFolderPath = FolderOf(outcome.Output);
    const bool exists = outcome.Output == outcome.Source || planned_.contains(outcome.Output) ||
                        fs::exists(fs::path(outcome.Output));
    const Decision decision = exists ? AskOverwrite(outcome) : Decision::Write;
    if (decision == Decision::Write) planned_.insert(outcome.Output);
    return decision;
  }

 private:
  Decision AskOverwrite(PhotoOutcome& outcome) {
    if (report_.YesToAll) return Decision::Write;
    switch (questions_.AskOverwrite(OverwriteQuestion(outcome.Output), FileNameOf(outcome.Output))) {
      case OverwriteAnswer::Cancel: return Decision::Cancel;
      case OverwriteAnswer::YesToAll: report_.YesToAll = true; return Decision::Write;
      case OverwriteAnswer::Ok: return Decision::Write;
      case OverwriteAnswer::No: break;
    }
    outcome.Status = PhotoStatus::Declined;
    ++report_.Skipped;
    return Decision::Decline;
  }

  const BatchInput& input_;
  BatchQuestions& questions_;
  BatchReport& report_;
  std::set<std::string> planned_;
};

void Process(PhotoProcessor& processor, PhotoOutcome& outcome) {
  try {
    ProcessedPhoto processed = processor.Process(outcome.Index, outcome.Output);
    outcome.Warnings = std::move(processed.Warnings);
    outcome.Blocks = std::move(processed.Blocks);
    outcome.Status = PhotoStatus::Written;
  } catch (const std::exception& error) {
    outcome.Status = PhotoStatus::Failed;
    outcome.Reason = error.what();
  }
}

PhotoOutcome FreshOutcome(const BatchInput& input, int index) {
  PhotoOutcome outcome;
  outcome.Index = index;
  outcome.Source = input.Photos[index];
  return outcome;
}

void EndTheRun(BatchReport& report, BatchQuestions& questions, BatchObserver& observer) {
  observer.LoopEnded(report);
  if (report.Processed != report.Skipped) report.OpenFolderRequested = questions.AskOkCancel(EndOfRunMessage(report));
}

// A photo of a parallel run once its question is answered.
struct PlannedPhoto {
  PhotoOutcome Outcome;
  bool ToWrite = false;
  bool Reached = false;  // finished, or never to be written
};

// Every question first, in list order, up to a Cancel.
std::vector<PlannedPhoto> PlanEveryPhoto(const BatchInput& input, BatchQuestions& questions, BatchObserver& observer,
                                         BatchReport& report) {
  Planner planner(input, questions, report);
  std::vector<PlannedPhoto> planned;
  for (const int i : RunIndices(input)) {
    PhotoOutcome outcome = FreshOutcome(input, i);
    const Decision decision = planner.Plan(outcome);
    if (decision == Decision::Cancel) break;
    const bool toWrite = decision == Decision::Write;
    if (!toWrite) observer.PhotoFinished(outcome);
    planned.push_back({std::move(outcome), toWrite, !toWrite});
  }
  return planned;
}

// The photos to write as chains that can run side by side: photos written to
// the same path stay in list order in one chain, and a run whose outputs
// replace other photos of the run is a single chain.
std::vector<std::vector<std::size_t>> ChainsOfWork(const std::vector<PlannedPhoto>& planned,
                                                   const std::vector<std::string>& photos) {
  std::map<std::string, std::vector<std::size_t>> byOutput;
  std::vector<std::size_t> all;
  const std::set<std::string> sources(photos.begin(), photos.end());
  bool replacesOtherSources = false;
  for (std::size_t k = 0; k < planned.size(); ++k) {
    const PhotoOutcome& outcome = planned[k].Outcome;
    if (!planned[k].ToWrite) continue;
    byOutput[outcome.Output].push_back(k);
    all.push_back(k);
    replacesOtherSources |= outcome.Output != outcome.Source && sources.contains(outcome.Output);
  }
  if (replacesOtherSources) return {all};
  std::vector<std::vector<std::size_t>> chains;
  for (auto& [output, chain] : byOutput) chains.push_back(std::move(chain));
  return chains;
}

// Each thread takes whole chains until none is left or a stop is asked for.
void ProcessChains(std::vector<PlannedPhoto>& planned, const std::vector<std::vector<std::size_t>>& chains,
                   BatchObserver& observer, const std::function<std::unique_ptr<PhotoProcessor>()>& makeProcessor,
                   int jobs) {
  std::atomic<std::size_t> next = 0;
  std::atomic<int> started = 0;
  std::atomic<bool> stopped = false;
  const auto worker = [&] {
    auto processor = makeProcessor();
    for (std::size_t c = next++; c < chains.size() && !stopped; c = next++) {
      for (std::size_t k : chains[c]) {
        if (observer.StopRequested()) stopped = true;
        if (stopped) break;
        observer.PhotoStarted(++started);
        Process(*processor, planned[k].Outcome);
        planned[k].Reached = true;
        observer.PhotoFinished(planned[k].Outcome);
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, jobs); ++t) threads.emplace_back(worker);
  for (auto& thread : threads) thread.join();
}

}  // namespace

std::vector<PhotoOutcome> BatchReport::Failures() const {
  std::vector<PhotoOutcome> failures;
  for (const auto& outcome : Outcomes) {
    if (outcome.Status == PhotoStatus::Failed) failures.push_back(outcome);
  }
  return failures;
}

std::string EndOfRunMessage(const BatchReport& report) {
  std::string message = "                 Image processing finished!";
  const auto failures = report.Failures();
  if (!failures.empty()) {
    message += "\r       " + std::to_string(failures.size()) +
               (failures.size() == 1 ? " photo could not be processed:" : " photos could not be processed:");
    constexpr std::size_t Listed = 10;
    for (std::size_t i = 0; i < failures.size() && i < Listed; ++i) {
      message += "\r       " + FileNameOf(failures[i].Source) + ": " + failures[i].Reason;
    }
    if (failures.size() > Listed) message += "\r       and " + std::to_string(failures.size() - Listed) + " more";
  }
  return message + "\r       Do you want to open the destination folder?";
}

BatchReport RunBatch(const BatchInput& input, BatchQuestions& questions, BatchObserver& observer,
                     PhotoProcessor& processor) {
  BatchReport report;
  if (!CheckOutputFolder(input, questions, report)) return report;
  report.Started = true;
  const std::vector<int> indices = RunIndices(input);
  observer.RunStarted(static_cast<int>(indices.size()));
  observer.KeepResponsive();
  Planner planner(input, questions, report);
  for (std::size_t position = 0; position < indices.size(); ++position) {
    if (observer.StopRequested()) break;
    observer.PhotoStarted(static_cast<int>(position) + 1);
    PhotoOutcome outcome = FreshOutcome(input, indices[position]);
    const Decision decision = planner.Plan(outcome);
    if (decision == Decision::Cancel) break;
    if (decision == Decision::Write) {
      observer.KeepResponsive();
      Process(processor, outcome);
    }
    report.Outcomes.push_back(outcome);
    observer.PhotoFinished(outcome);
    // A photo written while the stop was asked for is not counted.
    if (decision == Decision::Write && observer.StopRequested()) break;
    ++report.Processed;
  }
  EndTheRun(report, questions, observer);
  return report;
}

BatchReport RunBatchInParallel(const BatchInput& input, BatchQuestions& questions, BatchObserver& observer,
                               const std::function<std::unique_ptr<PhotoProcessor>()>& makeProcessor, int jobs) {
  BatchReport report;
  if (!CheckOutputFolder(input, questions, report)) return report;
  report.Started = true;
  observer.RunStarted(static_cast<int>(RunIndices(input).size()));
  std::vector<PlannedPhoto> planned = PlanEveryPhoto(input, questions, observer, report);
  {
    // Every job is busy with a photo of its own: each photo's work gets its share of the cores.
    const PictureThreadLimit coresShared(UsableCores() / jobs);
    ProcessChains(planned, ChainsOfWork(planned, input.Photos), observer, makeProcessor, jobs);
  }
  for (PlannedPhoto& photo : planned) {
    if (!photo.Reached) continue;  // the run was stopped before it
    report.Outcomes.push_back(std::move(photo.Outcome));
    ++report.Processed;
  }
  EndTheRun(report, questions, observer);
  return report;
}

}  // namespace stampora

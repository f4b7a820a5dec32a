#include "batch/batch_run.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

#include "batch/rename_names.h"

namespace stampora {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t FileNameStart(const std::string& path) {
  const std::size_t at = path.find_last_of("/\\");
  return at == std::string::npos ? 0 : at + 1;
}

std::string FileNamePart(const std::string& path) { return path.substr(FileNameStart(path)); }
std::string FolderPart(const std::string& path) { return path.substr(0, FileNameStart(path)); }

std::string WithSeparator(std::string folder) {
  if (!folder.empty() && !IsSeparator(folder.back())) folder += '/';
  return folder;
}

// Only a dot in the file name starts its extension; a name without one gets
// the extension added rather than a folder name cut.
std::string WithExtension(const std::string& path, const std::string& extension) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < FileNameStart(path)) return path + "." + extension;
  return path.substr(0, dot + 1) + extension;
}

// Only the last folder level is made: its parent must exist.
bool FolderIsUsable(const std::string& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  return fs::create_directory(folder, error) && !error;
}

bool CheckOutputFolder(const BatchInput& input, BatchQuestions& questions) {
  if (input.Folder != FolderOption::ToFolder) return true;
  if (input.OutputDir.empty()) {
    questions.Tell("          Please select output folder!");
    return false;
  }
  if (!FolderIsUsable(input.OutputDir)) {
    questions.Tell("          Error! current path is disabled!");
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
    report_.OpenFolderPath = FolderPart(outcome.Output);
    const bool exists = outcome.Output == outcome.Source || planned_.contains(outcome.Output) ||
                        fs::exists(fs::path(outcome.Output));
    const Decision decision = exists ? AskOverwrite(outcome) : Decision::Write;
    if (decision == Decision::Write) planned_.insert(outcome.Output);
    return decision;
  }

 private:
  Decision AskOverwrite(PhotoOutcome& outcome) {
    if (report_.YesToAll) return Decision::Write;
    switch (questions_.AskOverwrite(OverwriteQuestion(outcome.Output), FileNamePart(outcome.Output))) {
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
    outcome.Warnings = processor.Process(outcome.Index, outcome.Output);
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

void AskToOpenFolder(BatchReport& report, BatchQuestions& questions) {
  if (report.Processed != report.Skipped) report.OpenFolderRequested = questions.AskOkCancel(EndOfRunMessage(report));
}

}  // namespace

std::string OverwriteQuestion(const std::string& outputPath) {
  std::string name = FileNamePart(outputPath);
  if (name.size() > 40) name = name.substr(0, 40) + "...";
  return name + "\r" + "already exist,overwrite currently file?";
}

std::vector<PhotoOutcome> BatchReport::Failures() const {
  std::vector<PhotoOutcome> failures;
  for (const auto& outcome : Outcomes) {
    if (outcome.Status == PhotoStatus::Failed) failures.push_back(outcome);
  }
  return failures;
}

std::string OutputPathFor(const BatchInput& input, int index) {
  const std::string& source = input.Photos.at(index);
  std::string output;
  if (input.NewNames) {
    if (index >= static_cast<int>(input.NewNames->size())) throw std::runtime_error("the rename list has no new name for it");
    const std::string& newName = (*input.NewNames)[index];
    if (const auto problem = UnusableFileName(newName)) throw std::runtime_error(*problem);
    output = WithSeparator(input.Folder == FolderOption::OriginalFolders ? FolderPart(source) : input.OutputDir) + newName;
  } else if (input.Folder == FolderOption::OriginalFolders) {
    output = source;
  } else {
    output = WithSeparator(input.OutputDir) + FileNamePart(source);
  }
  const std::string extension = OutputExtension(input.FormatIndex);
  return extension.empty() ? output : WithExtension(output, extension);
}

std::string EndOfRunMessage(const BatchReport& report) {
  std::string message = "                 Image processing finished!";
  const auto failures = report.Failures();
  if (!failures.empty()) {
    message += "\r       " + std::to_string(failures.size()) +
               (failures.size() == 1 ? " photo could not be processed:" : " photos could not be processed:");
    constexpr std::size_t Listed = 10;
    for (std::size_t i = 0; i < failures.size() && i < Listed; ++i) {
      message += "\r       " + FileNamePart(failures[i].Source) + ": " + failures[i].Reason;
    }
    if (failures.size() > Listed) message += "\r       and " + std::to_string(failures.size() - Listed) + " more";
  }
  return message + "\r       Do you want to open the destination folder?";
}

BatchReport RunBatch(const BatchInput& input, BatchQuestions& questions, BatchObserver& observer,
                     PhotoProcessor& processor) {
  BatchReport report;
  if (!CheckOutputFolder(input, questions)) return report;
  report.Started = true;
  observer.RunStarted(static_cast<int>(input.Photos.size()));
  observer.KeepResponsive();
  Planner planner(input, questions, report);
  for (int i = 0; i < static_cast<int>(input.Photos.size()); ++i) {
    if (observer.StopRequested()) break;
    observer.PhotoStarted(i + 1);
    PhotoOutcome outcome = FreshOutcome(input, i);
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
  AskToOpenFolder(report, questions);
  return report;
}

BatchReport RunBatchInParallel(const BatchInput& input, BatchQuestions& questions, BatchObserver& observer,
                               const std::function<std::unique_ptr<PhotoProcessor>()>& makeProcessor, int jobs) {
  BatchReport report;
  if (!CheckOutputFolder(input, questions)) return report;
  report.Started = true;
  observer.RunStarted(static_cast<int>(input.Photos.size()));

  // Every question first, in list order.
  Planner planner(input, questions, report);
  std::vector<PhotoOutcome> outcomes;
  std::vector<bool> toWrite;
  for (int i = 0; i < static_cast<int>(input.Photos.size()); ++i) {
    PhotoOutcome outcome = FreshOutcome(input, i);
    const Decision decision = planner.Plan(outcome);
    if (decision == Decision::Cancel) break;
    if (decision != Decision::Write) observer.PhotoFinished(outcome);
    outcomes.push_back(outcome);
    toWrite.push_back(decision == Decision::Write);
  }

  // Photos written to the same path stay in list order, in one chain; a run
  // whose outputs replace other photos of the run goes one photo at a time.
  std::map<std::string, std::vector<std::size_t>> chains;
  const std::set<std::string> sources(input.Photos.begin(), input.Photos.end());
  bool replacesOtherSources = false;
  for (std::size_t k = 0; k < outcomes.size(); ++k) {
    if (!toWrite[k]) continue;
    chains[outcomes[k].Output].push_back(k);
    replacesOtherSources |= outcomes[k].Output != outcomes[k].Source && sources.contains(outcomes[k].Output);
  }
  std::vector<std::vector<std::size_t>> work;
  if (replacesOtherSources) {
    work.emplace_back();
    for (std::size_t k = 0; k < outcomes.size(); ++k)
      if (toWrite[k]) work.back().push_back(k);
  } else {
    for (auto& [path, chain] : chains) work.push_back(std::move(chain));
  }

  std::vector<char> reached(outcomes.size(), 0);
  for (std::size_t k = 0; k < outcomes.size(); ++k) reached[k] = !toWrite[k];
  std::atomic<std::size_t> next = 0;
  std::atomic<int> started = 0;
  std::atomic<bool> stopped = false;
  const auto worker = [&] {
    auto processor = makeProcessor();
    for (std::size_t w = next++; w < work.size() && !stopped; w = next++) {
      for (std::size_t k : work[w]) {
        if (observer.StopRequested()) stopped = true;
        if (stopped) break;
        observer.PhotoStarted(++started);
        Process(*processor, outcomes[k]);
        reached[k] = 1;
        observer.PhotoFinished(outcomes[k]);
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, jobs); ++t) threads.emplace_back(worker);
  for (auto& thread : threads) thread.join();

  for (std::size_t k = 0; k < outcomes.size(); ++k) {
    if (!reached[k]) continue;  // the run was stopped before it
    report.Outcomes.push_back(outcomes[k]);
    ++report.Processed;
  }
  AskToOpenFolder(report, questions);
  return report;
}

}  // namespace stampora

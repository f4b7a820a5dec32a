#pragma once
// The batch run over every photo of the list: output paths, the overwrite
// question, stop, skip and a report of every photo. It has no windows: it
// asks through BatchQuestions and reports through BatchObserver, so that the
// output window and stampora-batch share it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_input.h"

namespace stampora {

// The answers to the overwrite question.
enum class OverwriteAnswer { Ok, YesToAll, No, Cancel };

class BatchQuestions {
 public:
  virtual ~BatchQuestions() = default;
  // The overwrite question; fullName is the whole file name when the
  // question shows it cut.
  virtual OverwriteAnswer AskOverwrite(const std::string& question, const std::string& fullName) = 0;
  // A message with an OK button only.
  virtual void Tell(const std::string& message) = 0;
  // A question with OK and Cancel; true for OK.
  virtual bool AskOkCancel(const std::string& message) = 0;
};

enum class PhotoStatus {
  Written,   // the output was written
  Declined,  // the user chose not to overwrite
  Failed,    // it could not be read, named or written
};

// How a photo was written when the run keeps the JPEG blocks a design does
// not reach.
struct BlockKeeping {
  bool Kept = false;     // written with its untouched blocks kept
  std::string Fallback;  // else why it was written the ordinary way
  int Mcus = 0;          // the photo's MCUs, and how many were encoded again
  int ReencodedMcus = 0;
};

// What processing a photo leaves besides its output.
struct ProcessedPhoto {
  std::vector<std::string> Warnings;  // what the design had to leave out
  std::optional<BlockKeeping> Blocks;  // when blocks were to be kept
};

struct PhotoOutcome {
  int Index = 0;
  std::string Source;
  std::string Output;  // empty when no output path could be made
  PhotoStatus Status = PhotoStatus::Failed;
  std::string Reason;  // why it failed
  std::vector<std::string> Warnings;  // what the design had to leave out
  std::optional<BlockKeeping> Blocks;
};

struct BatchReport;

// In a parallel run PhotoStarted, PhotoFinished and StopRequested are called
// from the worker threads.
class BatchObserver {
 public:
  virtual ~BatchObserver() = default;
  virtual void RunStarted(int /*photoCount*/) {}
  // 1-based count of the photos started so far.
  virtual void PhotoStarted(int /*started*/) {}
  virtual void PhotoFinished(const PhotoOutcome& /*outcome*/) {}
  // Every photo the run reached is done; the end-of-run question follows.
  virtual void LoopEnded(const BatchReport& /*report*/) {}
  // Let the windows repaint and take a click on the stop button.
  virtual void KeepResponsive() {}
  virtual bool StopRequested() { return false; }
};

// Does the work of one photo: read it, render the design, write the output.
// Throws an exception whose message says what went wrong.
class PhotoProcessor {
 public:
  virtual ~PhotoProcessor() = default;
  virtual ProcessedPhoto Process(int index, const std::string& outputPath) = 0;
};

struct BatchReport {
  bool Started = false;  // got past the folder checks
  // When it did not: what is wrong with the output folder, to follow its name
  // ("is a file, not a folder").
  std::string FolderProblem;
  bool YesToAll = false;
  bool OpenFolderRequested = false;
  std::string OpenFolderPath;  // folder of the last output path, with a separator
  int Processed = 0;           // photos the run finished
  int Skipped = 0;             // photos the user declined to overwrite
  std::vector<PhotoOutcome> Outcomes;

  std::vector<PhotoOutcome> Failures() const;
};

// Runs the batch one photo after another (the output window, and
// stampora-batch with one job).
BatchReport RunBatch(const BatchInput& input, BatchQuestions& questions, BatchObserver& observer,
                     PhotoProcessor& processor);

// Runs the batch on several threads, each with a processor of its own: every
// question is asked first, in list order, and the photos are then processed in
// parallel. Names, counters and outcomes are those of RunBatch.
BatchReport RunBatchInParallel(const BatchInput& input, BatchQuestions& questions, BatchObserver& observer,
                               const std::function<std::unique_ptr<PhotoProcessor>()>& makeProcessor, int jobs);

// The end-of-run question, naming the photos that failed.
std::string EndOfRunMessage(const BatchReport& report);

}  // namespace stampora

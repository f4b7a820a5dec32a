/*
 * Exercises RunBatch and RunBatchInParallel with fake collaborators and real files in a scratch
 * folder. ScriptedQuestions plays back scripted overwrite answers and records every message.
 * FakeProcessor writes each photo's path into its output, or throws for chosen indices.
 * ThreadNoting records the thread allowance a large picture gets during processing. StopAfter
 * requests a stop after a set number of finished photos. Because the files are real, the checks
 * for existing outputs and missing photos behave as in use.
 */
#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/cores.h"
#include "platform/picture_io/picture_threads.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

// Answers the overwrite questions from a script and records every dialog.
class ScriptedQuestions : public BatchQuestions {
 public:
  std::vector<OverwriteAnswer> Answers;  // one per overwrite question, in order
  std::vector<std::string> Asked, Told, EndQuestions;
  bool OpenFolder = true;

  OverwriteAnswer AskOverwrite(const std::string& question, const std::string&) override {
    Asked.push_back(question);
    // The question is recorded first, so Asked.size() − 1 indexes this question's answer.
    // Questions beyond the script are answered Ok.
    return Asked.size() <= Answers.size() ? Answers[Asked.size() - 1] : OverwriteAnswer::Ok;
  }
  void Tell(const std::string& message) override { Told.push_back(message); }
  // This is the end-of-run question about opening the destination folder; its answer is
  // OpenFolder.
  bool AskOkCancel(const std::string& message) override {
    EndQuestions.push_back(message);
    return OpenFolder;
  }
};

// Writes the photo's own name into its output, or fails for chosen photos.
class FakeProcessor : public PhotoProcessor {
 public:
  explicit FakeProcessor(const std::vector<std::string>& photos) : photos_(photos) {}
  std::set<int> Failing;
  std::vector<int> Done;

  ProcessedPhoto Process(int index, const std::string& output) override {
    if (Failing.contains(index)) throw std::runtime_error("cannot read it");
    // Each output holds its photo's path, which tells which photo wrote a shared output. Done is
    // guarded because parallel runs call Process from several threads.
    std::ofstream(output) << photos_[index];
    std::lock_guard lock(mutex_);
    Done.push_back(index);
    return {};
  }

 private:
  // Only a reference is kept, so the vector must outlive the processor; every test passes
  // input.Photos.
  const std::vector<std::string>& photos_;
  std::mutex mutex_;
};

// Notes how many threads a large picture's work may use while its photo is processed.
class ThreadNoting : public PhotoProcessor {
 public:
  explicit ThreadNoting(std::vector<int>& noted, std::mutex& mutex) : noted_(noted), mutex_(mutex) {}
  ProcessedPhoto Process(int, const std::string&) override {
    // The allowance is asked for inside Process, so it records whatever limit the run has in force
    // at that moment.
    const int threads = ThreadsForPicture(Surface(2048, 2048));
    std::lock_guard lock(mutex_);
    noted_.push_back(threads);
    return {};
  }

 private:
  std::vector<int>& noted_;
  std::mutex& mutex_;
};

class StopAfter : public BatchObserver {
 public:
  explicit StopAfter(int photos) : photos_(photos) {}
  void PhotoFinished(const PhotoOutcome&) override { ++finished_; }
  // Counts PhotoFinished calls and requests a stop once photos_ have finished.
  bool StopRequested() override { return finished_ >= photos_; }

 private:
  int photos_;
  int finished_ = 0;
};

class BatchRunTest : public ::testing::Test {
 protected:

  BatchInput Photos(std::initializer_list<const char*> names) {
    BatchInput input;
    for (const char* name : names) {
      const std::string path = In(name);
      // Every input is a real file, so the checks for missing photos pass for these names.
      std::ofstream(path) << "photo";
      input.Photos.push_back(path);
    }
    return input;
  }

  // The name is appended directly to in_, and tests compare In("") with the folder path the run
  // reports.
  std::string In(const std::string& name) const { return in_ + name; }

  test::ScratchFolder folder_;
  // folder_ is declared first and so built first, which in_ depends on.
  const std::string in_ = folder_.MakeFolder("in");
  ScriptedQuestions questions_;
  BatchObserver observer_;
};

TEST_F(BatchRunTest, OwnFolderAndOwnFormatAsksForEveryPhoto) {
  BatchInput input = Photos({"a.jpg", "b.png"});
  // Format 0 keeps each photo's own format, so each output is the photo itself: it already exists
  // and is asked about.
  input.FormatIndex = 0;
  FakeProcessor processor(input.Photos);
  const BatchReport report = RunBatch(input, questions_, observer_, processor);
  EXPECT_EQ(questions_.Asked.size(), 2u);
  EXPECT_EQ(questions_.Asked[0], "a.jpg\ralready exist,overwrite currently file?");
  EXPECT_EQ(report.Processed, 2);
  EXPECT_EQ(report.Outcomes[1].Output, In("b.png"));
  EXPECT_EQ(report.Outcomes[1].Status, PhotoStatus::Written);
}

TEST_F(BatchRunTest, ANewFormatWritesBesideThePhotoAndAsksOnlyWhenTheOutputExists) {
  // The default format writes .jpg beside the photo, so a.png becomes a.jpg. Only b.jpg exists
  // already, so one question is asked.
  BatchInput input = Photos({"a.png", "b.png"});
  std::ofstream(In("b.jpg")) << "old";
  FakeProcessor processor(input.Photos);
  const BatchReport report = RunBatch(input, questions_, observer_, processor);
  EXPECT_EQ(report.Outcomes[0].Output, In("a.jpg"));
  ASSERT_EQ(questions_.Asked.size(), 1u);
  EXPECT_EQ(questions_.Asked[0], "b.jpg\ralready exist,overwrite currently file?");
  EXPECT_EQ(questions_.EndQuestions.size(), 1u);
  EXPECT_EQ(report.OpenFolderPath, In(""));
}

TEST_F(BatchRunTest, LongNamesAreCutInTheQuestion) {
  // The 45-character stem is cut to its first 40 characters plus "...", which also drops the
  // extension.
  const std::string name = std::string(45, 'x') + ".jpg";
  BatchInput input = Photos({name.c_str()});
  FakeProcessor processor(input.Photos);
  RunBatch(input, questions_, observer_, processor);
  ASSERT_EQ(questions_.Asked.size(), 1u);
  EXPECT_EQ(questions_.Asked[0], std::string(40, 'x') + "...\ralready exist,overwrite currently file?");
}

TEST_F(BatchRunTest, AnsweringNoForEveryPhotoEndsWithoutTheEndMessage) {
  BatchInput input = Photos({"a.jpg", "b.jpg"});
  // The run counts as started, but with both photos skipped nothing is processed and the end
  // question is not asked.
  questions_.Answers = {OverwriteAnswer::No, OverwriteAnswer::No};
  FakeProcessor processor(input.Photos);
  const BatchReport report = RunBatch(input, questions_, observer_, processor);
  EXPECT_TRUE(report.Started);
  EXPECT_EQ(report.Skipped, 2);
  EXPECT_TRUE(questions_.EndQuestions.empty());
  EXPECT_TRUE(processor.Done.empty());
}

TEST_F(BatchRunTest, CancelAtTheThirdPhotoKeepsTheFirstTwo) {
  BatchInput input = Photos({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
  // Cancel on c ends the whole run, so d is never asked about, while a and b are still written.
  questions_.Answers = {OverwriteAnswer::Ok, OverwriteAnswer::Ok, OverwriteAnswer::Cancel};
  FakeProcessor processor(input.Photos);
  const BatchReport report = RunBatch(input, questions_, observer_, processor);
  EXPECT_EQ(processor.Done, (std::vector<int>{0, 1}));
  EXPECT_EQ(report.Processed, 2);
  EXPECT_EQ(questions_.EndQuestions.size(), 1u);
}

TEST_F(BatchRunTest, YesToAllStopsAsking) {
  BatchInput input = Photos({"a.jpg", "b.jpg", "c.jpg"});
  // YesToAll on the first question covers every later overwrite.
  questions_.Answers = {OverwriteAnswer::YesToAll};
  FakeProcessor processor(input.Photos);
  const BatchReport report = RunBatch(input, questions_, observer_, processor);
  EXPECT_EQ(questions_.Asked.size(), 1u);
  EXPECT_TRUE(report.YesToAll);
  EXPECT_EQ(processor.Done.size(), 3u);
}

TEST_F(BatchRunTest, OutputFolderChecks) {
  BatchInput input = Photos({"a.jpg"});
  input.Folder = FolderOption::ToFolder;
  FakeProcessor processor(input.Photos);
  // With no folder set, the run tells "Please select output folder!". A folder whose parent is
  // missing gives "current path is disabled".
  EXPECT_FALSE(RunBatch(input, questions_, observer_, processor).Started);
  input.OutputDir = folder_.Path("missing/out");
  EXPECT_FALSE(RunBatch(input, questions_, observer_, processor).Started);
  EXPECT_EQ(questions_.Told, (std::vector<std::string>{"          Please select output folder!",
                                                        "          Error! current path is disabled!"}));
  input.OutputDir = folder_.Path("out");  // one level is made
  const BatchReport report = RunBatch(input, questions_, observer_, processor);
  EXPECT_TRUE(report.Started);
  EXPECT_EQ(report.Outcomes[0].Output, folder_.Path("out/a.jpg"));
  EXPECT_TRUE(fs::exists(folder_.Path("out/a.jpg")));
}

TEST_F(BatchRunTest, AnUnusableOutputFolderSaysWhatIsWrongBesideTheWindowsMessage) {
  BatchInput input = Photos({"a.jpg"});
  input.Folder = FolderOption::ToFolder;
  FakeProcessor processor(input.Photos);
  const struct {
    std::string Folder;
    std::string Problem;
  } cases[] = {
      {"", "is empty"},
      {In("a.jpg"), "is a file, not a folder"},
      {folder_.Path("missing/out"),
       "cannot be made: its parent folder \"" + folder_.Path("missing") + "\" does not exist"},
  };
  for (const auto& c : cases) {
    input.OutputDir = c.Folder;
    const BatchReport report = RunBatch(input, questions_, observer_, processor);
    EXPECT_FALSE(report.Started) << c.Folder;
    EXPECT_EQ(report.FolderProblem, c.Problem);
  }
  EXPECT_EQ(questions_.Told.back(), "          Error! current path is disabled!");
  EXPECT_TRUE(processor.Done.empty());
}

TEST_F(BatchRunTest, AMissingPhotoFailsBeforeAnyQuestionWhateverTheAnswerWouldBe) {
  BatchInput input = Photos({"a.jpg"});
  // typo.jpg is at index 0 and does not exist. It fails before any question, so only a.jpg, at
  // index 1, is asked about and processed.
  input.Photos.insert(input.Photos.begin(), In("typo.jpg"));
  input.FormatIndex = 0;  // every output is its own photo: the question would come
  for (const OverwriteAnswer answer : {OverwriteAnswer::Ok, OverwriteAnswer::No}) {
    ScriptedQuestions questions;
    questions.Answers = {answer, answer};
    FakeProcessor processor(input.Photos);
    const BatchReport report = RunBatch(input, questions, observer_, processor);
    ASSERT_EQ(report.Outcomes.size(), 2u);
    EXPECT_EQ(report.Outcomes[0].Status, PhotoStatus::Failed);
    EXPECT_EQ(report.Outcomes[0].Reason, "Cannot read \"typo.jpg\": No such file or directory.");
    EXPECT_EQ(questions.Asked.size(), 1u);  // for a.jpg only
    EXPECT_EQ(report.Skipped, answer == OverwriteAnswer::No ? 1 : 0);
    EXPECT_EQ(processor.Done, answer == OverwriteAnswer::No ? std::vector<int>{} : std::vector<int>{1});
  }
}

TEST_F(BatchRunTest, FailuresAreReportedNotSwallowed) {
  BatchInput input = Photos({"a.png", "b.png", "c.png"});
  FakeProcessor processor(input.Photos);
  // The exception text becomes the Reason. The failed photo still counts in Processed (3), and the
  // end question lists it.
  processor.Failing = {1};
  const BatchReport report = RunBatch(input, questions_, observer_, processor);
  ASSERT_EQ(report.Failures().size(), 1u);
  EXPECT_EQ(report.Failures()[0].Reason, "cannot read it");
  EXPECT_EQ(report.Processed, 3);
  ASSERT_EQ(questions_.EndQuestions.size(), 1u);
  EXPECT_EQ(questions_.EndQuestions[0],
            "                 Image processing finished!\r       1 photo could not be processed:\r"
            "       b.png: cannot read it\r       Do you want to open the destination folder?");
}

TEST_F(BatchRunTest, RenamedOutputsUseTheNewNamesAndRefuseUnsafeOnes) {
  BatchInput input = Photos({"a.png", "b.png", "c.png"});
  // A new name's extension is replaced by .jpg. "../escape.png" is refused for its path separator
  // and nothing is written outside the folder. "x" simply gains .jpg.
  input.NewNames = {{"HOLIDAY_1.PNG", "../escape.png", "x"}};
  FakeProcessor processor(input.Photos);
  const BatchReport report = RunBatch(input, questions_, observer_, processor);
  EXPECT_EQ(report.Outcomes[0].Output, In("HOLIDAY_1.jpg"));
  EXPECT_EQ(report.Outcomes[1].Status, PhotoStatus::Failed);
  EXPECT_NE(report.Outcomes[1].Reason.find("path separator"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_.Path("escape.jpg")));
  EXPECT_EQ(report.Outcomes[2].Output, In("x.jpg"));  // a name without a dot gets the extension
}

TEST_F(BatchRunTest, TheSameNewNameForEveryPhotoAsksFromTheSecondOn) {
  BatchInput input = Photos({"a.png", "b.png"});
  // The first photo writes same.jpg, so the second finds it existing; that is the only question.
  input.NewNames = {{"same.png", "same.png"}};
  FakeProcessor processor(input.Photos);
  RunBatch(input, questions_, observer_, processor);
  EXPECT_EQ(questions_.Asked.size(), 1u);
}

TEST_F(BatchRunTest, AStopAfterAPhotoIsWrittenEndsTheRunWithoutCountingIt) {
  BatchInput input = Photos({"a.png", "b.png", "c.png"});
  FakeProcessor processor(input.Photos);
  StopAfter observer(2);
  const BatchReport report = RunBatch(input, questions_, observer, processor);
  // Both photos are written, yet the stop that follows the second leaves Processed at 1.
  EXPECT_EQ(processor.Done, (std::vector<int>{0, 1}));
  EXPECT_EQ(report.Processed, 1);
}

TEST_F(BatchRunTest, AParallelRunMatchesASerialOne) {
  BatchInput input = Photos({"a.png", "b.png", "c.png", "d.png", "e.png"});
  // c is renamed to n1 like a, so it is asked about and overwrites (Ok). n4.jpg already exists and
  // is skipped (No). The serial run therefore asks two questions in that order.
  input.NewNames = {{"n1.png", "n2.png", "n1.png", "n4.png", "n5.png"}};
  std::ofstream(In("n4.jpg")) << "old";
  questions_.Answers = {OverwriteAnswer::Ok, OverwriteAnswer::No};
  FakeProcessor serialProcessor(input.Photos);
  const BatchReport serial = RunBatch(input, questions_, observer_, serialProcessor);
  const std::string n1 = [&] { std::ifstream in(In("n1.jpg")); std::string s; in >> s; return s; }();

  // These removals restore the files the serial run made, so the parallel run meets the same
  // existing n4.jpg and the same questions.
  fs::remove(In("n1.jpg"));
  fs::remove(In("n2.jpg"));
  fs::remove(In("n5.jpg"));
  ScriptedQuestions parallelQuestions;
  parallelQuestions.Answers = questions_.Answers;
  // The factory gives each of the 3 jobs its own processor.
  const BatchReport parallel = RunBatchInParallel(
      input, parallelQuestions, observer_, [&] { return std::make_unique<FakeProcessor>(input.Photos); }, 3);
  EXPECT_EQ(parallelQuestions.Asked, questions_.Asked);
  ASSERT_EQ(parallel.Outcomes.size(), serial.Outcomes.size());
  for (std::size_t i = 0; i < serial.Outcomes.size(); ++i) {
    EXPECT_EQ(parallel.Outcomes[i].Output, serial.Outcomes[i].Output);
    EXPECT_EQ(parallel.Outcomes[i].Status, serial.Outcomes[i].Status);
  }
  EXPECT_EQ(parallel.Processed, serial.Processed);
  EXPECT_EQ(parallel.Skipped, serial.Skipped);
  std::ifstream in(In("n1.jpg"));
  std::string written;
  in >> written;
  // n1.jpg must hold c.png's path, the later photo, even when the jobs run concurrently.
  EXPECT_EQ(written, n1);  // the later photo wins, as in the serial run
}

TEST_F(BatchRunTest, JobsOnEveryCoreLeaveEachPhotoOneThread) {
  const BatchInput input = Photos({"a.png", "b.png", "c.png"});
  const int cores = UsableCores();
  const int alone = ThreadsForPicture(Surface(2048, 2048));
  std::vector<int> noted;
  std::mutex mutex;
  RunBatchInParallel(
      input, questions_, observer_, [&] { return std::make_unique<ThreadNoting>(noted, mutex); }, cores);
  // With a job on every core, each photo's picture work is held to one thread. The old allowance
  // returns after the run, and a serial run gets it for every photo.
  EXPECT_EQ(noted, std::vector<int>(3, 1));
  EXPECT_EQ(ThreadsForPicture(Surface(2048, 2048)), alone);  // lifted after the run

  noted.clear();
  ThreadNoting serial(noted, mutex);
  RunBatch(input, questions_, observer_, serial);
  EXPECT_EQ(noted, std::vector<int>(3, alone));
}

}  // namespace
}  // namespace stampora

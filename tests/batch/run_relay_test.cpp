#include "batch/run_relay.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

// The window's thread in small: the calls the run posts are run here, in
// the order they came, until the run has ended.
class WindowThread {
 public:
  void Post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
    posted_.notify_one();
  }

  // Runs run on a thread of its own and the posted calls here.
  void Run(const std::function<void()>& run) {
    bool done = false;
    std::thread worker([&] {
      run();
      Post([&] { done = true; });
    });
    while (!done) Take()();
    worker.join();
  }

 private:
  std::function<void()> Take() {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [&] { return !calls_.empty(); });
    auto call = std::move(calls_.front());
    calls_.pop_front();
    return call;
  }

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> calls_;
};

// The window's questions and progress: what came, in order, and whether it
// came on the window's thread.
class WindowSide : public BatchQuestions, public BatchObserver {
 public:
  std::vector<std::string> Events;
  std::vector<OverwriteAnswer> Answers;
  bool ElsewhereThanTheWindow = false;
  std::function<void(int)> OnPhotoStarted = [](int) {};

  OverwriteAnswer AskOverwrite(const std::string&, const std::string& name) override {
    Note("asked " + name);
    return Answers.at(asked_++);
  }
  void Tell(const std::string& message) override { Note("told " + message); }
  bool AskOkCancel(const std::string&) override {
    Note("end question");
    return true;
  }
  void RunStarted(int count) override { Note("started " + std::to_string(count)); }
  void PhotoStarted(int started) override {
    Note("photo " + std::to_string(started));
    OnPhotoStarted(started);
  }
  void PhotoFinished(const PhotoOutcome& outcome) override {
    Note("finished " + fs::path(outcome.Source).filename().string());
  }
  void LoopEnded(const BatchReport& report) override {
    Note("loop ended, yes to all " + std::to_string(report.YesToAll));
  }

 private:
  void Note(const std::string& event) {
    ElsewhereThanTheWindow |= std::this_thread::get_id() != window_;
    Events.push_back(event);
  }

  std::thread::id window_ = std::this_thread::get_id();
  std::size_t asked_ = 0;
};

// Writes the photo's name into its output; the first photo waits at a gate
// when there is one.
class GatedProcessor : public PhotoProcessor {
 public:
  explicit GatedProcessor(const std::vector<std::string>& photos) : photos_(photos) {}
  std::optional<std::shared_future<void>> Gate;

  ProcessedPhoto Process(int index, const std::string& output) override {
    if (index == 0 && Gate) Gate->wait();
    std::ofstream(output) << photos_[index];
    return {};
  }

 private:
  const std::vector<std::string>& photos_;
};

class RunRelayTest : public testing::Test {
 protected:
  BatchInput Photos(std::initializer_list<const char*> names) {
    BatchInput input;
    for (const char* name : names) {
      input.Photos.push_back(in_ + name);
      std::ofstream(input.Photos.back()) << "photo";
    }
    return input;
  }

  BatchReport Run(const BatchInput& input, GatedProcessor& processor) {
    BatchReport report;
    window_.Run([&] { report = RunBatch(input, relay_, relay_, processor); });
    return report;
  }

  test::ScratchFolder folder_;
  const std::string in_ = folder_.MakeFolder("in");
  WindowThread window_;
  WindowSide side_;
  RunRelay relay_{side_, side_, [this](std::function<void()> call) { window_.Post(std::move(call)); }};
};

// The questions are asked on the window's thread in list order, among the
// photos, and what the window does after the photos comes before the end
// question.
TEST_F(RunRelayTest, EverythingReachesTheWindowsThreadInTheRunsOrder) {
  BatchInput input = Photos({"a.jpg", "b.jpg"});
  input.FormatIndex = 0;  // each photo is its own output
  side_.Answers = {OverwriteAnswer::Ok, OverwriteAnswer::YesToAll};
  GatedProcessor processor(input.Photos);
  const BatchReport report = Run(input, processor);
  EXPECT_FALSE(side_.ElsewhereThanTheWindow);
  const std::vector<std::string> expected = {"started 2",  "photo 1",    "asked a.jpg",
                                             "finished a.jpg", "photo 2", "asked b.jpg",
                                             "finished b.jpg", "loop ended, yes to all 1", "end question"};
  EXPECT_EQ(side_.Events, expected);
  EXPECT_EQ(report.Processed, 2);
  EXPECT_TRUE(report.OpenFolderRequested);
}

// A stop asked for while a photo is under way ends the run once that photo
// is written; the run does not wait for the window to take it.
TEST_F(RunRelayTest, AStopDuringAPhotoEndsTheRunAfterIt) {
  BatchInput input = Photos({"a.png", "b.png", "c.png"});
  input.Folder = FolderOption::ToFolder;
  input.OutputDir = folder_.MakeFolder("out");
  input.FormatIndex = 1;
  GatedProcessor processor(input.Photos);
  std::promise<void> open;
  processor.Gate = open.get_future().share();
  side_.OnPhotoStarted = [&](int started) {
    if (started != 1) return;
    relay_.RequestStop();
    EXPECT_FALSE(fs::exists(input.OutputDir + "a.jpg")) << "the photo is still under way";
    open.set_value();
  };
  const BatchReport report = Run(input, processor);
  EXPECT_TRUE(fs::exists(input.OutputDir + "a.jpg"));
  EXPECT_FALSE(fs::exists(input.OutputDir + "b.jpg"));
  EXPECT_FALSE(fs::exists(input.OutputDir + "c.jpg"));
  EXPECT_EQ(report.Processed, 0) << "a photo written while the stop was asked for is not counted";
  EXPECT_EQ(side_.Events.back(), "loop ended, yes to all 0") << "nothing finished: no end question";
}

}  // namespace
}  // namespace stampora

/*
 * Gathers every shipped picture as a relative path plus a writer closure that draws and saves it,
 * and runs those writers in parallel. It then builds and saves the ready designs one at a time.
 * The designs come last because FittedPicture reads pictures that must already be in the folder.
 * WriteFile makes the parent folders and wraps any error with the path. RunInParallel shares an
 * atomic counter among its workers and keeps only the first failure.
 */
#include "resources/shipped_data.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/design_file.h"
#include "resources/art_files.h"
#include "resources/default_watermark.h"
#include "resources/frame_patterns.h"
#include "resources/gallery.h"
#include "resources/ready_designs.h"
#include "resources/textures.h"

namespace stampora::art {

namespace {

namespace fs = std::filesystem;

ShippedFile PictureFile(std::string relativePath, QImage (*draw)(), void (*write)(const std::string&, const QImage&)) {
  // draw and write are plain function pointers captured by value, so the closure holds no
  // references.
  return {std::move(relativePath), [draw, write](const std::string& path) { write(path, draw()); }};
}

// Runs every job on `threads` threads; the first failure is thrown once all
// have stopped.
void RunInParallel(const std::vector<std::function<void()>>& jobs, int threads) {
  std::atomic<std::size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto work = [&] {
    // Each thread claims the next index with next++.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
        // Setting next to the job count makes every thread stop after the job it is running.
        next = jobs.size();
      }
    }
  };
  std::vector<std::jthread> workers;
  // The calling thread works as well, so threads of 1 runs everything inline. Clearing the
  // jthreads joins them before failure is read.
  for (int i = 1; i < threads; ++i) workers.emplace_back(work);
  work();
  workers.clear();
  if (failure) std::rethrow_exception(failure);
}

// Writes the file through `write`, in a folder made as needed; a failure
// names the file.
void WriteFile(const std::string& path, const std::function<void(const std::string&)>& write) {
  try {
    fs::create_directories(fs::path(path).parent_path());
    write(path);
  } catch (const std::exception& error) {
    throw std::runtime_error("cannot write \"" + path + "\": " + error.what());
  }
}

}  // namespace

std::vector<ShippedFile> ShippedPictures() {
  std::vector<ShippedFile> files;
  for (const GalleryCategory& category : GalleryCategories()) {
    for (const Drawing& drawing : category.Pictures) {
      files.push_back(PictureFile(std::string("Example/") + category.Folder + "/" + drawing.FileName, drawing.Draw,
                                  WritePngWithAlpha));
    }
  }
  for (const Drawing& drawing : FramePatterns())
    files.push_back(PictureFile(std::string("pattern/") + drawing.FileName, drawing.Draw, WriteTargaWithAlpha));
  for (const Drawing& drawing : Textures())
    files.push_back(PictureFile(std::string("Texture/") + drawing.FileName, drawing.Draw, WritePng));
  files.push_back(PictureFile(DefaultWatermarkFile, DrawDefaultWatermark, WritePngWithAlpha));
  return files;
}

void WriteShippedData(const std::string& programFolder, int threads) {
  // Appending an empty element gives a trailing separator, so the folder and a relative path join
  // with plain string concatenation.
  const std::string folder = (fs::path(programFolder) / "").string();
  const std::vector<ShippedFile> pictures = ShippedPictures();
  std::vector<std::function<void()>> jobs;
  for (const ShippedFile& picture : pictures)
    jobs.push_back([&picture, &folder] { WriteFile(folder + picture.RelativePath, picture.Write); });
  RunInParallel(jobs, threads);

  DesignMaker maker(folder);
  for (const ReadyDesign& design : ReadyDesigns()) {
    // Make runs inside the writer, so an error while building a design is also reported with the
    // design's path.
    WriteFile(folder + DesignsFolder + "/" + design.FileName,
              [&](const std::string& path) { SaveDesignFile(path, design.Make(maker)); });
  }
}

}  // namespace stampora::art

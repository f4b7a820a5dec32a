/*
 * Reports a batch run as the batch calls it. RunStarted records the photo count, and PhotoStarted
 * and PhotoFinished redraw a progress bar on standard error. Summarise closes the run with totals.
 * Outcomes go to standard output as plain lines or, in JSON mode, as one object per line from
 * OutcomeJson. Plain-mode failures and all warnings go to standard error. A mutex keeps the
 * per-photo calls from interleaving their output.
 */
#include "cli/run_reporter.h"

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <iostream>

namespace stampora {

namespace {

// Declined outcomes are reported as "skipped", and a value outside the three cases falls through
// to "failed".
const char* StatusName(PhotoStatus status) {
  switch (status) {
    case PhotoStatus::Written: return "written";
    case PhotoStatus::Declined: return "skipped";
    case PhotoStatus::Failed: return "failed";
  }
  return "failed";
}

}  // namespace

std::string OutcomeJson(const PhotoOutcome& outcome) {
  QJsonObject object{{"index", outcome.Index},
                     {"source", QString::fromStdString(outcome.Source)},
                     {"output", QString::fromStdString(outcome.Output)},
                     {"status", StatusName(outcome.Status)}};
  // Optional keys appear only when they carry something: no empty reason, no empty warnings array,
  // and the block fields only when Blocks holds a value.
  if (!outcome.Reason.empty()) object.insert("reason", QString::fromStdString(outcome.Reason));
  QJsonArray warnings;
  for (const auto& warning : outcome.Warnings) warnings.append(QString::fromStdString(warning));
  if (!warnings.isEmpty()) object.insert("warnings", warnings);
  if (const auto& blocks = outcome.Blocks) {
    object.insert("path", blocks->Kept ? "kept-blocks" : "whole");
    if (blocks->Kept) {
      object.insert("mcus", blocks->Mcus);
      object.insert("reencoded_mcus", blocks->ReencodedMcus);
    } else {
      object.insert("fallback", QString::fromStdString(blocks->Fallback));
    }
  }
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::string BlocksNote(const BlockKeeping& blocks) {
  if (!blocks.Kept) return "written whole: " + blocks.Fallback;
  // For example, 12 re-encoded out of 300 gives "kept blocks, 12 of 300 MCUs encoded again".
  return "kept blocks, " + std::to_string(blocks.ReencodedMcus) + " of " + std::to_string(blocks.Mcus) +
         " MCUs encoded again";
}

// The bar is drawn only when standard error is a terminal.
RunReporter::RunReporter(bool json) : json_(json), bar_(::isatty(STDERR_FILENO)) {}

void RunReporter::RunStarted(int photoCount) { count_ = photoCount; }

void RunReporter::PhotoStarted(int) {
  std::lock_guard lock(mutex_);
  DrawBar();
}

void RunReporter::PhotoFinished(const PhotoOutcome& outcome) {
  std::lock_guard lock(mutex_);
  ++finished_;
  // The bar's line is wiped before the outcome is printed and redrawn after it, so the bar always
  // sits below the latest line.
  ClearBar();
  if (json_) {
    std::cout << OutcomeJson(outcome) << std::endl;
  } else if (outcome.Status == PhotoStatus::Failed) {
    std::cerr << "failed: " << outcome.Source << ": " << outcome.Reason << "\n";
  } else {
    std::cout << StatusName(outcome.Status) << ": " << outcome.Source << " -> " << outcome.Output;
    if (outcome.Blocks) std::cout << " (" << BlocksNote(*outcome.Blocks) << ")";
    std::cout << std::endl;
  }
  for (const auto& warning : outcome.Warnings) std::cerr << "warning: " << outcome.Source << ": " << warning << "\n";
  DrawBar();
}

void RunReporter::DrawBar() {
  if (!bar_ || count_ == 0) return;
  constexpr int Width = 30;
  // With 30 cells, 3 of 8 finished gives 3 * 30 / 8 = 11 filled cells, since integer division
  // rounds down; a count_ of zero returns early so it is never divided by.
  const int filled = finished_ * Width / count_;
  std::cerr << "\r[" << std::string(filled, '#') << std::string(Width - filled, ' ') << "] " << finished_ << "/"
            << count_ << std::flush;
}

void RunReporter::ClearBar() const {
  if (bar_) std::cerr << "\r\033[K" << std::flush;
}

void RunReporter::Summarise(const BatchReport& report) const {
  ClearBar();
  int written = 0;
  // Written photos are counted from the outcomes, while skips come from the report's own count.
  for (const auto& outcome : report.Outcomes) written += outcome.Status == PhotoStatus::Written;
  const auto failures = report.Failures();
  std::cerr << written << " written, " << report.Skipped << " skipped, " << failures.size() << " failed\n";
  const auto kept = std::count_if(report.Outcomes.begin(), report.Outcomes.end(),
                                  [](const PhotoOutcome& outcome) { return outcome.Blocks && outcome.Blocks->Kept; });
  const auto whole = std::count_if(report.Outcomes.begin(), report.Outcomes.end(),
                                   [](const PhotoOutcome& outcome) { return outcome.Blocks && !outcome.Blocks->Kept; });
  if (kept + whole > 0) std::cerr << kept << " kept their JPEG blocks, " << whole << " written whole\n";
  for (const auto& failure : failures) std::cerr << "  " << failure.Source << ": " << failure.Reason << "\n";
}

}  // namespace stampora

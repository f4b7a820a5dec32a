#include "cli/run_reporter.h"

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>

namespace stampora {

namespace {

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
  if (!outcome.Reason.empty()) object.insert("reason", QString::fromStdString(outcome.Reason));
  QJsonArray warnings;
  for (const auto& warning : outcome.Warnings) warnings.append(QString::fromStdString(warning));
  if (!warnings.isEmpty()) object.insert("warnings", warnings);
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

RunReporter::RunReporter(bool json) : json_(json), bar_(::isatty(STDERR_FILENO)) {}

void RunReporter::RunStarted(int photoCount) { count_ = photoCount; }

void RunReporter::PhotoStarted(int) {
  std::lock_guard lock(mutex_);
  DrawBar();
}

void RunReporter::PhotoFinished(const PhotoOutcome& outcome) {
  std::lock_guard lock(mutex_);
  ++finished_;
  ClearBar();
  if (json_) {
    std::cout << OutcomeJson(outcome) << std::endl;
  } else if (outcome.Status == PhotoStatus::Failed) {
    std::cerr << "failed: " << outcome.Source << ": " << outcome.Reason << "\n";
  } else {
    std::cout << StatusName(outcome.Status) << ": " << outcome.Source << " -> " << outcome.Output << std::endl;
  }
  for (const auto& warning : outcome.Warnings) std::cerr << "warning: " << outcome.Source << ": " << warning << "\n";
  DrawBar();
}

void RunReporter::DrawBar() {
  if (!bar_ || count_ == 0) return;
  constexpr int Width = 30;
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
  for (const auto& outcome : report.Outcomes) written += outcome.Status == PhotoStatus::Written;
  const auto failures = report.Failures();
  std::cerr << written << " written, " << report.Skipped << " skipped, " << failures.size() << " failed\n";
  for (const auto& failure : failures) std::cerr << "  " << failure.Source << ": " << failure.Reason << "\n";
}

}  // namespace stampora

/*
 * Builds the end-of-run texts from the failed photos. The question is a heading, an optional
 * two-line failure block and the closing question, joined with carriage returns and indented with
 * spaces. The full list joins path and reason pairs with newlines.
 */
#include "batch/ui/run_messages.h"

#include <QStringList>

#include "platform/paths/path_parts.h"

namespace stampora {
namespace {

// The dialog holds a few short lines: two names at most, each cut.
constexpr std::size_t NamesShown = 2;
// A name longer than this keeps its first 24 characters plus "...", so a 30-character name becomes
// 27 characters.
constexpr qsizetype NameLength = 24;

QString ShortName(const std::string& path) {
  const QString name = QString::fromStdString(FileNameOf(path));
  return name.size() > NameLength ? name.left(NameLength) + "..." : name;
}

QString FailureLines(const std::vector<PhotoOutcome>& failures) {
  // One failure gets its own wording so the count never reads "1 photos".
  const QString count = failures.size() == 1 ? "       1 photo could not be processed:"
                                             : QString("       %1 photos could not be processed:").arg(failures.size());
  QStringList names;
  // Stops at whichever is smaller, the failure count or NamesShown.
  for (std::size_t i = 0; i < failures.size() && i < NamesShown; ++i) names << ShortName(failures[i].Source);
  QString shown = "       " + names.join(", ");
  // With 5 failures, two names are shown followed by " and 3 more".
  if (failures.size() > NamesShown) shown += QString(" and %1 more").arg(failures.size() - NamesShown);
  return count + "\r" + shown + "\r";
}

}  // namespace

QString EndOfRunQuestion(const std::vector<PhotoOutcome>& failures) {
  // With no failures the block is left out, leaving only the heading and the question.
  return "                 Image processing finished!\r" + (failures.empty() ? QString() : FailureLines(failures)) +
         "       Do you want to open the destination folder?";
}

QString FailureList(const std::vector<PhotoOutcome>& failures) {
  QStringList lines;
  for (const PhotoOutcome& failure : failures)
    lines << QString::fromStdString(failure.Source) + ": " + QString::fromStdString(failure.Reason);
  // No trailing newline; an empty failure list gives an empty string.
  return lines.join("\n");
}

}  // namespace stampora

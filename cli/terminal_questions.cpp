/*
 * Answers the batch run's questions from the overwrite policy or, under Ask, from a prompt read on
 * standard input; messages are flattened to one line on standard error.
 */
#include "cli/terminal_questions.h"

#include <unistd.h>

#include <iostream>
#include <string>

namespace stampora {

TerminalQuestions::TerminalQuestions(OverwritePolicy policy)
    // Without a terminal nobody can answer: existing files are kept.
    : policy_(policy == OverwritePolicy::Ask && !::isatty(STDIN_FILENO) ? OverwritePolicy::Skip : policy) {}

OverwriteAnswer TerminalQuestions::AskOverwrite(const std::string&, const std::string& fullName) {
  if (policy_ == OverwritePolicy::All) return OverwriteAnswer::Ok;
  if (policy_ == OverwritePolicy::Skip) return OverwriteAnswer::No;
  for (;;) {
    // The prompt takes the progress bar's line.
    if (::isatty(STDERR_FILENO)) std::cerr << "\r\033[K";
    std::cerr << fullName << " already exists. Overwrite? [o]k, [a]ll, [n]o, [c]ancel: " << std::flush;
    std::string answer;
    // End of input cancels the run, and an empty or unknown answer asks again.
    if (!std::getline(std::cin, answer)) return OverwriteAnswer::Cancel;
    switch (answer.empty() ? ' ' : answer.front()) {
      // 'y' is taken as ok as well.
      case 'o': case 'O': case 'y': case 'Y': return OverwriteAnswer::Ok;
      case 'a': case 'A': return OverwriteAnswer::YesToAll;
      case 'n': case 'N': return OverwriteAnswer::No;
      case 'c': case 'C': return OverwriteAnswer::Cancel;
      default: break;
    }
  }
}

void TerminalQuestions::Tell(const std::string& message) { std::cerr << "stampora-batch: " << PlainMessage(message) << "\n"; }

bool TerminalQuestions::AskOkCancel(const std::string&) { return false; }

// Runs of spaces, CR and LF become one space, and leading and trailing ones are dropped: "
// Hello\r\n  world \n" becomes "Hello world". Tabs are kept as they are.
std::string PlainMessage(const std::string& message) {
  std::string plain;
  bool blank = true;
  for (char c : message) {
    const bool space = c == ' ' || c == '\r' || c == '\n';
    if (space && blank) continue;
    plain += space ? ' ' : c;
    blank = space;
  }
  while (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return plain;
}

}  // namespace stampora

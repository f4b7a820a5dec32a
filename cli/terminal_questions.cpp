#include "cli/terminal_questions.h"

#include <unistd.h>

#include <iostream>
#include <string>

namespace stampora {

TerminalQuestions::TerminalQuestions(OverwritePolicy policy)
    // Without a terminal nobody can answer: existing files are kept.
    : policy_(policy == OverwritePolicy::Ask && !::isatty(STDIN_FILENO) ? OverwritePolicy::Skip : policy) {}

ConfirmAnswer TerminalQuestions::AskOverwrite(const std::string&, const std::string& fullName) {
  if (policy_ == OverwritePolicy::All) return ConfirmAnswer::Ok;
  if (policy_ == OverwritePolicy::Skip) return ConfirmAnswer::No;
  for (;;) {
    std::cerr << fullName << " already exists. Overwrite? [o]k, [a]ll, [n]o, [c]ancel: " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) return ConfirmAnswer::Cancel;
    switch (answer.empty() ? ' ' : answer.front()) {
      case 'o': case 'O': case 'y': case 'Y': return ConfirmAnswer::Ok;
      case 'a': case 'A': return ConfirmAnswer::YesToAll;
      case 'n': case 'N': return ConfirmAnswer::No;
      case 'c': case 'C': return ConfirmAnswer::Cancel;
      default: break;
    }
  }
}

void TerminalQuestions::Tell(const std::string& message) { std::cerr << "stampora-batch: " << PlainMessage(message) << "\n"; }

bool TerminalQuestions::AskOkCancel(const std::string&) { return false; }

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

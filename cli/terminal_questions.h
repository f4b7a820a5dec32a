#pragma once
// The batch run's questions answered on the command line: by the overwrite
// policy, or by the user at a terminal prompt.

#include "batch/batch_run.h"
#include "cli/run_options.h"

namespace stampora {

class TerminalQuestions final : public BatchQuestions {
 public:
  explicit TerminalQuestions(OverwritePolicy policy);

  OverwriteAnswer AskOverwrite(const std::string& question, const std::string& fullName) override;
  void Tell(const std::string& message) override;
  // The end of the run: nothing to open here.
  bool AskOkCancel(const std::string& message) override;

 private:
  OverwritePolicy policy_;
};

// A dialog text as one line: its centring blanks trimmed, line breaks as spaces.
std::string PlainMessage(const std::string& message);

}  // namespace stampora

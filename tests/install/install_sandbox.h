#pragma once
// A place to install Stampora into for one test: a prefix whose name has
// spaces and non-ASCII letters, and XDG data, config and runtime folders that
// the environment points at while the sandbox lives. Also the few helpers the
// install tests share for running programs.

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace stampora::test {

struct Finished {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// Runs a program to its end (at most five minutes) with the given environment.
Finished RunProgram(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Every file and link under a folder, with full paths, sorted.
QStringList FilesUnder(const QString& folder);

class InstallSandbox {
 public:
  // The prefix is a folder of that name in the sandbox.
  explicit InstallSandbox(const QString& prefixName = "prefix with space ü");
  ~InstallSandbox();
  InstallSandbox(const InstallSandbox&) = delete;
  InstallSandbox& operator=(const InstallSandbox&) = delete;

  QString Root() const { return Temporary.path(); }
  QString Prefix() const { return Root() + '/' + PrefixName; }
  QString ProgramFolder() const { return Prefix() + "/lib/stampora"; }
  QString GroupFolder() const { return Root() + "/data/applications/Stampora"; }

  // `cmake --install` of this build into the prefix; the run's result.
  Finished Install() const;
  // The uninstall log's path lines, in order.
  QStringList LoggedFiles() const;

 private:
  QTemporaryDir Temporary;
  QString PrefixName;
  QList<QByteArray> Saved;  // the variables' values before, restored after
};

}  // namespace stampora::test

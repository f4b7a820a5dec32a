/*
 * Helpers for the install tests: running programs, listing files, and the sandbox. The sandbox
 * constructor saves three XDG variables, then points them at folders under its temporary root. The
 * destructor restores them by index, so Saved has to stay parallel to Variables. Install runs
 * cmake --install into the prefix, and LoggedFiles reads the uninstall log that install writes.
 */
#include "tests/install/install_sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

namespace stampora::test {
namespace {

constexpr const char* Variables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"};

}  // namespace

Finished RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  Finished finished;
  // Limit of five minutes. On timeout the process is killed and awaited, and ExitCode stays -1.
  if (!process.waitForFinished(300000)) {
    process.kill();
    process.waitForFinished();
    finished.Err = program + " did not finish: " + process.errorString();
    return finished;
  }
  // A crash is reported as exit code -1.
  finished.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  finished.Out = QString::fromUtf8(process.readAllStandardOutput());
  finished.Err = QString::fromUtf8(process.readAllStandardError());
  return finished;
}

QStringList FilesUnder(const QString& folder) {
  QStringList files;
  // Recurses and includes hidden and system entries, so links are listed as well.
  QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(it.next());
  files.sort();
  return files;
}

InstallSandbox::InstallSandbox(const QString& prefixName) : PrefixName(prefixName) {
  for (const char* variable : Variables) Saved.append(qgetenv(variable));
  const QString runtime = Root() + "/runtime";
  QDir().mkpath(runtime);
  // Owner-only access, as the XDG base directory rules require of the runtime folder.
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_DATA_HOME", QFile::encodeName(Root() + "/data"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(Root() + "/config"));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

InstallSandbox::~InstallSandbox() {
  for (int i = 0; i < Saved.size(); ++i) {
    // A variable that was empty before is unset afterwards rather than set to empty.
    if (Saved[i].isEmpty())
      qunsetenv(Variables[i]);
    else
      qputenv(Variables[i], Saved[i]);
  }
}

Finished InstallSandbox::Install() const {
  return RunProgram(CMAKE_PROGRAM, {"--install", STAMPORA_BUILD_DIR, "--prefix", Prefix()});
}

QStringList InstallSandbox::LoggedFiles() const {
  QFile log(ProgramFolder() + "/Uninstall.txt");
  if (!log.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
  lines.removeAll(QString());
  // Blank lines are dropped first, then the log's first line is skipped.
  return lines.mid(1);
}

}  // namespace stampora::test

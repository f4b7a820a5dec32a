#pragma once
// A temporary place for one test: a program folder whose name has spaces and
// non-ASCII letters, and XDG data and config folders that the environment
// points at while the sandbox lives.

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace stampora::uninstall::test {

class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  QString Root() const { return Temporary.path(); }
  QString ProgramFolder() const { return Root() + "/Program Files ü/Stampora"; }
  QString InProgram(const QString& relative) const { return ProgramFolder() + '/' + relative; }
  QString DataHome() const { return Root() + "/data"; }
  QString ConfigHome() const { return Root() + "/config"; }
  QString GroupFolder() const { return DataHome() + "/applications/Stampora"; }
  QString KeyFile() const { return ConfigHome() + "/Uninstall.ini"; }
  QString AnswersFile() const { return Root() + "/answers"; }

  // Writes a file, making its folders.
  static void Write(const QString& path, const QByteArray& content);
  static QByteArray Read(const QString& path);

  // "Uninstall.txt" in the program folder: the right first line, then the paths.
  void WriteLog(const QStringList& paths) const;
  // A copy of the built uninstaller in the program folder under that name.
  QString AddUninstaller(const QString& name) const;
  // The scripted answers for the program's message boxes, one per box.
  void Answer(const QStringList& answers) const;
  // The boxes shown so far, one "title<TAB>text<TAB>answer" each.
  QStringList ShownBoxes() const;

 private:
  QTemporaryDir Temporary;
};

// True once the sandbox has at least that many boxes shown and no "Utemp" and
// no clean-up script remain: the temporary uninstaller is done with.
bool HandedOverAndCleanedUp(const Sandbox& sandbox, int boxes);

// Polls until the condition holds, for at most half a minute.
bool WaitUntil(const std::function<bool()>& condition);

bool EntryExists(const QString& path);

}  // namespace stampora::uninstall::test

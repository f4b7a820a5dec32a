#pragma once
// TForm1 of the uninstaller: its window and its two phases. Started as
// "Uninstall" it asks, checks that Stampora is not running and hands over to a
// copy of itself, "Utemp"; under any other name it is that copy and removes the
// installation listed in "Uninstall.txt". Every close leaves the clean-up
// script running.

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace stampora::uninstall {

class MessageBoxes;

inline constexpr char FirstPhaseProgramName[] = "Uninstall";

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1(const QString& programFile, const MessageBoxes& boxes);

  // Plays the phase the program file's name selects. Returns false when the
  // program is to end without showing the window.
  bool FormCreate();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  bool FirstPhase();
  bool SecondPhase();
  void Timer1Timer();
  void RemoveInstallation();
  QStringList RemoveListedFiles();
  void ReportRemoval(const QStringList& notRemoved);

  const QString ProgramFile;
  const QString ProgramFolder;
  const MessageBoxes& Boxes;
  QLabel* Label30 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QTimer* Timer1 = nullptr;
  QStringList LogLines;
  bool UninstallAbort = false;
  bool ProgramRunning = false;
  bool Removing = false;
};

}  // namespace stampora::uninstall

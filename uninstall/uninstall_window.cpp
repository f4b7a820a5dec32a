/*
 * Drives the uninstaller's window through two phases picked by the program file's name. The first
 * asks for confirmation, refuses while Stampora runs, and otherwise starts a temporary copy. The
 * second reads the log; a one-second timer started on the first show then removes the program
 * group, the uninstall key and each listed file while the label and progress bar follow.
 * UninstallAbort, ProgramRunning and Removing steer the timer and closing, and every accepted
 * close starts the clean-up script.
 */
#include "uninstall/uninstall_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "uninstall/cleanup_script.h"
#include "uninstall/listed_file.h"
#include "uninstall/message_boxes.h"
#include "uninstall/program_group.h"
#include "uninstall/running_programs.h"
#include "uninstall/temporary_copy.h"
#include "uninstall/uninstall_key.h"
#include "uninstall/uninstall_log.h"
#include "uninstall/uninstall_picture.h"

namespace stampora::uninstall {
namespace {

constexpr char TipTitle[] = "Tip";
// With 13 failures the text lists ten paths and then "(and 3 more)".
constexpr int MaxListedFailures = 10;

QLabel* AddLabel(QWidget* panel, const QString& text, QPoint position) {
  auto* label = new QLabel(text, panel);
  label->move(position);
  label->adjustSize();
  return label;
}

QString NotRemovedText(const QStringList& notRemoved) {
  QString text = "Stampora was removed, but these files could not be deleted:";
  for (const QString& path : notRemoved.mid(0, MaxListedFailures)) text += '\n' + path;
  if (notRemoved.size() > MaxListedFailures)
    text += QString("\n(and %1 more)").arg(notRemoved.size() - MaxListedFailures);
  return text;
}

}  // namespace

TForm1::TForm1(const QString& programFile, const MessageBoxes& boxes)
    : ProgramFile(programFile), ProgramFolder(QFileInfo(programFile).absolutePath()), Boxes(boxes) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Stampora Uninstall");
  setFixedSize(496, 360);
  BuildControls();
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::BuildControls() {
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel1");
  // The white panel takes the window's current rect, so setFixedSize must run before
  // BuildControls.
  panel->setGeometry(rect());
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);
  QLabel* status = AddLabel(panel, "Uninstall Status", {27, 10});
  QFont bold = status->font();
  bold.setBold(true);
  status->setFont(bold);
  status->adjustSize();
  AddLabel(panel, "Please wait while Stampora is removed from your computer.", {43, 32});
  AddLabel(panel, "Uninstall Stampora...", {43, 80});
  Label30 = AddLabel(panel, QDir(ProgramFolder).filePath("stampora"), {43, 100});
  Label30->setObjectName("Label30");
  // The width is fixed to the window minus the left margin and 12 pixels, so long paths cannot
  // widen the label.
  Label30->setFixedWidth(width() - 43 - 12);
  ProgressBar1 = new QProgressBar(panel);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(44, 120, 410, 17);
  ProgressBar1->setTextVisible(false);
  auto* cancel = new QPushButton("Cancel", panel);  // no action: a removal is not stopped halfway
  cancel->setObjectName("Button1");
  cancel->setGeometry(408, 328, 75, 25);
  auto* picture = new QLabel(panel);
  picture->setObjectName("Image1");
  picture->setGeometry(444, 12, 32, 32);
  picture->setPixmap(DrawUninstallPicture());
  setWindowIcon(picture->pixmap());
}

bool TForm1::FormCreate() {
  UninstallAbort = false;
  ProgramRunning = false;
  // A file named exactly "Uninstall" runs the first phase; any other name, such as the temporary
  // copy's, runs the second.
  return QFileInfo(ProgramFile).fileName() == FirstPhaseProgramName ? FirstPhase() : SecondPhase();
}

bool TForm1::FirstPhase() {
  const auto answer =
      Boxes.Show(nullptr, QMessageBox::Question, TipTitle,
                 "Are you sure you want to completely remove Stampora and all of it's components?",
                 QMessageBox::Yes | QMessageBox::No);
  if (answer != QMessageBox::Yes) {
    UninstallAbort = true;
    return false;
  }
  if (IsStamporaRunning(ProgramFolder)) {
    // Both flags stay set, so the timer shows the running message and closes instead of removing
    // anything.
    UninstallAbort = ProgramRunning = true;
    return true;  // the window stays up and the timer tells
  }
  const QString failure = StartTemporaryCopy(ProgramFile);
  // Whether or not the copy started, the first phase ends without showing its window.
  if (!failure.isEmpty()) Boxes.Notify(nullptr, failure);
  return false;
}

bool TForm1::SecondPhase() {
  const UninstallLog log = UninstallLog::Read(QDir(ProgramFolder).filePath(LogFileName));
  if (log.Status() == UninstallLog::State::Read) {
    LogLines = log.Lines();
    return true;
  }
  UninstallAbort = true;
  // The two messages differ only in their exclamation marks: one for a log that is not Stampora's,
  // two for one that could not be read.
  Boxes.Notify(nullptr, log.Status() == UninstallLog::State::Foreign ? "Removed Error!" : "Removed Error!!");
  close();
  return false;
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only a program-made show starts the timer; a spontaneous show, such as restoring from
  // minimised, does not restart it.
  if (!event->spontaneous()) Timer1->start();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (Removing) {
    event->ignore();  // a half-done removal is worse than a short wait
    return;
  }
  // A failure to start the script is only logged, and the window still closes.
  if (!WriteAndStartCleanupScript(ProgramFolder))
    qWarning("Could not start the clean-up script in %s", qUtf8Printable(ProgramFolder));
  event->accept();
}

void TForm1::Timer1Timer() {
  // Stopping the timer first makes the tick run once, even while the modal boxes below spin the
  // event loop.
  Timer1->stop();
  if (ProgramRunning) {
    Boxes.Show(this, QMessageBox::Critical, TipTitle, QString::fromUtf8("Stampora Runing，Can't Uninstall!"),
               QMessageBox::Ok);
    close();
  } else if (!UninstallAbort) {
    RemoveInstallation();
  }
}

void TForm1::RemoveInstallation() {
  // Index 0 holds the marker, so fewer than two lines means there are no files to remove.
  if (LogLines.size() < 2) {
    Boxes.Show(this, QMessageBox::Information, TipTitle, "Nothing to remove: \"Uninstall.txt\" lists no files.",
               QMessageBox::Ok);
    close();
    return;
  }
  // Bar positions match log indices: with five lines the bar runs from 1 to 4, and its value is
  // set after each file.
  ProgressBar1->setRange(1, LogLines.size() - 1);
  ProgressBar1->reset();
  show();
  QCoreApplication::processEvents();
  QThread::msleep(200);
  const ProgramGroup group = ProgramGroup::Open();
  if (!group.Reachable()) {
    Boxes.Notify(this, "Can not delete program item,Uninstall not be complete.");
    QCoreApplication::exit(1);  // at once: no clean-up script, "Utemp" stays
    return;
  }
  group.Delete();
  if (const QString key = UninstallKey::DefaultFile(); !key.isEmpty()) UninstallKey::Remove(key);
  // Removing blocks closing while the loop below processes events between files.
  Removing = true;
  const QStringList notRemoved = RemoveListedFiles();
  Removing = false;
  ReportRemoval(notRemoved);
  close();
}

QStringList TForm1::RemoveListedFiles() {
  QStringList notRemoved;
  for (int i = 1; i < LogLines.size(); ++i) {
    // The label shows each path before its removal, and processEvents afterwards repaints both the
    // label and the bar.
    Label30->setText(LogLines[i]);
    if (RemoveListedFile(LogLines[i]) == Removal::NotRemoved) notRemoved.append(LogLines[i]);
    ProgressBar1->setValue(i);
    QThread::msleep(10);
    QCoreApplication::processEvents();
  }
  return notRemoved;
}

// Deliberately not the plain success message when files stayed behind (in
// use, or in a folder the user may not change): the user would believe the
// program gone and never look for them.
void TForm1::ReportRemoval(const QStringList& notRemoved) {
  if (notRemoved.isEmpty())
    Boxes.Show(this, QMessageBox::Question, TipTitle, "Stampora was successfully removed from your computer.",
               QMessageBox::Ok);
  else
    Boxes.Show(this, QMessageBox::Warning, TipTitle, NotRemovedText(notRemoved), QMessageBox::Ok);
}

}  // namespace stampora::uninstall

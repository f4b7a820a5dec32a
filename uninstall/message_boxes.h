#pragma once
// The uninstaller's message boxes, with a documented way to answer them
// without a person.
//
// When the environment variable STAMPORA_UNINSTALL_ANSWERS names a file, each
// box is still built and shown, then answered with the next line of that file
// ("Yes", "No" or "Ok"). Boxes count across both phases of one uninstall: the
// n-th box shown takes the n-th answer, and every box appends one line
// "title<TAB>text<TAB>answer" (line breaks in the text written as "\n") to the
// same path with ".shown" added. A missing or unfit answer picks the box's
// escape button (No, or Ok).

#include <QMessageBox>
#include <QString>

namespace stampora::uninstall {

inline constexpr char AnswersVariable[] = "STAMPORA_UNINSTALL_ANSWERS";

class MessageBoxes {
 public:
  static MessageBoxes FromEnvironment();
  explicit MessageBoxes(QString answersFile) : AnswersFile(std::move(answersFile)) {}

  QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                   const QString& text, QMessageBox::StandardButtons buttons) const;

  // A plain notice: the application's title, no icon, Ok.
  void Notify(QWidget* parent, const QString& text) const;

 private:
  QString ShownFile() const { return AnswersFile + ".shown"; }
  QMessageBox::StandardButton ScriptedAnswer(const QMessageBox& box) const;
  void Record(const QMessageBox& box, QMessageBox::StandardButton answer) const;

  QString AnswersFile;
};

}  // namespace stampora::uninstall

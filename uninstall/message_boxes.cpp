/*
 * Shows the uninstaller's message boxes, either for a person or answered from a file. Show builds
 * each box. With an answers file, ScriptedAnswer takes the answer from the file, using as its
 * index the number of lines already in the ".shown" file. Record then appends a line to that file,
 * and a zero-delay timer clicks the chosen button once exec has started. Because the count lives
 * in a file, it carries across separate processes.
 */
#include "uninstall/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTimer>

namespace stampora::uninstall {
namespace {

QByteArrayList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArrayList lines = file.readAll().split('\n');
  // Blank lines are dropped, so a trailing newline or empty lines take up no answer index. A
  // missing file reads as no lines at all.
  lines.removeAll(QByteArray());
  return lines;
}

struct AnswerName {
  QMessageBox::StandardButton Button;
  const char* Name;
};
constexpr AnswerName AnswerNames[] = {{QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}, {QMessageBox::Ok, "Ok"}};

QMessageBox::StandardButton ButtonNamed(const QByteArray& name) {
  for (const AnswerName& answer : AnswerNames)
    if (name == answer.Name) return answer.Button;
  return QMessageBox::NoButton;
}

const char* NameOf(QMessageBox::StandardButton button) {
  for (const AnswerName& answer : AnswerNames)
    if (button == answer.Button) return answer.Name;
  return "";
}

QMessageBox::StandardButton EscapeAnswer(const QMessageBox& box) {
  // No when the box has it, otherwise Ok.
  return box.standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
}

}  // namespace

MessageBoxes MessageBoxes::FromEnvironment() { return MessageBoxes(qEnvironmentVariable(AnswersVariable)); }

QMessageBox::StandardButton MessageBoxes::Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons) const {
  QMessageBox box(icon, title, text, buttons, parent);
  // Without an answers file, the box waits for a person.
  if (AnswersFile.isEmpty()) return static_cast<QMessageBox::StandardButton>(box.exec());
  const QMessageBox::StandardButton answer = ScriptedAnswer(box);
  Record(box, answer);
  QTimer::singleShot(0, &box, [&box, answer] { box.button(answer)->click(); });
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBoxes::Notify(QWidget* parent, const QString& text) const {
  Show(parent, QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBoxes::ScriptedAnswer(const QMessageBox& box) const {
  const QByteArrayList answers = ReadLines(AnswersFile);
  // With no ".shown" file yet, the index is 0 and the first answer is taken.
  const qsizetype index = ReadLines(ShownFile()).size();
  if (index >= answers.size()) return EscapeAnswer(box);
  const QMessageBox::StandardButton button = ButtonNamed(answers[index].trimmed());
  return button != QMessageBox::NoButton && box.standardButtons().testFlag(button) ? button : EscapeAnswer(box);
}

void MessageBoxes::Record(const QMessageBox& box, QMessageBox::StandardButton answer) const {
  QFile shown(ShownFile());
  if (!shown.open(QIODevice::Append)) return;
  QString text = box.text();
  // Escaping the line breaks keeps each record on a single line, so the line count used as the
  // next index stays exact.
  text.replace('\n', "\\n");
  shown.write((box.windowTitle() + '\t' + text + '\t' + NameOf(answer) + '\n').toUtf8());
}

}  // namespace stampora::uninstall

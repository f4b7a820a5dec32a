/*
 * IniFile keeps only a path; each call reads the file afresh and edits the bytes through IniText.
 * Write checks every entry first, applies all of them to one IniText, and saves the result with
 * QSaveFile. Either all the entries reach the file or none do.
 */
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/ini/ini_error.h"
#include "platform/ini/ini_text.h"

namespace stampora {
namespace {

bool HasLineBreak(const QString& text) { return text.contains('\n') || text.contains('\r'); }

void CheckStorable(const QString& fileName, const QString& section, const QString& key, const QString& value) {
  // A line break would split the header, and a "]" would end it early.
  if (section.isEmpty() || HasLineBreak(section) || section.contains(']'))
    throw IniError(QString("The section name \"%1\" cannot be stored in %2.").arg(section, fileName).toStdString());
  // Keys are checked trimmed, as Set stores them. A leading "[" would read back as a section
  // header, a leading ";" or "#" as a comment, and "=" would split the key.
  if (key.trimmed().isEmpty() || HasLineBreak(key) || key.contains('=') || key.trimmed().startsWith('[') ||
      key.trimmed().startsWith(';') || key.trimmed().startsWith('#'))
    throw IniError(QString("The key name \"%1\" cannot be stored in %2.").arg(key, fileName).toStdString());
  if (HasLineBreak(value))
    throw IniError(
        QString("The value for \"%1\" holds a line break, which %2 cannot store.").arg(key, fileName).toStdString());
}

[[noreturn]] void ThrowNotSaved(const QString& path, const QString& reason) {
  throw IniError(
      QString("Cannot write %1 (%2); the settings were not saved.").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

// QSaveFile writes a temporary file beside the target, flushes it to disk and
// renames it over the target only when everything was written.
void SaveWhole(const QString& path, const QByteArray& content) {
  const QString folder = QFileInfo(path).absolutePath();
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(folder)) ThrowNotSaved(path, "the folder cannot be created");
  QSaveFile file(path);
  // A short write counts as a failure. A QSaveFile that is not committed discards its temporary
  // file, so the target stays as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
    ThrowNotSaved(path, file.errorString());
}

}  // namespace

IniFile::IniFile(QString path) : FilePath(std::move(path)) {}

QString IniFile::Read(const QString& section, const QString& key, const QString& fallback) const {
  QFile file(FilePath);
  // A missing or unreadable file is not an error for reading; the fallback is returned.
  if (!file.open(QIODevice::ReadOnly)) return fallback;
  const auto value = IniText(file.readAll()).Value(section.toUtf8(), key.toUtf8());
  // A key that is present with an empty value gives an empty string, not the fallback.
  return value ? QString::fromUtf8(*value) : fallback;
}

void IniFile::Write(const QString& section, const QString& key, const QString& value) const {
  Write(section, {{key, value}});
}

void IniFile::Write(const QString& section, const Entries& entries) const {
  const QString fileName = QFileInfo(FilePath).fileName();
  // Every entry is checked before the file is even read, so one bad entry among many leaves the
  // file untouched.
  for (const auto& [key, value] : entries) CheckStorable(fileName, section, key, value);

  QByteArray content;
  QFile existing(FilePath);
  // A file that does not exist yet starts from empty content.
  if (existing.exists()) {
    // Writing over a file that could not be read would lose its other keys.
    if (!existing.open(QIODevice::ReadOnly))
      throw IniError(QString("Cannot read %1 (%2), so it was left unchanged.")
                         .arg(QDir::toNativeSeparators(FilePath), existing.errorString())
                         .toStdString());
    content = existing.readAll();
  }
  IniText text(content);
  for (const auto& [key, value] : entries) text.Set(section.toUtf8(), key.trimmed().toUtf8(), value.toUtf8());

  SaveWhole(FilePath, text.Content());
}

}  // namespace stampora

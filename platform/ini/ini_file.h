#pragma once
// A plain INI file ("[Section]" lines and "key=value" lines) such as Setup.ini.
//
// Every call reads the file afresh, so that windows which share the file see
// each other's writes. Sections and keys match without regard to letter case,
// and whitespace around keys and values is not part of them. Values are
// written as they are, without quoting. A write changes only its own lines:
// other keys, other sections, comments and lines it does not understand are
// kept byte for byte. The file is replaced through a temporary file in the
// same folder, so a failed write leaves the old file whole.

#include <QString>

#include <utility>
#include <vector>

namespace stampora {

// The section that holds every key of Setup.ini.
inline constexpr char SetupSection[] = "Setup";

class IniFile {
 public:
  using Entries = std::vector<std::pair<QString, QString>>;

  explicit IniFile(QString path);

  const QString& Path() const { return FilePath; }

  // The key's value, or the fallback when the file, the section or the key is
  // missing or the file cannot be read.
  QString Read(const QString& section, const QString& key, const QString& fallback) const;

  // Sets the keys in one replacement of the file, creating the file and its
  // folder when missing. Throws IniError when a name or value cannot be
  // stored (line breaks, "=" in a key) or the file cannot be read or written;
  // the file is then unchanged.
  void Write(const QString& section, const Entries& entries) const;
  void Write(const QString& section, const QString& key, const QString& value) const;

 private:
  QString FilePath;
};

}  // namespace stampora

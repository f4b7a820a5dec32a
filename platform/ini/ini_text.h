#pragma once
// The lines of an INI file, read and changed as bytes so that whatever a
// change does not touch stays exactly as it was.

#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

namespace stampora {

class IniText {
 public:
  explicit IniText(const QByteArray& content);

  // The first value of the key in the first section of that name, trimmed.
  std::optional<QByteArray> Value(const QByteArray& section, const QByteArray& key) const;

  // Replaces the key's first line in the section, or adds the key at the end
  // of the section, or adds the section at the end of the text.
  void Set(const QByteArray& section, const QByteArray& key, const QByteArray& value);

  // The whole text, with the line ends the original used.
  QByteArray Content() const;

 private:
  struct SectionLines {
    std::size_t First;  // the line after the header
    std::size_t End;    // one past the section's last line
  };

  std::optional<SectionLines> FindSection(const QByteArray& section) const;
  std::optional<std::size_t> FindKey(const SectionLines& lines, const QByteArray& key) const;
  std::size_t AfterLastEntry(const SectionLines& lines) const;

  std::vector<QByteArray> Lines;  // without their line ends
  QByteArray LineEnd;
};

}  // namespace stampora

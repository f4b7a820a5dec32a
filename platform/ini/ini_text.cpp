/*
 * IniText splits content into lines without their endings and remembers whether CRLF occurs, then
 * joins the lines back with that one ending. A section is found by its header line and runs up to
 * the next header. Names match case-insensitively, and only the first matching section and key
 * count. Lines that are neither headers nor keys are kept unchanged.
 */
#include "platform/ini/ini_text.h"

#include <QString>

namespace stampora {
namespace {

bool SameName(const QByteArray& a, const QByteArray& b) {
  // Both names are decoded as UTF-8 before comparing, so "setup" matches "Setup".
  return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// For example, "[ Setup ] ; note" gives "Setup"; anything after the first "]" is ignored.
std::optional<QByteArray> SectionName(const QByteArray& line) {
  const QByteArray trimmed = line.trimmed();
  const qsizetype close = trimmed.indexOf(']');
  if (!trimmed.startsWith('[') || close < 0) return std::nullopt;
  return trimmed.mid(1, close - 1).trimmed();
}

bool IsComment(const QByteArray& trimmedLine) {
  return trimmedLine.startsWith(';') || trimmedLine.startsWith('#');
}

std::optional<QByteArray> KeyName(const QByteArray& line) {
  const QByteArray trimmed = line.trimmed();
  const qsizetype equals = trimmed.indexOf('=');
  // equals ≤ 0 rejects lines without "=" and lines that start with it. A comment line is never a
  // key, even when it holds "=".
  if (equals <= 0 || IsComment(trimmed)) return std::nullopt;
  return trimmed.left(equals).trimmed();
}

QByteArray EntryLine(const QByteArray& key, const QByteArray& value) { return key + '=' + value; }

}  // namespace

// One CRLF anywhere makes every line end with CRLF when the text is written back.
IniText::IniText(const QByteArray& content) : LineEnd(content.contains("\r\n") ? "\r\n" : "\n") {
  // Without this, splitting empty content would yield one empty line.
  if (content.isEmpty()) return;
  for (QByteArray line : content.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    Lines.push_back(line);
  }
  // A final line end leaves an empty piece behind; it is not a line.
  if (content.endsWith('\n')) Lines.pop_back();
}

std::optional<QByteArray> IniText::Value(const QByteArray& section, const QByteArray& key) const {
  const auto lines = FindSection(section);
  if (!lines) return std::nullopt;
  const auto index = FindKey(*lines, key);
  if (!index) return std::nullopt;
  const QByteArray& line = Lines[*index];
  // The value is everything after the first "=", so "a = b=c" gives "b=c".
  return line.mid(line.indexOf('=') + 1).trimmed();
}

void IniText::Set(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
  const auto lines = FindSection(section);
  if (!lines) {
    // A blank line separates the new section from the text before it, unless the text is empty or
    // already ends blank.
    if (!Lines.empty() && !Lines.back().trimmed().isEmpty()) Lines.emplace_back();
    Lines.push_back('[' + section + ']');
    Lines.push_back(EntryLine(key, value));
    return;
  }
  if (const auto index = FindKey(*lines, key)) {
    // The whole line is rewritten as key=value, without the spacing it had.
    Lines[*index] = EntryLine(key, value);
    return;
  }
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(AfterLastEntry(*lines)), EntryLine(key, value));
}

QByteArray IniText::Content() const {
  QByteArray content;
  // Every line, including the last, gets a line end.
  for (const QByteArray& line : Lines) content += line + LineEnd;
  return content;
}

std::optional<IniText::SectionLines> IniText::FindSection(const QByteArray& section) const {
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const auto name = SectionName(Lines[i]);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < Lines.size() && !SectionName(Lines[end])) ++end;
    return SectionLines{i + 1, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniText::FindKey(const SectionLines& lines, const QByteArray& key) const {
  for (std::size_t i = lines.First; i < lines.End; ++i) {
    const auto name = KeyName(Lines[i]);
    if (name && SameName(*name, key)) return i;
  }
  return std::nullopt;
}

// New keys go after the section's last non-blank line, so that the blank
// line that separates it from the next section stays where it was.
std::size_t IniText::AfterLastEntry(const SectionLines& lines) const {
  std::size_t end = lines.End;
  while (end > lines.First && Lines[end - 1].trimmed().isEmpty()) --end;
  return end;
}

}  // namespace stampora

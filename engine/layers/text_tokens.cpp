#include "engine/layers/text_tokens.h"

#include <utility>

#include "engine/text_codec.h"
#include "engine/text_lines.h"

namespace stampora {

namespace {

void ReplaceAll(std::u16string& text, std::u16string_view token, const std::u16string& value) {
  // Searching on after the inserted value, not from the start, so that a
  // value holding its own token (an EXIF field can hold anything) cannot
  // loop forever.
  for (std::size_t at = text.find(token); at != std::u16string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
}

}  // namespace

TokenValues TokenValuesFor(const PhotoFacts& photo, const std::string& currentTime) {
  const TMyExif& exif = photo.Exif;
  return {Utf8ToUtf16(photo.FileName),     Utf8ToUtf16(photo.SizeText), Utf8ToUtf16(currentTime),
          Utf8ToUtf16(exif.DateTime),      Utf8ToUtf16(exif.DateTimeOriginal), Utf8ToUtf16(exif.Make),
          Utf8ToUtf16(exif.Model),         Utf8ToUtf16(exif.Copyright), Utf8ToUtf16(exif.Software),
          Utf8ToUtf16(exif.Artist)};
}

std::vector<std::u16string> SubstituteTokens(const std::vector<std::u16string>& lines, const TokenValues& values) {
  std::u16string text = JoinLines(lines);
  const std::pair<std::u16string_view, const std::u16string&> tokens[] = {
      {u"</%NAME*\\>", values.FileName},   {u"</%SIZE*\\>", values.SizeText},
      {u"</%STIME*\\>", values.CurrentTime}, {u"</%PTIME*\\>", values.DateTime},
      {u"</%OTIME*\\>", values.DateTimeOriginal}, {u"</%MRE*\\>", values.Make},
      {u"</%MND*\\>", values.Model},       {u"</%CR*\\>", values.Copyright},
      {u"</%SW*\\>", values.Software},     {u"</%A*\\>", values.Artist}};
  for (const auto& [token, value] : tokens) ReplaceAll(text, token, value);
  return SplitLines(text);
}

}  // namespace stampora

/*
 * Replaces the tokens of a watermark text with the current photo's facts. TokenValuesFor turns the
 * photo's file name, size text, EXIF fields and the host's time text into UTF-16. SubstituteTokens
 * then joins the memo lines and runs ReplaceAll once for each TextTokens entry, in table order,
 * reading each value through the entry's member pointer. Finally it splits the text back into
 * lines.
 */
#include "engine/layers/text_tokens.h"

#include "engine/text_codec.h"
#include "engine/text_lines.h"

namespace stampora {

namespace {

void ReplaceAll(std::u16string& text, std::u16string_view token, const std::u16string& value) {
  // Searching on after the inserted value, not from the start, so that a
  // value holding its own token (an EXIF field can hold anything) cannot
  // loop forever.
  for (std::size_t at = text.find(token); at != std::u16string::npos; at = text.find(token, at + value.size())) {
    // An empty value simply removes the token; the next search then starts at the same place,
    // where the text after it has shifted left.
    text.replace(at, token.size(), value);
  }
}

}  // namespace

// Kinds are replaced one after another over the whole text, so a value inserted by an earlier kind
// that holds a later kind's code is replaced too. For example, a file name containing "</%A*\>"
// ends up showing the artist.
const std::array<TextToken, 10> TextTokens{{
    {u"</%NAME*\\>", &TokenValues::FileName, "", "File Name"},
    {u"</%SIZE*\\>", &TokenValues::SizeText, "", "File Size"},
    {u"</%STIME*\\>", &TokenValues::CurrentTime, "Date and Time", "Current System DateTime"},
    {u"</%PTIME*\\>", &TokenValues::DateTime, "Date and Time", "Last Modified DateTime"},
    {u"</%OTIME*\\>", &TokenValues::DateTimeOriginal, "Date and Time", "Original DateTime"},
    {u"</%MRE*\\>", &TokenValues::Make, "Exif Info", "Manufacturer of the Recording Equipment"},
    {u"</%MND*\\>", &TokenValues::Model, "Exif Info", "Model Number of Digicam"},
    {u"</%CR*\\>", &TokenValues::Copyright, "Exif Info", "CopyRight"},
    {u"</%SW*\\>", &TokenValues::Software, "Exif Info", "SoftWare"},
    {u"</%A*\\>", &TokenValues::Artist, "Exif Info", "Artist"},
}};

TokenValues TokenValuesFor(const PhotoFacts& photo, const std::string& currentTime) {
  const TMyExif& exif = photo.Exif;
  return {Utf8ToUtf16(photo.FileName),     Utf8ToUtf16(photo.SizeText), Utf8ToUtf16(currentTime),
          Utf8ToUtf16(exif.DateTime),      Utf8ToUtf16(exif.DateTimeOriginal), Utf8ToUtf16(exif.Make),
          Utf8ToUtf16(exif.Model),         Utf8ToUtf16(exif.Copyright), Utf8ToUtf16(exif.Software),
          Utf8ToUtf16(exif.Artist)};
}

std::vector<std::u16string> SubstituteTokens(const std::vector<std::u16string>& lines, const TokenValues& values) {
  std::u16string text = JoinLines(lines);
  // values.*token.Value selects the TokenValues member that this entry points at.
  for (const TextToken& token : TextTokens) ReplaceAll(text, token.Code, values.*token.Value);
  return SplitLines(text);
}

}  // namespace stampora

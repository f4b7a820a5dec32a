#pragma once
// The layer list's templates (*.WTL) for the editor: the design saved whole
// or not at all, and a file opened into a design only when it loads whole,
// with the pictures its layers name read on the way. Failures come back as
// the message the user sees; nothing here shows a window.

#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "editor/editor_model.h"
#include "platform/design_file.h"

namespace stampora {

inline constexpr char TemplateExists[] = "Current watermark template already exist, overwritten it?";

// Empty when saved; otherwise why not. An empty design is not written.
std::optional<QString> SaveTemplate(const std::string& path, const LayerList& design);

// The design of the file, made as the editor makes layers now (its picture,
// its pending frame and crop, the program folder), or the message to show.
// The pictures come through the editor's own, which keeps what it decoded.
std::variant<LoadedDesign, QString> OpenTemplate(const std::string& path, EditorModel& model);

// The warnings of a loaded design as one message, each picture named once;
// empty without warnings.
QString WarningsMessage(const std::vector<std::string>& warnings);

}  // namespace stampora

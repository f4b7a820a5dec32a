#pragma once
// How the two memos holding the watermark text show it: in the design's
// family, styles and colours at the display size, aligned as the text is,
// with both scroll bars for left-aligned lines and the vertical one only for
// centred or right-aligned lines (which wrap at the memo's width).

#include <string>

#include "engine/layers/layer_fields.h"

class QPlainTextEdit;

namespace stampora {

void StyleMemo(QPlainTextEdit& memo, const TextBlock& look, const std::string& fontName, int displaySize);

}  // namespace stampora

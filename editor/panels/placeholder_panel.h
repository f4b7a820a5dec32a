#pragma once
// The panel of a tool whose own panel this version does not have yet: its
// name, what the tool does now, and for the text, image and crop tools an OK
// button that makes the first layer of the kind from the pending watermark,
// which the preview already shows and a drag moves.

#include "editor/tool_panel.h"

class QLabel;

namespace stampora {

class PlaceholderPanel : public ToolPanel {
 public:
  PlaceholderPanel(LayerKind kind, EditorModel& model, const QImage& background, const QImage& okSprite,
                   QWidget& window);

  void Activated() override;

  QLabel* Title;
  QLabel* Note;
  TVekImage* OK_button = nullptr;
};

}  // namespace stampora

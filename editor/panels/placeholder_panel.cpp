#include "editor/panels/placeholder_panel.h"

#include <QLabel>

#include "widgets/tvek_image.h"

namespace stampora {
namespace {

struct Placeholder {
  const char* Title;
  const char* Note;
  bool MakesLayers;
};

Placeholder PlaceholderOf(LayerKind kind) {
  switch (kind) {
    case LayerKind::Text:
      return {"Text", "The text is drawn on the photo. Drag it on the preview to place it; OK adds it to the design.",
              true};
    case LayerKind::Image:
      return {"Image",
              "The watermark picture is drawn on the photo. Drag it on the preview to place it; OK adds it to the "
              "design.",
              true};
    case LayerKind::Crop:
      return {"Crop", "The dotted rectangle is the crop. Drag its handles or the rectangle; OK adds it to the design.",
              true};
    case LayerKind::Frame: return {"Frame", "Frames are not part of this version of Stampora yet.", false};
    case LayerKind::Resize: return {"Resize", "Resizing is not part of this version of Stampora yet.", false};
    case LayerKind::Rename: return {"Rename", "Renaming is not part of this version of Stampora yet.", false};
  }
  // Reached only for a kind value that none of the cases names; it gives an untitled panel with no
  // OK button.
  return {"", "", false};
}

}  // namespace

PlaceholderPanel::PlaceholderPanel(LayerKind kind, EditorModel& model, const QImage& background,
                                   const QImage& okSprite, QWidget& window)
    : ToolPanel(kind, model, background, window), Title(new QLabel(this)), Note(new QLabel(this)) {
  const Placeholder placeholder = PlaceholderOf(kind);
  // The object name follows the title, so Text gives "Panel_Text" and a kind outside the cases
  // gives just "Panel_".
  setObjectName(QString("Panel_") + placeholder.Title);
  Title->setObjectName("Title");
  Title->setText(placeholder.Title);
  QFont bold = Title->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  Title->setFont(bold);
  Title->setGeometry(14, 10, 214, 22);
  Note->setObjectName("Note");
  Note->setText(placeholder.Note);
  Note->setWordWrap(true);
  Note->setGeometry(14, 40, 214, 80);
  Note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // For frame, resize and rename, OK_button stays null, so code that reaches it must check for
  // that.
  if (placeholder.MakesLayers) OK_button = AddOkButton("OK_button", {142, 361}, okSprite);
}

void PlaceholderPanel::Activated() {
  // Rename draws nothing on the preview, so it is the one kind that does not render when its panel
  // is activated.
  if (Kind() != LayerKind::Rename) Model.Render();
}

}  // namespace stampora

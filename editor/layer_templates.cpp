/*
 * Connects the editor to the design file functions. SaveTemplate wraps SaveDesignFile and turns a
 * false result or an exception into a message. OpenTemplate builds a load context from the pending
 * image, frame and crop settings and a RenderHost that serves only files, a canvas and the clock.
 * It loads against a scratch surface the size of the photo, then detaches every layer from that
 * surface. WarningsMessage merges repeated warnings into one text.
 */
#include "editor/layer_templates.h"

#include <QStringList>

#include <algorithm>

#include "platform/canvas/qt_canvas.h"
#include "platform/clock_text.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {
namespace {

// What loading a design needs of a render host: the files and a canvas for
// the frames' shape masks.
class TemplateLoadHost final : public RenderHost {
 public:
  explicit TemplateLoadHost(PictureSource& files) : Files(files) {}
  std::unique_ptr<Canvas> OpenCanvas(Surface& surface) override { return OpenQtCanvas(surface); }
  PictureSource& Pictures() override { return Files; }
  // The photo facts are default-constructed and the live resize is empty, so a layer never sees
  // the editor's photo or resize while loading.
  const PhotoFacts& CurrentPhoto() const override { return Facts; }
  std::string CurrentDateTimeText() const override { return CurrentStampDateTime(); }
  ResizeSettings LiveResize() const override { return {}; }

 private:
  PictureSource& Files;
  PhotoFacts Facts;
};

TemplateLoadContext LoadContextOf(const EditorModel& model, Surface& target) {
  const PendingWatermarks& pending = model.Pending;
  TemplateLoadContext context;
  // Target points at a surface local to OpenTemplate, which is why the loaded layers drop it
  // before returning.
  context.Seed.Target = &target;
  context.Seed.WatermarkPicture = pending.Image.Picture;
  context.Seed.WatermarkMask = pending.Image.Mask;
  context.Seed.PendingFrame = pending.Frame.Resources;
  const CropSettings& crop = pending.Crop;
  // Four pixel edges in left, top, right, bottom order, then the four percent edges in the same
  // order.
  context.Seed.CurrentCrop = {crop.LeftPx,        crop.TopPx,        crop.RightPx,       crop.BottomPx,
                              crop.LeftPercent,   crop.TopPercent,   crop.RightPercent,  crop.BottomPercent};
  // AppDir is set only when the model's links provide the program folders.
  if (const ProgramFolders* folders = model.Links().Folders) context.AppDir = folders->AppDir().toStdString();
  return context;
}

}  // namespace

std::optional<QString> SaveTemplate(const std::string& path, const LayerList& design) {
  try {
    if (SaveDesignFile(path, design)) return std::nullopt;
    // SaveDesignFile returning false is reported as an empty design.
    return QString("The design has no layers to save.");
  } catch (const std::exception& error) {
    return QString("The template was not saved. %1").arg(QString::fromStdString(error.what()));
  }
}

std::variant<LoadedDesign, QString> OpenTemplate(const std::string& path, EditorModel& model) {
  // The frames' textures are fitted to a picture of the working size; the
  // layers take the real one at their first render.
  const Surface& working = model.Photo().Picture;
  // Each side is at least 1, so with no photo (width 0) the surface is 1 × 1.
  Surface sized(std::max(1, working.Width()), std::max(1, working.Height()));
  TemplateLoadHost host(model.Pictures());
  try {
    LoadedDesign design = LoadDesignFile(path, LoadContextOf(model, sized), host);
    // sized is destroyed on return, so no layer may keep pointing at it.
    for (const auto& layer : design.Layers) layer->Target = nullptr;
    return design;
  } catch (const TemplateFileError& error) {
    return QString(error.what());
  } catch (const std::exception& error) {
    return QString::fromStdString(error.what());
  }
}

QString WarningsMessage(const std::vector<std::string>& warnings) {
  std::vector<std::string> distinct;
  for (const std::string& warning : warnings)
    if (std::find(distinct.begin(), distinct.end(), warning) == distinct.end()) distinct.push_back(warning);
  QStringList lines;
  for (const std::string& warning : distinct) lines << QString::fromStdString(warning);
  // Lines are joined with carriage returns; with no warnings the text is empty.
  return lines.join('\r');
}

}  // namespace stampora

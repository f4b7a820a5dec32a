/*
 * Draws one tall contact sheet of the shipped pictures, each read back from disk with the
 * program's own reader. Sheet owns a fixed-size canvas, a painter begun on it and a running y
 * cursor. Each Draw function lays out one section below the cursor and advances it, and Finish
 * crops the canvas to the height used. DrawContactSheet paints a landscape once and uses it both
 * as a backdrop and as the photo the engine renders each design on. Any design that renders with
 * warnings makes the whole sheet throw.
 */
#include "resources/contact_sheet.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/layers/layer_kinds.h"
#include "engine/render_composition.h"
#include "platform/canvas/surface_image.h"
#include "platform/design_file.h"
#include "platform/picture_io/picture_reader.h"
#include "resources/art_kit.h"
#include "resources/gallery.h"
#include "resources/sample_host.h"
#include "resources/sample_landscape.h"
#include "resources/shipped_data.h"

namespace stampora::art {

namespace {

namespace fs = std::filesystem;

// The sheet's fixed width. Margin is used both as the side margins and as the space above the
// first line and below the last.
constexpr int SheetWidth = 1440;
constexpr int Margin = 28;
const QColor Ink(36, 40, 48);
const QColor Quiet(110, 116, 128);

// Only regular files are listed, so subfolders are skipped. They are sorted by full path because
// directory iteration order is unspecified. A missing folder makes the iterator throw
// std::filesystem::filesystem_error.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A picture file as the program reads it, alpha and all.
QImage ReadArt(const std::string& path) {
  const Picture picture = ReadPicture(path);
  // Converted to straight ARGB32 so each alpha byte can be set without premultiplying the colour.
  QImage image = ToImage(picture.Colour).convertToFormat(QImage::Format_ARGB32);
  if (picture.HasAlpha()) {
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = row[x];
        // The alpha plane is read row-major, at y × width + x.
        row[x] = qRgba(qRed(p), qGreen(p), qBlue(p), picture.Alpha[static_cast<std::size_t>(y) * image.width() + x]);
      }
    }
  }
  return image;
}

// The size is scaled up or down to fit the box with its aspect kept, then centred. 400×200 in a
// 100×100 box becomes 100×50, 25 pixels from the top.
QRectF Fitted(QSizeF size, const QRectF& box) {
  size.scale(box.size(), Qt::KeepAspectRatio);
  return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

class Sheet {
 public:
  // The canvas is 9000 rows tall and opaque. All content must fit above that, since Finish only
  // crops it.
  Sheet() : image_(SheetWidth, 9000, QImage::Format_RGB32) {
    image_.fill(QColor(248, 248, 246));
    // image_ is declared before painter_, so it exists when the painter begins on it. The painter
    // stays active until Finish ends it.
    painter_.begin(&image_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  }

  QPainter& Painter() { return painter_; }
  // Returns a reference so the Draw functions advance the cursor directly after their rows.
  int& Y() { return y_; }

  void Title(const QString& title, const QString& subtitle) {
    Text(QRectF(Margin, y_, SheetWidth - 2 * Margin, 40), title, Font(Sans, 28, true), Ink);
    Text(QRectF(Margin, y_ + 42, SheetWidth - 2 * Margin, 24), subtitle, Font(Sans, 15), Quiet);
    // 84 covers the 40-pixel title, 2 pixels of gap, the 24-pixel subtitle and 18 pixels of space.
    y_ += 84;
  }

  void Heading(const QString& heading) {
    y_ += 14;
    Text(QRectF(Margin, y_, SheetWidth - 2 * Margin, 28), heading, Font(Sans, 19, true), Ink);
    painter_.fillRect(QRectF(Margin, y_ + 30, SheetWidth - 2 * Margin, 1), QColor(200, 202, 206));
    // 14 pixels before the heading and 40 after it; the 1-pixel rule sits 30 below the heading's
    // top.
    y_ += 40;
  }

  void Text(const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
            int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    painter_.setFont(font);
    painter_.setPen(colour);
    painter_.drawText(box, flags, text);
  }

  void Checker(const QRectF& box) {
    painter_.save();
    painter_.setClipRect(box);
    painter_.fillRect(box, QColor(255, 255, 255));
    // 10-pixel grey squares over white, with every other row starting one square later. The clip
    // trims squares that overhang the box.
    for (int y = 0; y * 10 < box.height(); ++y)
      for (int x = (y % 2); x * 10 < box.width(); x += 2)
        painter_.fillRect(QRectF(box.left() + x * 10, box.top() + y * 10, 10, 10), QColor(226, 228, 232));
    // Restoring undoes the clip so later drawing is not confined to this box.
    painter_.restore();
  }

  QImage Finish() {
    painter_.end();
    // Crops to the cursor plus a bottom margin equal to the top one.
    return image_.copy(0, 0, SheetWidth, y_ + Margin);
  }

 private:
  QImage image_;
  QPainter painter_;
  int y_ = Margin;
};

void DrawGallery(Sheet& sheet, const std::string& folder) {
  sheet.Heading("Example/  \u2014  the gallery's nine categories (PNG with alpha, shown on a checkerboard)");
  // Each category takes one row: a 150-pixel label, then 92-pixel cells 104 apart, with the art
  // inset 4 pixels inside each.
  const int cell = 100, label = 150;
  for (const GalleryCategory& category : GalleryCategories()) {
    const int y = sheet.Y();
    sheet.Text(QRectF(Margin, y, label, cell), category.Folder, Font(Sans, 16, true), Ink);
    int x = Margin + label;
    for (const std::string& path : FilesIn(folder + "Example/" + category.Folder)) {
      const QRectF box(x, y, cell - 8, cell - 8);
      sheet.Checker(box);
      const QImage art = ReadArt(path);
      sheet.Painter().drawImage(Fitted(art.size(), box.adjusted(4, 4, -4, -4)), art);
      x += cell + 4;
    }
    // The cursor moves one row per category, however many files the category holds.
    sheet.Y() += cell + 6;
  }
}

void DrawPatterns(Sheet& sheet, const std::string& folder, const QImage& landscape) {
  sheet.Heading("pattern/  \u2014  frames, 32-bit Targa with alpha (\".vek\"), over a painted landscape");
  const int perRow = 6, gap = 16;
  // (1440 − 56 − 80) / 6 ≈ 217.3 pixels wide, with a height of three quarters of that, about 163.
  const double width = (SheetWidth - 2.0 * Margin - (perRow - 1) * gap) / perRow, height = width * 0.75;
  const std::vector<std::string> files = FilesIn(folder + "pattern");
  for (std::size_t i = 0; i < files.size(); ++i) {
    // File i goes to column i % 6 and row i / 6. Rows are height + 34 apart, which leaves room for
    // the 22-pixel caption.
    const QRectF box(Margin + (i % perRow) * (width + gap), sheet.Y() + (i / perRow) * (height + 34), width, height);
    // The landscape is stretched under each pattern so its transparent middle shows a photo.
    sheet.Painter().drawImage(box, landscape);
    sheet.Painter().drawImage(box, ReadArt(files[i]));
    sheet.Text(QRectF(box.left(), box.bottom() + 4, width, 22), QString::fromStdString(fs::path(files[i]).filename()),
               Font(Sans, 13), Quiet, Qt::AlignHCenter | Qt::AlignVCenter);
  }
  // Rows are rounded up: 7 files take 2 rows, and no files take none.
  sheet.Y() += static_cast<int>((files.size() + perRow - 1) / perRow * (height + 34));
}

void DrawTextures(Sheet& sheet, const std::string& folder) {
  sheet.Heading("Texture/  \u2014  seamless tiles, each shown repeated two by two");
  const int perRow = 6, gap = 16;
  const double size = (SheetWidth - 2.0 * Margin - (perRow - 1) * gap) / perRow;
  const std::vector<std::string> files = FilesIn(folder + "Texture");
  for (std::size_t i = 0; i < files.size(); ++i) {
    const QRectF box(Margin + (i % perRow) * (size + gap), sheet.Y() + (i / perRow) * (size + 34), size, size);
    // The four copies laid side by side at full size first, so that only
    // the texture itself can show a seam.
    const QImage tile = ReadArt(files[i]);
    // An opaque canvas, so any tile alpha is dropped. The 2×2 block is then scaled into the box in
    // one draw.
    QImage four(2 * tile.width(), 2 * tile.height(), QImage::Format_RGB32);
    QPainter tiler(&four);
    for (int ty = 0; ty < 2; ++ty)
      for (int tx = 0; tx < 2; ++tx) tiler.drawImage(tx * tile.width(), ty * tile.height(), tile);
    // The painter must end before the block is drawn onto the sheet.
    tiler.end();
    sheet.Painter().drawImage(box, four);
    sheet.Text(QRectF(box.left(), box.bottom() + 4, size, 22), QString::fromStdString(fs::path(files[i]).filename()),
               Font(Sans, 13), Quiet, Qt::AlignHCenter | Qt::AlignVCenter);
  }
  sheet.Y() += static_cast<int>((files.size() + perRow - 1) / perRow * (size + 34));
}

// The design as stampora-batch would run it on the landscape.
Surface RenderDesign(const std::string& path, const std::string& folder, const Surface& landscape) {
  SampleHost host;
  Surface photo = landscape;
  TemplateLoadContext context;
  context.AppDir = folder;
  // The context keeps the address of the local copy, so photo must outlive loading and rendering.
  context.Seed.Target = &photo;
  LoadedDesign loaded = LoadDesignFile(path, context, host);
  // Each resize layer found sets the host's resize target, so with several the last one wins.
  for (const auto& layer : loaded.Layers) {
    if (const auto* resize = LayerAs<TResizeLayer>(*layer))
      host.SetResize({true, resize->TargetWidth, resize->TargetHeight});
  }
  Surface composite;
  RenderComposition(photo, loaded.Layers, host, composite);
  // Any warning from the loader or the host fails the whole sheet. The loader's first warning is
  // reported when there is one, otherwise the host's.
  if (!loaded.Warnings.empty() || !host.Warnings().empty()) {
    throw std::runtime_error("the design \"" + path + "\" did not render whole: " +
                             (loaded.Warnings.empty() ? host.Warnings().front() : loaded.Warnings.front()));
  }
  return composite;
}

void DrawDesigns(Sheet& sheet, const std::string& folder, const Surface& landscape) {
  sheet.Heading(QString(DesignsFolder) + "/  \u2014  ready-made designs, run by the engine on the landscape");
  const int perRow = 3, gap = 20;
  const double width = (SheetWidth - 2.0 * Margin - (perRow - 1) * gap) / perRow;
  // Rows keep the landscape's aspect: (1384 − 40) / 3 = 448 wide and about 298.7 high for
  // 1200×800.
  const double height = width * landscape.Height() / landscape.Width();
  const std::vector<std::string> files = FilesIn(folder + DesignsFolder);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const QRectF box(Margin + (i % perRow) * (width + gap), sheet.Y() + (i / perRow) * (height + 34), width, height);
    const Surface result = RenderDesign(files[i], folder, landscape);
    const QImage shown = ToImage(result);
    // The grey backdrop shows where a result of another size, such as one with a resize layer,
    // does not fill the box.
    sheet.Painter().fillRect(box, QColor(230, 231, 234));
    sheet.Painter().drawImage(Fitted(shown.size(), box), shown);
    // The caption shows the file name with the rendered width and height.
    sheet.Text(QRectF(box.left(), box.bottom() + 4, width, 22),
               QString("%1   (%2 \u00D7 %3)")
                   .arg(QString::fromStdString(fs::path(files[i]).filename()))
                   .arg(result.Width())
                   .arg(result.Height()),
               Font(Sans, 13), Quiet, Qt::AlignHCenter | Qt::AlignVCenter);
  }
  sheet.Y() += static_cast<int>((files.size() + perRow - 1) / perRow * (height + 34));
}

void DrawDefaultWatermark(Sheet& sheet, const std::string& folder, const QImage& landscape) {
  sheet.Heading(QString(DefaultWatermarkFile) + "  \u2014  the editor's watermark before a logo is chosen");
  const QImage mark = ReadArt(folder + DefaultWatermarkFile);
  // A 200-pixel checker square, then the landscape at 300×200 beside it, with 20 pixels between
  // them.
  const QRectF onChecker(Margin, sheet.Y(), 200, 200);
  sheet.Checker(onChecker);
  sheet.Painter().drawImage(Fitted(mark.size(), onChecker.adjusted(10, 10, -10, -10)), mark);
  const QRectF onPhoto(Margin + 220, sheet.Y(), 300, 200);
  sheet.Painter().drawImage(onPhoto, landscape);
  // Insets of 90 and 40 leave a 120×120 area on the photo for the mark.
  sheet.Painter().drawImage(Fitted(mark.size(), onPhoto.adjusted(90, 40, -90, -40)), mark);
  // 200 pixels of pictures plus 16 of space.
  sheet.Y() += 216;
}

}  // namespace

QImage DrawContactSheet(const std::string& programFolder) {
  // Appending an empty part adds a trailing separator, so plain string concatenation such as
  // folder + "Example/" builds valid paths.
  const std::string folder = (fs::path(programFolder) / "").string();
  // Painted once at 1200×800 and shared by every section that needs a backdrop or a photo.
  const Surface landscape = PaintLandscape(1200, 800);
  const QImage landscapeImage = ToImage(landscape);
  Sheet sheet;
  sheet.Title("The pictures Stampora ships",
              "Every one drawn by resources/ at build time and read back here with the program's own readers.");
  // Sections are drawn in this order from top to bottom, each starting where the cursor was left
  // by the one before.
  DrawGallery(sheet, folder);
  DrawPatterns(sheet, folder, landscapeImage);
  DrawTextures(sheet, folder);
  DrawDefaultWatermark(sheet, folder, landscapeImage);
  DrawDesigns(sheet, folder, landscape);
  return sheet.Finish();
}

}  // namespace stampora::art

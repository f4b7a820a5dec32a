// The main window's preview: showing the current photo, turning and
// mirroring the selected photos in place, and the full-screen view.

#include <QCursor>

#include "photolist/full_screen_view.h"
#include "photolist/main_window.h"
#include "photolist/photo_preview.h"
#include "photolist/photo_turning.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/picture_reader.h"
#include "widgets/progress_window.h"

namespace stampora {
namespace {

constexpr int FullScreenPointerLift = 30;

// By the file's content, deliberately not its extension: a GIF named .jpg
// still plays and turns frame by frame, and a photo named .gif is not taken
// for an animation.
bool IsGif(const std::string& path) { return IdentifyPictureFile(path) == PictureFormat::Gif; }

}  // namespace

bool TForm1::ShowPreview(int position) {
  if (Selection.Empty()) return false;
  const std::string path = Photos[Selection.At(position)].FilePath;
  Selection.SelectionAnchor = Selection.Current();
  Image1->StopAnimation();
  if (LowerExtension(path).empty()) return false;
  Image1->show();
  if (LoadPreview(path)) return true;
  Tell("Open error! Distinguished form, or the\rfile is using by other program!");
  return false;
}

bool TForm1::LoadPreview(const std::string& path) {
  try {
    if (IsGif(path)) {
      Image1->ShowAnimation(ReadGifAnimation(path));
      RecordColourDepth(24);
    } else {
      Picture picture = ReadPicture(path);
      RecordColourDepth(picture.BitsPerPixel);
      Image1->ShowPicture(std::move(picture));
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The preview holds black and white pictures in one bit per pixel and every
// other picture in 24.
void TForm1::RecordColourDepth(int bitsPerPixel) {
  const bool blackWhite = bitsPerPixel == 1;
  PhotoBitsPerPixel = blackWhite ? 1 : 24;
  PhotoBytesPerPixel = blackWhite ? 0 : 3;
}

std::optional<TMyExif> TForm1::CurrentExifRecord() const {
  if (Selection.Empty()) return std::nullopt;
  return Photos[Selection.Current()].ExifRecord;
}

// Every selected photo in selection order; a photo that cannot be read is
// passed over (the preview says so), a write that fails ends the command
// there and is reported once the progress window is out of the way. The
// entries are read again afterwards in any case. The window stays usable
// meanwhile, so the selection may shrink between two photos.
void TForm1::TurnSelected(TurnCommand command) {
  if (Selection.Empty()) return;
  Tprogress_form& progress = *Links.Progress;
  progress.Begin(this, Selection.Size(), "Current Progress :", false);
  for (int position = 0; position < Selection.Size(); ++position) {
    if (!progress.Advance(position + 1) || position >= Selection.Size()) break;
    if (const std::optional<QString> failure = TurnPhoto(position, command)) {
      progress.Finish();
      Tell(*failure);
      break;
    }
  }
  RefreshSelectedEntries();
}

// Why the photo could not be written, if it could not.
std::optional<QString> TForm1::TurnPhoto(int position, TurnCommand command) {
  if (!ShowPreview(position)) return std::nullopt;
  const std::string path = Photos[Selection.At(position)].FilePath;
  try {
    if (IsGif(path)) {
      TurnGifFile(path, command);
      Image1->ShowAnimation(ReadGifAnimation(path));
    } else {
      Image1->ShowPicture(TurnPhotoFile(path, Image1->Still(), command));
    }
    return std::nullopt;
  } catch (const std::exception& error) {
    return QString::fromStdString(error.what());
  }
}

void TForm1::ShowFullScreen() {
  if (Selection.Empty()) return;
  QCursor::setPos(QCursor::pos() - QPoint(0, FullScreenPointerLift));
  FullScreenView(*Image1).ShowModal();
}

// The press that closes the full-screen view must not start anything in the
// editor.
void TForm1::PreviewDoubleClicked() {
  if (Selection.Empty()) return;
  IgnoreMouseDowns = 1;
  FullScreenView(*Image1).ShowModal();
}

}  // namespace stampora

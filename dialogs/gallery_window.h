#pragma once
// Twatermark_Form, the gallery of watermark pictures: ten categories of
// pictures under the program's "Example/" folder (the user's own under
// "Example/User/" in their files folder), a strip of thumbnails drawn by a
// thread of their own while the strip is already shown, Add and Delete for
// the user's pictures, OK, Cancel and the close box.

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "dialogs/gallery_pictures.h"
#include "dialogs/thumbnail_thread.h"
#include "platform/paths/program_folders.h"
#include "widgets/window_kit.h"

namespace stampora {

class GalleryStrip;
class TVekButton;
class TVekImage;

// What the gallery asks of the desktop, so that tests can answer.
struct GalleryLinks {
  const ProgramFolders* Folders = nullptr;
  // The picture file Add copies in; nothing when the user cancels.
  std::function<std::optional<QString>(QWidget* owner)> ChooseFile;
  // "Are you sure delete the image watermark?", Yes or No.
  std::function<bool(QWidget* owner, const QString& question)> AskYesNo;
  std::function<void(QWidget* owner, const QString& message)> Tell;
};

// The desktop's own: its file dialog titled "Load Watermark.", a Yes/No box
// titled "Tips", a warning box.
GalleryLinks DesktopGalleryLinks(const ProgramFolders& folders);

class Twatermark_Form : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize FormSize{598, 222};

  Twatermark_Form(const GalleryPictures& pictures, GalleryLinks links, QWidget* parent = nullptr);
  ~Twatermark_Form() override;

  // Shows the gallery on its first category until it is closed. The picture
  // chosen in this showing; nothing after Cancel or the close box, so that a
  // caller never takes an earlier choice for a new one.
  std::optional<std::string> Choose();
  // The last choice of the program's run; empty after the close box.
  const std::string& ChosenPicturePath() const { return Chosen; }

  void ShowCategory(int category);
  int CategoryShown() const { return Category; }
  std::string CategoryFolder(int category) const;
  void AddPicture();
  void DeletePicture();
  // Waits for the thumbnails of the category shown, for tests and benchmarks.
  void WaitForThumbnails();

  TVekImage* Image1;
  std::array<TVekButton*, 10> CategoryButtons{};
  GalleryStrip* paintbox4;
  TVekImage* OK_button;
  TVekImage* cancel_button;
  TVekButton* VekButton0;
  TVekButton* VekButton11;
  TVekButton* VekButton12;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildButtons(const GalleryPictures& pictures);
  void HandOver(const TDrawThds::Drawn& drawn);
  void ChooseSelected();
  bool MakeUserFolder();
  void Tell(const QString& message);

  GalleryLinks Links;
  WindowKit Kit;
  TDrawThds Thread;
  int Generation = 0;
  int Category = 0;
  std::string Chosen;
  bool ChoiceMade = false;
};

}  // namespace stampora

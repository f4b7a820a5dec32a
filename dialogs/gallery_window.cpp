/*
 * Runs the watermark gallery dialog. Category buttons choose a folder, and ShowCategory lists its
 * pictures into the strip and starts a drawing thread. HandOver applies the thread's results only
 * when their generation is current. Choose runs the dialog modally and returns the file accepted
 * by OK or a double click. Adding and deleting stop the thread before touching the folder and then
 * list it again.
 */
#include "dialogs/gallery_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QWheelEvent>

#include <chrono>
#include <filesystem>
#include <thread>

#include "dialogs/gallery_files.h"
#include "dialogs/gallery_strip.h"
#include "widgets/desktop_dialogs.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_button.h"

namespace stampora {
namespace {

constexpr QRect StripPlace(5, 70, 589, 73);
constexpr int CategoryTop = 38, CategoryLeft = 9, CategoryGap = 4;
constexpr int OkRowY = 58, CancelRowY = 87;
// One notch of a standard wheel reports an angle delta of 120.
constexpr int WheelNotch = 120;

QString Quoted(const std::string& path) { return "\"" + QString::fromStdString(path) + "\""; }

}  // namespace

GalleryLinks DesktopGalleryLinks(const ProgramFolders& folders) {
  GalleryLinks links;
  // Only a pointer to folders is kept, so they must outlive the links.
  links.Folders = &folders;
  links.ChooseFile = [](QWidget* owner) -> std::optional<QString> {
    const QString file =
        QFileDialog::getOpenFileName(owner, "Load Watermark.", {}, QtFileDialogFilter(PictureFilterText));
    if (file.isEmpty()) return std::nullopt;
    return file;
  };
  links.AskYesNo = [](QWidget* owner, const QString& question) {
    return QMessageBox::question(owner, "Tips", question) == QMessageBox::Yes;
  };
  links.Tell = [](QWidget* owner, const QString& message) { QMessageBox::warning(owner, "Stampora", message); };
  return links;
}

Twatermark_Form::Twatermark_Form(const GalleryPictures& pictures, GalleryLinks links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Links(std::move(links)),
      Kit(*this, FormSize, pictures.Background),
      Thread(*this, [this](const TDrawThds::Drawn& drawn) { HandOver(drawn); }) {
  setObjectName("watermark_Form");
  setWindowTitle("Watermark Gallery");
  Image1 = &Kit.Background();
  paintbox4 = new GalleryStrip(*this, StripPlace, pictures.SelectionOverlay);
  paintbox4->OnChoose = [this] { ChooseSelected(); };
  BuildButtons(pictures);
  Kit.PaintFaces();
}

// Stopping the thread here keeps it from handing thumbnails to a destroyed form.
Twatermark_Form::~Twatermark_Form() { Thread.Stop(); }

void Twatermark_Form::BuildButtons(const GalleryPictures& pictures) {
  int left = CategoryLeft;
  for (int i = 0; i < static_cast<int>(GalleryCategories.size()); ++i) {
    TVekButton* button = Kit.AddPictureButton(GalleryCategories[i].Button, {left, CategoryTop},
                                              pictures.CategoryButtons[i], [this, i] { ShowCategory(i); });
    // A 280-pixel strip of faces, for instance, moves the next button 70 + 4 = 74 pixels right.
    left += pictures.CategoryButtons[i].width() / 4 + CategoryGap;  // a strip of four faces
    button->setToolTip(GalleryCategories[i].Folder);
    button->setAccessibleName(GalleryCategories[i].Folder);
    CategoryButtons[i] = button;
  }
  VekButton11 = Kit.AddPictureButton("VekButton11", {14, 180}, pictures.AddButton, [this] { AddPicture(); });
  VekButton11->setAccessibleName("Add a picture");
  VekButton11->setToolTip("Add a picture");
  VekButton12 = Kit.AddPictureButton("VekButton12", {112, 180}, pictures.DeleteButton, [this] { DeletePicture(); });
  VekButton12->setAccessibleName("Delete the picture");
  VekButton12->setToolTip("Delete the picture");
  OK_button = &Kit.AddSpriteButton("OK_button", {420, 182, 75, 29}, pictures.ButtonSprite, OkRowY,
                                   [this] { ChooseSelected(); }, "OK").Image();
  cancel_button = &Kit.AddSpriteButton("cancel_button", {505, 182, 75, 29}, pictures.ButtonSprite, CancelRowY,
                                       [this] { reject(); }, "Cancel").Image();
  VekButton0 = Kit.AddPictureButton("VekButton0", {FormSize.width() - 46, 2}, pictures.CloseButton, [this] {
    // Choose returns nothing after this, since ChoiceMade stays false.
    Chosen.clear();
    reject();
  });
  VekButton0->setAccessibleName("Close");
  VekButton0->setToolTip("Close");
}

std::optional<std::string> Twatermark_Form::Choose() {
  // Each call starts unchosen and on the first category, and the thread is stopped once exec
  // returns, however the dialog ended.
  ChoiceMade = false;
  ShowCategory(0);
  exec();
  Thread.Stop();
  if (!ChoiceMade) return std::nullopt;
  return Chosen;
}

std::string Twatermark_Form::CategoryFolder(int category) const {
  const QString base = category == UserCategory ? Links.Folders->UserFilesDir() : Links.Folders->AppDir();
  // The path ends in "/", as NextUserPicturePath needs for its folder argument.
  return base.toStdString() + "Example/" + GalleryCategories[static_cast<std::size_t>(category)].Folder + "/";
}

// The thread of the category before is stopped first: the list it walks is
// never changed under it.
void Twatermark_Form::ShowCategory(int category) {
  Thread.Stop();
  Category = category;
  // The button of the shown category is disabled, and its disabled face marks it.
  for (int i = 0; i < static_cast<int>(CategoryButtons.size()); ++i) CategoryButtons[i]->setEnabled(i != category);
  if (category == UserCategory) QDir().mkpath(QString::fromStdString(CategoryFolder(category)));
  std::vector<std::string> files = ListGalleryPictures(CategoryFolder(category));
  paintbox4->ShowFiles(files);
  // Raising the generation makes HandOver ignore anything still arriving from an earlier list.
  ++Generation;
  if (!files.empty()) Thread.Start(std::move(files), Generation);
}

void Twatermark_Form::HandOver(const TDrawThds::Drawn& drawn) {
  if (drawn.Generation == Generation) paintbox4->SetThumbnail(drawn.Index, drawn.Thumbnail);
}

// Polls every millisecond until the thread ends, then processes pending events.
void Twatermark_Form::WaitForThumbnails() {
  while (Thread.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  QCoreApplication::processEvents();
}

void Twatermark_Form::ChooseSelected() {
  const auto cell = paintbox4->Selected();
  // With nothing selected, the dialog stays open.
  if (!cell) return;
  Chosen = paintbox4->FileOf(*cell);
  ChoiceMade = true;
  accept();
}

bool Twatermark_Form::MakeUserFolder() {
  const std::string folder = CategoryFolder(UserCategory);
  if (QDir().mkpath(QString::fromStdString(folder))) return true;
  Tell("The folder " + Quoted(folder) + " for your pictures cannot be made.");
  return false;
}

// The picture is read before anything is copied, and copied under a name no
// file has, so that a picture that cannot be read adds nothing and no file is
// ever overwritten.
void Twatermark_Form::AddPicture() {
  const std::optional<QString> chosen = Links.ChooseFile(this);
  if (!chosen) return;
  const std::string source = chosen->toStdString();
  if (!IsAcceptedPicture(source)) return Tell(Quoted(source) + " is not a picture the gallery can show.");
  QImage thumbnail;
  try {
    thumbnail = DrawGalleryThumbnail(source);
  } catch (const std::exception& error) {
    return Tell(QString::fromStdString(error.what()));
  }
  // Listing the user folder first makes the strip's count the current number of files, which
  // NextUserPicturePath starts from. The thread is then stopped so it does not walk the folder
  // while the copy is made.
  ShowCategory(UserCategory);
  Thread.Stop();
  if (!MakeUserFolder()) return ShowCategory(UserCategory);
  const std::string target = NextUserPicturePath(CategoryFolder(UserCategory), paintbox4->Count(), source);
  // QFile::copy does not replace an existing file, so a name taken in the meantime makes the copy
  // fail instead.
  const bool copied = QFile::copy(*chosen, QString::fromStdString(target));
  // The folder is listed again so the new file appears; the thumbnail already drawn is then set on
  // its cell and selected, without waiting for the thread.
  ShowCategory(UserCategory);
  if (!copied) return Tell(Quoted(source) + " could not be copied to " + Quoted(target) + ".");
  for (int cell = 0; cell < paintbox4->Count(); ++cell) {
    if (paintbox4->FileOf(cell) != target) continue;
    paintbox4->SetThumbnail(cell, thumbnail);
    paintbox4->Select(cell);
  }
}

void Twatermark_Form::DeletePicture() {
  const auto cell = paintbox4->Selected();
  if (!cell || !Links.AskYesNo(this, "Are you sure delete the image watermark?")) return;
  const std::string file = paintbox4->FileOf(*cell);
  // The scroll position is kept so the strip does not jump back to the start after it is relisted.
  const int scroll = paintbox4->bsSkinScrollBar1->value();
  Thread.Stop();
  std::error_code error;
  const bool removed = std::filesystem::remove(file, error);
  ShowCategory(Category);
  paintbox4->bsSkinScrollBar1->setValue(scroll);
  // remove reports false without an error when the file is already gone, so only a real error is
  // told.
  if (!removed && error) return Tell(Quoted(file) + " could not be deleted: " + QString::fromStdString(error.message()) + ".");
  // The same index is selected again, or the new last cell when the deleted one was last.
  if (paintbox4->Count() > 0) paintbox4->Select(std::min(*cell, paintbox4->Count() - 1));
}

void Twatermark_Form::Tell(const QString& message) {
  if (Links.Tell) Links.Tell(this, message);
}

void Twatermark_Form::wheelEvent(QWheelEvent* event) {
  const QRect box = StripPlace.adjusted(0, 0, 0, paintbox4->bsSkinScrollBar1->height());
  // The wheel acts over the strip and over its bar below. A delta smaller than 120 divides to zero
  // and does nothing.
  if (box.contains(event->position().toPoint()) && paintbox4->isEnabled())
    paintbox4->Wheel(event->angleDelta().y() / WheelNotch);
  QDialog::wheelEvent(event);
}

void Twatermark_Form::closeEvent(QCloseEvent* event) {
  Thread.Stop();
  QDialog::closeEvent(event);
}

}  // namespace stampora

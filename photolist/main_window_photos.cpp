// The main window's list commands: adding, removing, clearing, selecting,
// re-reading and sorting photos, and moving from photo to photo.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <algorithm>

#include "batch/photo_files.h"
#include "photolist/main_window.h"
#include "photolist/photo_list_view.h"
#include "photolist/photo_preview.h"
#include "platform/ini/ini_error.h"
#include "platform/paths/path_parts.h"
#include "widgets/progress_window.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

constexpr char OpenDialogFilter[] =
    "All Bitmap "
    "(*.bmp;*.jpg;*.jpeg;*.jp2;*.gif;*.tga;*.png;*.tif;*.tiff;*.psd;*.pcx;*.ico;*.cur;*.pxm;*.wbmp;*.crw;*.raw)"
    "|*.bmp;*.jpg;*.jpeg;*.jp2;*.gif;*.tga;*.png;*.tif;*.tiff;*.psd;*.pcx;*.ico;*.cur;*.pxm;*.wbmp;*.crw;*.raw"
    "|TIFF Bitmap (*.tif;*.tiff)|*.tif;*.tiff|CompuServe Bitmap (*.gif)|*.gif|JPEG Bitmap (*.jpg;*.jpeg)|*.jpg;*.jpeg"
    "|PaintBrush (*.pcx)|*.pcx|Windows Bitmap (*.bmp)|*.bmp|Windows Icon (*.ico)|*.ico|Windows Cursor (*.cur)|*.cur"
    "|Portable Network Graphics (*.png)|*.png|Targa Bitmap (*.tga)|*.tga|Wireless Bitmap (*.wbmp)|*.wbmp"
    "|JPEG2000 (*.jp2)|*.jp2|Camera RAW (*.crw;*.raw)|*.crw;*.raw|Photoshop PSD (*.psd)|*.psd"
    "|Portable Pixmap, GrayMap, BitMap (*.pxm)|*.pxm";

constexpr int RowHeight = PhotoListView::RowHeight;

}  // namespace

// A folder, a file that is not a photo or one that cannot be read adds
// nothing, silently.
void TForm1::AddCommandLinePhoto(const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  const QFileInfo file(arguments.first());
  const std::string path = file.absoluteFilePath().toStdString();
  const std::string name = file.fileName().toStdString();
  if (file.isFile() && PassesExtensionTest(name) && !Photos.Contains(path)) Photos.AddPhotoFile(path, name);
  FitAndSelectFirst();
}

void TForm1::AddFolder() {
  const std::optional<QString> chosen = Links.ChooseFolder(this, Settings.Read(SetupSection, "Directory", ""));
  if (!chosen) return;
  RememberFolder("Directory", *chosen);
  AddFolderPhotos(QDir(*chosen).absolutePath().toStdString() + "/");
}

// The photos directly in the folder, in name order. Deliberately with hidden
// ones: a name starting with a dot is a hidden file here, not the "." and
// ".." entries a folder listing starts with elsewhere. A folder that cannot
// be read is said, not passed over: the user chose it and would otherwise see
// nothing happen.
void TForm1::AddFolderPhotos(const std::string& folder) {
  std::vector<std::string> photos;
  try {
    photos = ListPhotoFolder(folder);
  } catch (const std::exception& error) {
    return Tell(QString::fromStdString(error.what()));
  }
  Tprogress_form& progress = *Links.Progress;
  progress.Begin(this, static_cast<int>(photos.size()), "Loading...", true);
  ScrollBox1->show();
  int loaded = 0;
  for (const std::string& path : photos) {
    if (Photos.Contains(path)) continue;
    if (!progress.Advance(++loaded)) break;
    Photos.AddPhotoFile(path, FileNameOf(path), FolderScanOutline);
  }
  progress.Finish();
  FinishAdding();
}

void TForm1::AddFiles() {
  QApplication::processEvents();
  QString folder = Settings.Read(SetupSection, "OpenPicDir", "");
  if (folder.isEmpty() || !QDir(folder).exists())
    folder = QDir(AppDir + "MyPhoto").exists() ? AppDir + "MyPhoto" : AppDir;
  const QStringList files = Links.ChooseFiles(this, folder, OpenDialogFilter);
  if (files.isEmpty()) return;
  RememberFolder("OpenPicDir", QFileInfo(files.first()).absolutePath());
  AddChosenFiles(files);
}

// Files that are gone by now, that are not photos by their extension or that
// are listed already are passed over.
void TForm1::AddChosenFiles(const QStringList& files) {
  Tprogress_form& progress = *Links.Progress;
  progress.Begin(this, static_cast<int>(files.size()), "Loading...", true);
  ScrollBox1->show();
  for (int i = 0; i < files.size(); ++i) {
    if (!progress.Advance(i + 1)) break;
    const QFileInfo file(files[i]);
    const std::string path = file.absoluteFilePath().toStdString();
    const std::string name = file.fileName().toStdString();
    if (file.isFile() && PassesExtensionTest(name) && !Photos.Contains(path)) Photos.AddPhotoFile(path, name);
  }
  progress.Finish();
  FinishAdding();
}

void TForm1::RememberFolder(const char* key, const QString& folder) {
  try {
    Settings.Write(SetupSection, key, folder);
  } catch (const IniError& error) {
    Tell(QString::fromStdString(error.what()));
  }
}

void TForm1::FinishAdding() {
  FitAndSelectFirst();
  ResetSortMarks();
  activateWindow();
}

// A selection made before stays as it was.
void TForm1::FitAndSelectFirst() {
  file_list_show->FitToList();
  ScrollBox1->setVisible(Photos.PhotoCount() > 0);
  if (Selection.Empty() && Photos.PhotoCount() > 0) {
    Selection.SelectOnly(0);
    ShowPreview(-1);
  }
}

void TForm1::ResetSortMarks() {
  for (TVekImage* mark : SortMarks) mark->SetPicture(Pictures.SortFalse);
}

void TForm1::RemoveSelected() {
  if (Selection.Empty()) return;
  std::vector<std::string> paths;
  for (const int row : Selection.Indices()) paths.push_back(Photos[row].FilePath);
  for (const std::string& path : paths) Photos.RemovePath(path);
  const int current = Selection.Current();
  Selection.Clear();
  if (Photos.PhotoCount() == 0) return ClearList();

  const int row = std::min(current, Photos.PhotoCount() - 1);
  Selection.SelectOnly(row);
  file_list_show->FitToList();
  // The list's own rule after a removal counts rows 54 pixels apart.
  const int offset = row * 54;
  ScrollRowIntoSight(offset, 108, 243, offset - 54, 54);
  ShowPreview(-1);
}

void TForm1::ClearList() {
  s_scroll->setValue(0);
  h_Scroll->setValue(0);
  Photos.Clear();
  Selection.Clear();
  file_list_show->FitToList();
  ScrollBox1->hide();
  Image1->StopAnimation();
  Image1->hide();
}

void TForm1::SelectAll() {
  Selection.SelectAll(Photos.PhotoCount());
  file_list_show->update();
}

void TForm1::RefreshList() {
  RefreshSelectedEntries();
  ShowPreview(-1);
}

// A photo that cannot be read any more keeps its entry as it was.
void TForm1::RefreshSelectedEntries() {
  Tprogress_form& progress = *Links.Progress;
  progress.Begin(this, Selection.Size(), "Images updating, please wait...", true);
  for (int position = 0; position < Selection.Size(); ++position) {
    if (!progress.Advance(position + 1)) break;
    Photos.RefreshEntry(Selection.At(position));
  }
  progress.Finish();
  file_list_show->update();
}

// The selection keeps its positions, which may now name other photos.
void TForm1::SortBy(SortColumn column) {
  const auto pressed = static_cast<std::size_t>(column);
  for (std::size_t i = 0; i < SortMarks.size(); ++i)
    SortMarks[i]->SetPicture(i == pressed ? Pictures.SortTrue : Pictures.SortFalse);
  if (Photos.PhotoCount() < 2) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SortToggles[pressed] = !SortToggles[pressed];
  Photos.Sort(column, SortToggles[pressed]);
  QApplication::restoreOverrideCursor();
  file_list_show->update();
  ShowPreview(-1);
}

void TForm1::NextPhoto() {
  if (Selection.Empty()) return;
  const int row = Selection.Current() + 1;
  if (row > Photos.PhotoCount() - 1) return;
  MoveToPhoto(row, RowHeight * row - 2 * RowHeight);
}

void TForm1::PreviousPhoto() {
  if (Selection.Empty()) return;
  const int row = Selection.Current() - 1;
  if (row < 0) return;
  MoveToPhoto(row, RowHeight * row);
}

void TForm1::MoveToPhoto(int row, int jumpTo) {
  Selection.SelectOnly(row);
  ScrollRowIntoSight(RowHeight * row, 3 * RowHeight, ScrollBox1->height(), jumpTo, RowHeight);
  file_list_show->update();
  ShowPreview(-1);
}

// A row whose top lies more than `below` pixels under the top of the part in
// sight moves the list one step on; a row out of sight makes it jump.
void TForm1::ScrollRowIntoSight(int offset, int below, int sight, int jumpTo, int step) {
  const int top = file_list_show->Top(), shown = -top;
  const bool outOfSight = offset < shown || shown + sight < offset;
  if (outOfSight)
    file_list_show->SetScrollPosition(jumpTo);
  else if (offset + top > below)
    file_list_show->ScrollBy(step);
}

}  // namespace stampora

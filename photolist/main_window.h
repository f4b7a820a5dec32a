#pragma once
// TForm1, the main window: the list of photos with its view and sort headers,
// the preview of the current photo with its turn, mirror and full-screen tools,
// and the frame commands (move, minimise, close, help and web buttons,
// settings, moving on to the editor). It owns the photo list and the selection
// that the editor and the batch run read, and the application-wide mouse hook.
// Closing it ends the program.
//
// Split by concern: main_window.cpp builds the window and runs the frame
// commands, main_window_photos.cpp the list commands, main_window_preview.cpp the
// preview, turning and full screen.

#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/exif_record.h"
#include "photolist/main_window_links.h"
#include "photolist/main_window_pictures.h"
#include "photolist/photo_list.h"
#include "photolist/photo_selection.h"
#include "platform/ini/ini_file.h"
#include "platform/paths/program_folders.h"
#include "platform/picture_io/picture_transform.h"
#include "widgets/mouse_hook.h"
#include "widgets/window_kit.h"

class QLabel;
class QMenu;
class QScrollBar;

namespace stampora {

class PhotoListView;
class PhotoPreview;
class SpriteButton;
class TVekButton;
class TVekImage;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // arguments: the command line after the program's name; a photo path
  // first is added to the list.
  TForm1(const MainWindowPictures& pictures, const ProgramFolders& folders, const QStringList& arguments);
  ~TForm1() override;

  // Before the window is first shown.
  void Link(MainWindowLinks links);

  // A photo path handed over by a later start of the program: added like the
  // command-line photo, without progress window or message.
  void ActivatePathMessage(const QString& path);

  // Loads the photo at that position of the selection (-1: the current
  // photo) into the preview. False when nothing is selected, the path has no
  // extension, or the photo cannot be read (which is reported).
  bool ShowPreview(int position);
  // Reads every selected photo again and rebuilds its entry.
  void RefreshSelectedEntries();
  // The current photo's EXIF record; nothing while no photo is selected.
  std::optional<TMyExif> CurrentExifRecord() const;

  // The commands of the buttons, menu items and keys.
  void AddFolder();
  void AddFiles();
  void RemoveSelected();
  void ClearList();
  void SelectAll();
  void RefreshList();
  void SortBy(SortColumn column);
  void NextPhoto();
  void PreviousPhoto();
  void TurnSelected(TurnCommand command);
  void ShowFullScreen();
  void NextImage();
  void ShowHelp();
  void ShowHome();
  void SendEmail();
  void ShowUpdatePage();

  PhotoList Photos;
  PhotoSelection Selection;
  // Shared with the editor, which swallows that many presses on its preview
  // and picture strip.
  int IgnoreMouseDowns = 0;
  // Depth of the previewed picture, for the editor.
  int PhotoBitsPerPixel = 24;
  int PhotoBytesPerPixel = 3;
  // Which way each column sorts next: true ascending.
  std::array<bool, 4> SortToggles{};
  const QString AppDir;
  MouseHook Hook;

  TVekImage* image_main;
  TVekButton* sys_min;
  TVekButton* sys_max;
  TVekImage* addfilesbutton;
  TVekImage* addfolderbutton;
  TVekImage* removebutton;
  TVekImage* clearbutton;
  TVekImage* parameterbutton;
  TVekImage* pre_button;
  TVekImage* next_button;
  TVekImage* cw_button2;
  TVekImage* ccw_button;
  TVekImage* sx_button;
  TVekImage* zy_button;
  TVekImage* Fullbutton;
  TVekImage* helpbutton;
  TVekImage* aboutbutton;
  TVekImage* homebutton;
  TVekImage* emailbutton;
  TVekButton* VekButton2;
  TVekButton* NEXT_IMAGE;
  QWidget* ScrollBox1;
  QScrollBar* s_scroll;
  QScrollBar* h_Scroll;
  PhotoListView* file_list_show;
  QLabel* Label10;
  std::array<QLabel*, 4> SortHeaders{};   // Label9, Label11, Label12, Label13
  std::array<TVekImage*, 4> SortMarks{};  // sort_filename, sort_type, sort_size, sort_date
  PhotoPreview* Image1;
  QMenu* PopupMenu1;

 protected:
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // main_window.cpp
  TVekImage* AddSpriteButton(const char* name, QRect place, const QImage& sprite, int row, const QString& hint,
                             std::function<void()> command);
  void BuildFrame();
  void BuildPhotoList();
  void BuildSortHeaders();
  void BuildPreviewTools();
  void BuildMenu();
  void BuildKeys();
  void FormCreate(const QStringList& arguments);
  bool PointerOverList() const;
  void Tell(const QString& text);
  void OpenAddress(const QUrl& address);

  // main_window_photos.cpp
  void AddCommandLinePhoto(const QStringList& arguments);
  void AddFolderPhotos(const std::string& folder);
  void AddChosenFiles(const QStringList& files);
  void RememberFolder(const char* key, const QString& folder);
  void FinishAdding();
  void FitAndSelectFirst();
  void ResetSortMarks();
  void MoveToPhoto(int row, int jumpTo);
  void ScrollRowIntoSight(int offset, int below, int sight, int jumpTo, int step);

  // main_window_preview.cpp
  bool LoadPreview(const std::string& path);
  void RecordColourDepth(int bitsPerPixel);
  std::optional<QString> TurnPhoto(int position, TurnCommand command);
  void PreviewDoubleClicked();

  MainWindowLinks Links;
  IniFile Settings;
  MainWindowPictures Pictures;
  WindowKit Kit;
};

}  // namespace stampora

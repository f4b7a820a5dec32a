/*
 * Builds the frameless main window and runs its frame commands. The constructor places every
 * button, the photo list with its scroll bars and sort headers, the preview and its tools, the
 * pop-up menu and the keys, and only then adds the command-line photo. That step comes last
 * because it uses the list view, its box and the preview. Commands that need other windows or the
 * desktop go through Links, which stays empty until Link is called, so each such command checks
 * its function first or falls back to a message.
 */
#include "photolist/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QWheelEvent>

#include "batch/photo_files.h"
#include "photolist/photo_list_view.h"
#include "photolist/photo_preview.h"
#include "widgets/press_watch.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"
#include "widgets/window_shape.h"

namespace stampora {
namespace {

// FormSize matches the 832 × 505 background; TileSize, ToolSize and LinkSize match the cells of
// the MainButton1, MainButton4 and MainButton5 sprites.
constexpr QSize FormSize(832, 505);
constexpr QSize TileSize(75, 48);
constexpr QSize ToolSize(37, 28);
constexpr QSize LinkSize(67, 21);
constexpr int ToolTop = 302;
constexpr int LinkTop = 459;
// The user guide, installed in the program folder as the source tree holds it.
constexpr const char* UserGuidePage = "Help/guide/index.html";

}  // namespace

TForm1::TForm1(const MainWindowPictures& pictures, const ProgramFolders& folders, const QStringList& arguments)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      AppDir(folders.AppDir()),
      Hook(*QCoreApplication::instance()),
      Settings(folders.SettingsFile()),
      Pictures(pictures),
      Kit(*this, FormSize, pictures.Background, WindowKit::BackgroundPress::Drags, "image_main") {
  setObjectName("Form1");
  setWindowTitle("Stampora");
  BuildFrame();
  BuildPhotoList();
  BuildPreviewTools();
  BuildMenu();
  BuildKeys();
  Kit.PaintFaces();
  FormCreate(arguments);
}

TForm1::~TForm1() = default;

void TForm1::Link(MainWindowLinks links) { Links = std::move(links); }

// The sprites hold one row of cells per button.
TVekImage* TForm1::AddSpriteButton(const char* name, QRect place, const QImage& sprite, int row, const QString& hint,
                                   std::function<void()> command) {
  // The cell's vertical offset in the sprite is row times button height: Remove, row 2 of 48-pixel
  // tiles, starts 96 pixels down.
  return &Kit.AddSpriteButton(name, place, sprite, row * place.height(), std::move(command), hint).Image();
}

void TForm1::BuildFrame() {
  image_main = &Kit.Background();
  sys_min = Kit.AddPictureButton("sys_min", {734, 2}, Pictures.SysMin, [this] { showMinimized(); });
  sys_max = Kit.AddCloseBox("sys_max", {773, 2}, Pictures.SysMax);
  VekButton2 = Kit.AddPictureButton("VekButton2", {407, 463}, Pictures.Update, [this] { ShowUpdatePage(); });
  NEXT_IMAGE = Kit.AddPictureButton("NEXT_IMAGE", {692, 414}, Pictures.NextImage, [this] { NextImage(); });

  const QImage& tiles = Pictures.MainButton1;
  // The tiles step 78 pixels from x 222, leaving 3 pixels between 75-wide buttons; each row
  // argument must match the tile's cell in MainButton1.
  addfilesbutton =
      AddSpriteButton("addfilesbutton", {{222, 348}, TileSize}, tiles, 0, "Add Files", [this] { AddFiles(); });
  addfolderbutton =
      AddSpriteButton("addfolderbutton", {{300, 348}, TileSize}, tiles, 1, "Add Folder", [this] { AddFolder(); });
  removebutton =
      AddSpriteButton("removebutton", {{378, 348}, TileSize}, tiles, 2, "Remove", [this] { RemoveSelected(); });
  clearbutton = AddSpriteButton("clearbutton", {{456, 348}, TileSize}, tiles, 3, "Clear", [this] { ClearList(); });
  // Links.ShowSettings may be empty before Link is called, so the press then does nothing.
  parameterbutton = AddSpriteButton("parameterbutton", {{534, 348}, TileSize}, tiles, 4, "Settings", [this] {
    if (Links.ShowSettings) Links.ShowSettings();
  });

  const QImage& links = Pictures.MainButton5;
  helpbutton = AddSpriteButton("helpbutton", {{16, LinkTop}, LinkSize}, links, 0, "Help", [this] { ShowHelp(); });
  aboutbutton = AddSpriteButton("aboutbutton", {{85, LinkTop}, LinkSize}, links, 1, "About", [this] {
    if (Links.ShowAbout) Links.ShowAbout();
  });
  homebutton = AddSpriteButton("homebutton", {{158, LinkTop}, LinkSize}, links, 2, "Home", [this] { ShowHome(); });
  emailbutton = AddSpriteButton("emailbutton", {{232, LinkTop}, LinkSize}, links, 3, "Email", [this] { SendEmail(); });
}

void TForm1::BuildPhotoList() {
  // The box stays hidden while the list is empty; FitAndSelectFirst shows it once there are photos
  // and ClearList hides it again.
  ScrollBox1 = new QWidget(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setGeometry(357, 80, 433, 236);
  ScrollBox1->hide();

  s_scroll = new QScrollBar(Qt::Vertical, this);
  s_scroll->setObjectName("s_scroll");
  s_scroll->setGeometry(791, 57, 16, 261);
  // The list is never wider than its box.
  h_Scroll = new QScrollBar(Qt::Horizontal, this);
  h_Scroll->setObjectName("h_Scroll");
  h_Scroll->setGeometry(356, 317, 438, 16);
  h_Scroll->setRange(0, 0);

  file_list_show = new PhotoListView(*ScrollBox1, *s_scroll, Photos, Selection);
  // Releasing the mouse in the list loads the current photo into the preview and lowers by one,
  // down to zero, the count of presses the editor is to swallow.
  connect(file_list_show, &PhotoListView::Released, this, [this] {
    ShowPreview(-1);
    if (IgnoreMouseDowns > 0) --IgnoreMouseDowns;
  });
  // Double-clicking a row moves on to the editor, as the NEXT_IMAGE button does.
  connect(file_list_show, &PhotoListView::RowDoubleClicked, this, &TForm1::NextImage);
  connect(file_list_show, &PhotoListView::ContextMenuRequested, this,
          [this](QPoint position) { PopupMenu1->popup(position); });
  BuildSortHeaders();
}

void TForm1::BuildSortHeaders() {
  Label10 = new QLabel("Sequence:", this);
  Label10->setObjectName("Label10");
  QFont bold = Label10->font();
  bold.setBold(true);
  Label10->setFont(bold);
  Label10->move(368, 61);

  const char* headerNames[] = {"Label9", "Label11", "Label12", "Label13"};
  const char* headerTexts[] = {"File Name", "Type", "Size", "DateTime"};
  const char* markNames[] = {"sort_filename", "sort_type", "sort_size", "sort_date"};
  // i is cast to SortColumn, so the three name arrays must list the columns in the enum's order.
  // Each mark sits 18 pixels left of its header, 80 pixels per column, and a press on either sorts
  // that column.
  for (int i = 0; i < 4; ++i) {
    const auto column = static_cast<SortColumn>(i);
    SortMarks[i] = new TVekImage(this);
    SortMarks[i]->setObjectName(markNames[i]);
    SortMarks[i]->setGeometry(448 + 80 * i, 61, 14, 14);
    SortMarks[i]->SetPicture(Pictures.SortFalse);
    new PressWatch(*SortMarks[i], [this, column] { SortBy(column); });
    SortHeaders[i] = new QLabel(headerTexts[i], this);
    SortHeaders[i]->setObjectName(headerNames[i]);
    SortHeaders[i]->move(466 + 80 * i, 62);
    new PressWatch(*SortHeaders[i], [this, column] { SortBy(column); });
  }
}

void TForm1::BuildPreviewTools() {
  Image1 = new PhotoPreview(this);
  Image1->setGeometry(29, 59, 297, 234);
  Image1->hide();
  connect(Image1, &PhotoPreview::DoubleClicked, this, &TForm1::PreviewDoubleClicked);

  struct Tool {
    TVekImage** Button;
    const char* Name;
    int Left;
    const char* Hint;
    std::function<void()> Command;
  };
  // Each tool's cell row in MainButton4 is its place in this array, so reordering the entries
  // changes which picture each button shows.
  const Tool tools[] = {
      {&pre_button, "pre_button", 41, "Previous", [this] { PreviousPhoto(); }},
      {&next_button, "next_button", 78, "Next", [this] { NextPhoto(); }},
      {&cw_button2, "cw_button2", 131, "Rotate CW", [this] { TurnSelected(TurnCommand::RotateCw); }},
      {&ccw_button, "ccw_button", 168, "Rotate CCW", [this] { TurnSelected(TurnCommand::RotateCcw); }},
      {&sx_button, "sx_button", 205, "Flip Horizontal", [this] { TurnSelected(TurnCommand::FlipHorizontal); }},
      {&zy_button, "zy_button", 242, "Flip Vertical", [this] { TurnSelected(TurnCommand::FlipVertical); }},
      {&Fullbutton, "Fullbutton", 279, "Full Screen", [this] { ShowFullScreen(); }},
  };
  int row = 0;
  for (const Tool& tool : tools)
    *tool.Button = AddSpriteButton(tool.Name, {{tool.Left, ToolTop}, ToolSize}, Pictures.MainButton4, row++, tool.Hint,
                                   tool.Command);
}

void TForm1::BuildMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  // The EXIF dialog is optional in Links; without it the item does nothing.
  PopupMenu1->addAction("Exif info...", this, [this] {
    if (Links.ShowExifDialog) Links.ShowExifDialog();
  });
  PopupMenu1->addSeparator();
  PopupMenu1->addAction("Select All", this, &TForm1::SelectAll);
  PopupMenu1->addAction("Add Folder", this, &TForm1::AddFolder);
  PopupMenu1->addAction("Add Files", this, &TForm1::AddFiles);
  PopupMenu1->addAction("Remove", this, &TForm1::RemoveSelected);
  PopupMenu1->addAction("Clear", this, &TForm1::ClearList);
  PopupMenu1->addAction("Refresh", this, &TForm1::RefreshList);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction("Rotate CW", this, [this] { TurnSelected(TurnCommand::RotateCw); });
  PopupMenu1->addAction("Rotate CCW", this, [this] { TurnSelected(TurnCommand::RotateCcw); });
  PopupMenu1->addAction("Flip Horizontal", this, [this] { TurnSelected(TurnCommand::FlipHorizontal); });
  PopupMenu1->addAction("Flip Vertical", this, [this] { TurnSelected(TurnCommand::FlipVertical); });
  PopupMenu1->addSeparator();
  PopupMenu1->addAction("Full Screen", this, &TForm1::ShowFullScreen);
}

// The window sees every key before the control that has the focus.
void TForm1::BuildKeys() {
  new QShortcut(Qt::Key_Up, this, [this] { PreviousPhoto(); });
  new QShortcut(Qt::Key_Down, this, [this] { NextPhoto(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] { SelectAll(); });
  new QShortcut(Qt::Key_Delete, this, [this] { RemoveSelected(); });
  new QShortcut(Qt::Key_F1, this, [this] { ShowHelp(); });
}

// Dates and times keep the formats Stampora writes everywhere without any
// process-wide setting (platform/clock_text).
void TForm1::FormCreate(const QStringList& arguments) { AddCommandLinePhoto(arguments); }

void TForm1::showEvent(QShowEvent* event) {
  // Only shows the program asks for centre the window; a show the window system sends by itself,
  // such as restoring from minimised, leaves it where it was.
  if (!event->spontaneous()) CentreOnScreen(*this);
  QWidget::showEvent(event);
}

bool TForm1::PointerOverList() const {
  // The box is taken in screen coordinates to compare with the hook's pointer position. The tests
  // are strict, so the border is outside: a box at x 400, 433 wide, takes x 401 to 832.
  const QRect box(ScrollBox1->mapToGlobal(QPoint(0, 0)), ScrollBox1->size());
  const int x = Hook.HookPointerX, y = Hook.HookPointerY;
  return x > box.left() && x < box.left() + box.width() && y > box.top() && y < box.top() + box.height();
}

void TForm1::wheelEvent(QWheelEvent* event) {
  // The wheel scrolls the list only while the hook reports the pointer over its box; the event
  // still goes on to QWidget afterwards.
  if (PointerOverList()) file_list_show->WheelStep(event->angleDelta().y());
  QWidget::wheelEvent(event);
}

void TForm1::Tell(const QString& text) {
  // Without Ask, as during construction before Link, the message is dropped.
  if (Links.Ask) Links.Ask(this, Confirm::OkOnly, text);
}

void TForm1::ActivatePathMessage(const QString& path) {
  const QFileInfo file(path);
  const std::string photo = path.toStdString();
  // Paths already listed are not added twice; the list is fitted, and the first photo selected if
  // nothing is selected yet, even when nothing was added.
  if (PassesExtensionTest(file.fileName().toStdString()) && !Photos.Contains(photo))
    Photos.AddPhotoFile(photo, file.fileName().toStdString());
  FitAndSelectFirst();
}

void TForm1::OpenAddress(const QUrl& address) {
  if (!Links.OpenUrl(address)) Tell("      Cannot open " + address.toDisplayString() + ".");
}

void TForm1::ShowHelp() {
  // AppDir is joined without a separator, so it must end with one.
  const QString guide = AppDir + UserGuidePage;
  if (QFileInfo(guide).isFile())
    OpenAddress(QUrl::fromLocalFile(guide));
  else
    Tell("      Cannot find the user guide " + guide + ". Installing Stampora again puts it back.");
}

void TForm1::ShowHome() { OpenAddress(Links.HomePage); }

// By mail when the desktop has a mail program, else on the support page. The
// desktop is asked first: opening a mail link without a mail program does
// not fail on Linux, it merely shows nothing.
void TForm1::SendEmail() {
  // A mail program that fails to open the message also falls back to the support page, which
  // reports through OpenAddress if it cannot open either.
  if (Links.HandlesScheme(Links.SupportMail.scheme()) && Links.OpenUrl(Links.SupportMail)) return;
  OpenAddress(Links.SupportPage);
}

void TForm1::ShowUpdatePage() { OpenAddress(Links.UpdatePage); }

void TForm1::NextImage() {
  // Both checks report by message and stay in this window.
  if (Photos.PhotoCount() <= 0) return Tell("      Tip: Please add images first.");
  if (!Links.ShowEditor) return Tell("      The editor is not part of this version of Stampora yet.");
  // The window hides before the editor shows at its position, and no presses are left to ignore.
  hide();
  IgnoreMouseDowns = 0;
  Links.ShowEditor(pos());
}

}  // namespace stampora

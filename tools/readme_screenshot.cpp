// Draws the README's pictures of every window: a folder of landscapes drawn
// here is added to the real main window, the first is previewed, and each
// window is saved as a PNG as it would appear: as it draws itself, or with
// --from-screen as the screen of a real X server shows it. Run it through
// scripts/screenshot. Prints the path of every photo the list shows.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>
#include <QTextStream>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "batch/output_paths.h"
#include "dialogs/text_setup_form.h"
#include "dialogs/gallery_window.h"
#include "batch/ui/output_window.h"
#include "editor/editor_window.h"
#include "editor/pending_layers.h"
#include "photolist/exif_dialog.h"
#include "photolist/main_window.h"
#include "platform/canvas/surface_image.h"
#include "platform/ini/ini_file.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/about_dialog.h"
#include "shell/settings_dialog.h"
#include "shell/skin/skin.h"
#include "shell/skin/skin_style.h"
#include "shell/skin/window_pictures.h"
#include "shell/splash_window.h"
#include "widgets/message_dialog.h"
#include "widgets/progress_window.h"
#include "widgets/screen_colormap.h"

namespace stampora {
namespace {

struct Scene {
  const char* Name;
  int Width, Height;
  QColor SkyTop, SkyBottom, Sun, Near;
};

// A sky, a sun and three ridges fading into the distance.
QImage Landscape(const Scene& scene) {
  QImage image(scene.Width, scene.Height, QImage::Format_BGR888);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, scene.Height);
  sky.setColorAt(0, scene.SkyTop);
  sky.setColorAt(1, scene.SkyBottom);
  painter.fillRect(image.rect(), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(scene.Sun);
  const int sun = scene.Height / 7;
  painter.drawEllipse(QPoint(scene.Width * 2 / 3, scene.Height * 2 / 5), sun, sun);
  for (int ridge = 0; ridge < 3; ++ridge) {
    const double base = scene.Height * (0.55 + 0.14 * ridge), height = scene.Height * (0.12 - 0.025 * ridge);
    QPainterPath path(QPointF(0, scene.Height));
    for (int x = 0; x <= scene.Width; x += 8) {
      const double t = double(x) / scene.Width * (3 + ridge) + ridge * 1.7;
      path.lineTo(x, base - height * (std::sin(t * 2.1) * 0.6 + std::sin(t * 5.3) * 0.25 + 0.5));
    }
    path.lineTo(scene.Width, scene.Height);
    const double nearness = (ridge + 1) / 3.0;
    QColor colour = scene.Near;
    colour.setRgbF(scene.SkyBottom.redF() + (colour.redF() - scene.SkyBottom.redF()) * nearness,
                   scene.SkyBottom.greenF() + (colour.greenF() - scene.SkyBottom.greenF()) * nearness,
                   scene.SkyBottom.blueF() + (colour.blueF() - scene.SkyBottom.blueF()) * nearness);
    painter.fillPath(path, colour);
  }
  return image;
}

void WriteScenes(const QString& folder) {
  const Scene scenes[] = {
      {"IMG_2041.JPG", 3000, 2000, QColor(38, 70, 140), QColor(250, 170, 110), QColor(255, 228, 160), QColor(40, 30, 50)},
      {"IMG_2042.JPG", 2400, 1600, QColor(90, 150, 220), QColor(210, 230, 245), QColor(255, 255, 235), QColor(40, 90, 60)},
      {"IMG_2043.JPG", 1600, 2400, QColor(20, 24, 60), QColor(120, 90, 150), QColor(240, 240, 255), QColor(15, 15, 30)},
      {"IMG_2047.JPG", 4000, 3000, QColor(230, 120, 60), QColor(255, 210, 130), QColor(255, 250, 220), QColor(90, 40, 30)},
      {"harbour_dawn.png", 1920, 1280, QColor(120, 160, 200), QColor(250, 220, 200), QColor(255, 240, 210), QColor(50, 70, 90)},
      {"lake_morning.tif", 2000, 1500, QColor(150, 190, 210), QColor(235, 240, 230), QColor(255, 255, 240), QColor(60, 100, 80)},
  };
  for (const Scene& scene : scenes) {
    WritePictureByExtension((folder + "/" + scene.Name).toStdString(), PictureOf(Landscape(scene)).Colour);
  }
}

// A fictional camera's record for the EXIF dialog.
TMyExif ExampleExif() {
  TMyExif exif;
  exif.Make = "Example Optics";
  exif.Model = "EO-24 Mark II";
  exif.Software = "Firmware 1.2";
  exif.Artist = "A. Photographer";
  exif.Copyright = "(c) 2026 A. Photographer";
  exif.DateTime = exif.DateTimeOriginal = exif.DateTimeDigitized = "2026:08:14 06:12:40";
  exif.ExposureTime = exif.ExposureTimeCopy = 1.0 / 250;
  exif.ShutterSpeedValue = 7.97;
  exif.FNumber = exif.FNumberCopy = 8;
  exif.ApertureValue = 6;
  exif.MaxApertureValue = 3.6;
  exif.FocalLength = 35;
  exif.ISOSpeed = 200;
  exif.ExposureProgram = 3;
  exif.MeteringMode = 5;
  exif.Flash = 16;
  exif.Orientation = 1;
  exif.PixelXDimension = 6000;
  exif.PixelYDimension = 4000;
  exif.XResolution = exif.YResolution = 300;
  exif.CompressedBitsPerPixel = 4;
  return exif;
}

// The home the photos are shown in, as a user's own would be.
constexpr const char* ExampleHome = "/home/anna";

bool WriteProcessFile(const char* path, const std::string& text) {
  std::ofstream file(path);
  return static_cast<bool>(file << text << std::flush);
}

// Gives this process a /home of its own, an empty file system that nothing
// else sees and that vanishes with the process, so that the photos can live in
// ExampleHome without touching the real /home or needing privileges: a user
// namespace makes the mount allowed, a mount namespace keeps it private. Must
// run before any thread starts. False where the system allows no namespaces
// (some containers); the photos then stay in the temporary folder.
bool MountHomeOfOurOwn() {
  const std::string uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  return WriteProcessFile("/proc/self/setgroups", "deny") &&
         WriteProcessFile("/proc/self/uid_map", uid + " " + uid + " 1") &&
         WriteProcessFile("/proc/self/gid_map", gid + " " + gid + " 1") &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", "/home", "tmpfs", 0, "mode=0755") == 0 && QDir().mkpath(ExampleHome);
}

// Lets the windows settle and paint.
void Settle() {
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
}

// Takes the windows' pictures into a folder: as each window draws itself, or
// from the screen where it stands, as a user sees it.
class Camera {
 public:
  Camera(QString folder, bool fromScreen) : Folder(std::move(folder)), FromScreen(fromScreen) {}

  void Save(QWidget& window, const QString& file) const {
    const QRect place = window.geometry();
    const QPixmap picture =
        FromScreen ? window.screen()->grabWindow(0, place.x(), place.y(), place.width(), place.height()) : window.grab();
    if (!picture.save(Folder + file)) throw std::runtime_error("Cannot write " + (Folder + file).toStdString());
  }

  // Opens a modal dialog with open(), saves it once it is up and closes it.
  void SaveModal(QDialog& dialog, const QString& file, const std::function<void()>& open) const {
    QTimer::singleShot(300, &dialog, [&] {
      Save(dialog, file);
      dialog.reject();
    });
    open();
  }

 private:
  QString Folder;
  bool FromScreen;
};

}  // namespace
}  // namespace stampora

int main(int argc, char** argv) {
  using namespace stampora;
  const bool fromScreen = argc == 3 && std::strcmp(argv[1], "--from-screen") == 0;
  if (argc != 2 && !fromScreen) {
    std::fprintf(stderr, "usage: readme_screenshot [--from-screen] OUTPUT_FOLDER\n");
    return 2;
  }
  const char* outPath = argv[argc - 1];
  // The output folder is reached through a descriptor opened before /home is
  // covered: it may well lie under the real /home.
  const int outFolder = ::open(outPath, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (outFolder < 0) {
    std::fprintf(stderr, "readme_screenshot: cannot open %s: %s\n", outPath, std::strerror(errno));
    return 1;
  }
  const bool ownHome = MountHomeOfOurOwn();
  QApplication application(argc, argv);
  new ScreenColormap(application);
  const Camera camera("/proc/self/fd/" + QString::number(outFolder) + "/", fromScreen);
  const skin::Skin skin = skin::Skin::Draw();
  application.setStyleSheet(skin.ControlStyle);
  application.setFont(skin::SkinFont(12));

  QTemporaryDir scratch, program, user;
  if (!ownHome) {
    QTextStream(stderr) << "readme_screenshot: no home of its own here (namespaces are not allowed); "
                           "the photos' paths show a temporary folder\n";
  }
  const QString home = ownHome ? QString(ExampleHome) : scratch.path();
  qputenv("HOME", home.toLocal8Bit());
  const QString photos = home + "/Pictures/Iceland 2026";
  QDir().mkpath(photos);
  WriteScenes(photos);
  const ProgramFolders folders(program.path(), user.path() + "/config", user.path() + "/data");
  Tprogress_form progress(ProgressFormPicturesOf(skin));
  TForm1 window(MainWindowPicturesOf(skin), folders, {});
  MainWindowLinks links;
  links.Progress = &progress;
  links.Ask = [](const QWidget*, Confirm, const QString& text) {
    QTextStream(stderr) << text << "\n";
    return ConfirmAnswer{true, false, false};
  };
  links.ChooseFolder = [&](QWidget*, const QString&) { return std::optional<QString>(photos); };
  window.Link(links);
  try {
    window.show();
    window.AddFolder();
    window.ShowPreview(0);
    Settle();
    camera.Save(window, "main_window.png");
    for (int i = 0; i < window.Photos.PhotoCount(); ++i) {
      QTextStream(stdout) << "listed: " << QString::fromStdString(window.Photos[i].FilePath) << "\n";
    }

    progress.Begin(&window, 20, "Adding photos ...", false);
    progress.Advance(13);
    Settle();
    camera.Save(progress, "progress.png");
    progress.Finish();

    TForm8 exif(ExifFormPicturesOf(skin), [] { return std::optional<TMyExif>(ExampleExif()); });
    camera.SaveModal(exif, "exif.png", [&] { exif.exec(); });
    TSetup setup(SetupPicturesOf(skin), IniFile(folders.SettingsFile()), [](const QString&) {});
    camera.SaveModal(setup, "settings.png", [&] { setup.exec(); });
    Tabout_form about(AboutPicturesOf(skin), QUrl("https://stampora.example/"), [](const QUrl&) {});
    camera.SaveModal(about, "about.png", [&] { about.exec(); });
    Tlogo_flash splash(skin.Splash);
    camera.SaveModal(splash, "splash.png", [&] { splash.exec(); });
    Tsure_Form message(SureFormPicturesOf(skin));
    camera.SaveModal(message, "message.png", [&] {
      message.Ask(&window, Confirm::YesAllNoCancel,
                  QString::fromStdString(OverwriteQuestion(photos.toStdString() + "/IMG_2041.JPG")));
    });

    // The shipped frame textures and patterns, in the program folder before
    // the editor opens and lists them, as an installation has them.
    for (const QString folder : {"pattern", "Texture"}) {
      QDir().mkpath(program.path() + "/" + folder);
      for (const QFileInfo& shipped : QDir(SHIPPED_EXAMPLE "/../" + folder).entryInfoList(QDir::Files))
        QFile::copy(shipped.filePath(), program.path() + "/" + folder + "/" + shipped.fileName());
    }
    EditorLinks editorLinks;
    editorLinks.Photos = &window.Photos;
    editorLinks.Selection = &window.Selection;
    editorLinks.Hook = &window.Hook;
    editorLinks.IgnoreMouseDowns = &window.IgnoreMouseDowns;
    editorLinks.Ask = links.Ask;
    editorLinks.Progress = &progress;
    editorLinks.Settings = &setup;
    editorLinks.Folders = &folders;
    editorLinks.ShowMainWindow = [] {};
    Tmain2 editor(EditorPicturesOf(skin), editorLinks);
    window.hide();
    editor.Open(window.pos());
    Settle();
    camera.Save(editor, "editor.png");

    // The text settings dialog as the text panel's button opens it.
    auto& textSetup = *editor.findChild<Tadd_text_setup_form*>("add_text_setup_form");
    textSetup.ShowBeside(editor);
    Settle();
    camera.Save(textSetup, "text_settings.png");
    textSetup.close();

    // A text, a picture and a textured frame: the layer list and the frame
    // panel, on the shipped textures and patterns.
    editor.Model.State.StartupBusy = false;
    editor.Model.Pending.Image.Block.CenterX = 0.78;
    editor.Model.Pending.Image.Block.CenterY = 0.72;
    for (LayerKind kind : {LayerKind::Text, LayerKind::Image})
      editor.Model.AddFirstLayer(LayerFromPending(kind, editor.Model.Pending, nullptr));
    editor.SelectTool(LayerKind::Frame);
    editor.Model.Pending.Frame.Block.OuterLineOn = 1;
    editor.Model.AddFirstLayer(LayerFromPending(LayerKind::Frame, editor.Model.Pending, nullptr));
    Settle();
    camera.Save(editor, "editor_frame.png");

    // The image, crop, resize and rename panels, each with its tool selected.
    editor.Model.State.StartupBusy = false;
    for (const auto& [kind, file] : std::initializer_list<std::pair<LayerKind, const char*>>{
             {LayerKind::Image, "editor_image.png"},
             {LayerKind::Crop, "editor_crop.png"},
             {LayerKind::Resize, "editor_resize.png"},
             {LayerKind::Rename, "editor_rename.png"}}) {
      editor.SelectTool(kind);
      Settle();
      camera.Save(editor, file);
    }

    IniFile(folders.SettingsFile())
        .Write(SetupSection, {{"OutputDir", photos + "/Stamped"}, {"OutputOption", "1"}, {"OutputFormat", "1"}});
    OutputLinks outputLinks;
    outputLinks.SettingsFile = folders.SettingsFile();
    TRUN_FORM output(OutputPicturesOf(skin), outputLinks);
    camera.SaveModal(output, "output.png", [&] { output.ShowModal(); });

    // The gallery on the shipped "Protection" pictures.
    const QString protection = program.path() + "/Example/Protection/";
    QDir().mkpath(protection);
    for (const QFileInfo& shipped : QDir(SHIPPED_EXAMPLE "/Protection").entryInfoList(QDir::Files))
      QFile::copy(shipped.filePath(), protection + shipped.fileName());
    Twatermark_Form gallery(GalleryPicturesOf(skin), DesktopGalleryLinks(folders));
    QTimer::singleShot(0, &gallery, [&] { gallery.WaitForThumbnails(); });
    camera.SaveModal(gallery, "gallery.png", [&] { gallery.Choose(); });
  } catch (const std::exception& error) {
    QTextStream(stderr) << error.what() << "\n";
    return 1;
  }
  return 0;
}

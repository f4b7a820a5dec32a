// Draws Stampora's icon into an icon theme folder at every size the desktop
// asks for: <folder>/<size>x<size>/apps/stampora.png. Run at build time.

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "shell/skin/program_icon.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments().mid(1);
  if (arguments.size() != 1) {
    QTextStream(stderr) << "Usage: make_program_icons THEME_FOLDER\n";
    return 2;
  }
  for (int size : stampora::skin::ProgramIconSizes) {
    const QString folder = QString("%1/%2x%2/apps").arg(arguments.first()).arg(size);
    const QString file = folder + "/stampora.png";
    if (!QDir().mkpath(folder) || !stampora::skin::DrawProgramIcon(size).save(file, "PNG")) {
      QTextStream(stderr) << "make_program_icons: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}

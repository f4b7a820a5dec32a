// The uninstall program: "Uninstall" asks and hands over to "Utemp", which
// removes what "Uninstall.txt" lists. See uninstall_window.h; message boxes can be
// answered from a file, see message_boxes.h.

#include <QApplication>

#include "uninstall/message_boxes.h"
#include "uninstall/uninstall_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Stampora Uninstall");
  const auto boxes = stampora::uninstall::MessageBoxes::FromEnvironment();
  stampora::uninstall::TForm1 form(QApplication::applicationFilePath(), boxes);
  if (!form.FormCreate()) return 0;
  form.show();
  return QApplication::exec();
}

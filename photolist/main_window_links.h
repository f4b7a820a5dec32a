#pragma once
// What the main window uses of the other windows and of the desktop. The
// program fills it in once every window exists; tests put doubles in.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include "widgets/desktop_dialogs.h"
#include "widgets/message_dialog.h"

class QWidget;

namespace stampora {

class Tprogress_form;

struct MainWindowLinks {
  // The message dialog, shown modally and centred on the owner.
  std::function<ConfirmAnswer(const QWidget* owner, Confirm mode, const QString& text)> Ask;
  Tprogress_form* Progress = nullptr;
  std::function<void()> ShowExifDialog;
  std::function<void()> ShowSettings;
  std::function<void()> ShowAbout;
  // Shows the editor with its top-left corner at the main window's; empty
  // while the program has no editor.
  std::function<void(QPoint topLeft)> ShowEditor;

  // The product's addresses, from the settings.
  QUrl HomePage;
  QUrl SupportPage;
  QUrl UpdatePage;
  QUrl SupportMail;

  std::function<bool(const QUrl&)> OpenUrl = OpenWithDesktop;
  std::function<bool(const QString& scheme)> HandlesScheme = DesktopHandlesScheme;
  std::function<std::optional<QString>(QWidget* owner, const QString& preselected)> ChooseFolder = BrowseForFolder;
  std::function<QStringList(QWidget* owner, const QString& folder, const QString& filter)> ChooseFiles =
      OpenPictureFiles;
};

}  // namespace stampora

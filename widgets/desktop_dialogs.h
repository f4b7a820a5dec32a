#pragma once
// The desktop's own dialogs and services as the main window uses them.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QWidget;

namespace stampora {

// The folder browser titled "Please Select Folder...", starting at the
// preselected folder; nothing when it was cancelled.
std::optional<QString> BrowseForFolder(QWidget* owner, const QString& preselected);

// The open dialog for several pictures, in a filter text of
// "description|patterns|description|patterns..." pairs; empty when cancelled.
QStringList OpenPictureFiles(QWidget* owner, const QString& folder, const QString& filter);

// The same filter in the form Qt's file dialog reads:
// "description (*.a *.b);;description (*.c)".
QString QtFileDialogFilter(const QString& filter);

bool OpenWithDesktop(const QUrl& address);

// Whether the desktop names a program for links of the scheme ("mailto"), as
// xdg-mime tells; false when it names none or cannot be asked. Opening such a
// link reports success even then, since the desktop's opener itself starts.
bool DesktopHandlesScheme(const QString& scheme);

}  // namespace stampora

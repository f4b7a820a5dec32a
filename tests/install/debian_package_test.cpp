// The Debian package built by cpack from this build folder: what it holds
// against what `cmake --install` installs, its dependencies, lintian's
// verdict, and its menu entry and metainfo checked by their validators.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/install/install_sandbox.h"

namespace stampora {
namespace {

using test::Finished;
using test::RunProgram;

// What only the package installs, beside the plain installation.
const QStringList PackageOnly = {
    "/usr/share/applications/stampora.desktop",
    "/usr/share/metainfo/example.stampora.Stampora.metainfo.xml",
    "/usr/share/man/man1/stampora.1.gz",
    "/usr/share/man/man1/stampora-batch.1.gz",
    "/usr/share/doc/stampora/copyright",
    "/usr/share/doc/stampora/changelog.Debian.gz",
    "/usr/share/lintian/overrides/stampora",
};

// What the plain installation has and the package leaves to the package manager.
const QStringList UninstallerOnly = {"/usr/lib/stampora/Uninstall", "/usr/lib/stampora/Uninstall.txt"};

QString DebField(const QString& package, const QString& field) {
  return RunProgram("dpkg-deb", {"--field", package, field}).Out.trimmed();
}

// Files and links in the package, with their paths as installed.
QStringList Contents(const QString& package) {
  const Finished listing = RunProgram("dpkg-deb", {"--contents", package});
  QStringList files;
  for (const QString& line : listing.Out.split('\n')) {
    if (!line.startsWith('-') && !line.startsWith('l')) continue;  // folders are not installed files
    const QString path = line.section(QRegularExpression(" +"), 5).section(" -> ", 0, 0);
    files.append(path.mid(1));  // "./usr/..." to "/usr/..."
  }
  files.sort();
  return files;
}

// What `cmake --install` with the package's prefix lists in its log.
QStringList InstalledFiles() {
  QTemporaryDir stage;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DESTDIR", stage.path());
  const Finished install = RunProgram(CMAKE_PROGRAM, {"--install", STAMPORA_BUILD_DIR, "--prefix", "/usr"}, environment);
  EXPECT_EQ(install.ExitCode, 0) << install.Err.toStdString();
  QFile log(stage.path() + "/usr/lib/stampora/Uninstall.txt");
  if (!log.open(QIODevice::ReadOnly)) return {};
  QStringList files = QString::fromUtf8(log.readAll()).split('\n').mid(1);
  files.removeAll(QString());
  return files;
}

void ExpectTheInstallationWithoutTheUninstallerAndWithThePackagesOwnFiles(const QString& package) {
  QStringList expected = InstalledFiles();
  for (const QString& file : UninstallerOnly) EXPECT_EQ(expected.removeAll(file), 1) << file.toStdString();
  expected += PackageOnly;
  expected.sort();
  EXPECT_EQ(Contents(package), expected);
}

void ExpectTheLibrariesItsProgramsLink(const QString& package) {
  EXPECT_EQ(DebField(package, "Package"), "stampora");
  EXPECT_EQ(DebField(package, "Version"), STAMPORA_DEB_VERSION);
  const QString depends = DebField(package, "Depends");
  for (const QString library : {"libc6", "libqt6gui6", "libqt6widgets6", "libqt6network6", "libjpeg62-turbo",
                                "libexiv2-27", "libmagick++-6.q16-8"})
    EXPECT_TRUE(depends.contains(QRegularExpression("(^|, )" + QRegularExpression::escape(library) + "( \\(|,|$)")))
        << library.toStdString() << " in " << depends.toStdString();
}

void ExpectNoLintianErrorOrWarning(const QString& package) {
  const Finished lintian = RunProgram("lintian", {"--fail-on", "error,warning", package});
  EXPECT_EQ(lintian.ExitCode, 0) << (lintian.Out + lintian.Err).toStdString();
  EXPECT_FALSE(lintian.Out.contains(QRegularExpression("^[EW]: ", QRegularExpression::MultilineOption)))
      << lintian.Out.toStdString();
}

void ExpectItsMenuEntryAndMetainfoToValidate(const QString& package) {
  QTemporaryDir unpacked;
  ASSERT_EQ(RunProgram("dpkg-deb", {"--extract", package, unpacked.path()}).ExitCode, 0);
  const QString entry = unpacked.path() + "/usr/share/applications/stampora.desktop";
  const Finished desktop = RunProgram("desktop-file-validate", {entry});
  EXPECT_EQ(desktop.ExitCode, 0) << (desktop.Out + desktop.Err).toStdString();
  EXPECT_EQ(desktop.Out + desktop.Err, "");
  const QString metainfo = unpacked.path() + "/usr/share/metainfo/example.stampora.Stampora.metainfo.xml";
  const Finished appstream = RunProgram("appstreamcli", {"validate", "--no-net", metainfo});
  EXPECT_EQ(appstream.ExitCode, 0) << (appstream.Out + appstream.Err).toStdString();
}

// One test, as building the package takes about a minute: every check below
// is on the same package.
TEST(DebianPackageTest, CpackBuildsAPackageThatHoldsTheInstallationAndPassesLintianAndTheValidators) {
  QTemporaryDir folder;
  const Finished cpack = RunProgram(
      CPACK_PROGRAM, {"-G", "DEB", "--config", QString(STAMPORA_BUILD_DIR) + "/CPackConfig.cmake", "-B", folder.path()});
  ASSERT_EQ(cpack.ExitCode, 0) << (cpack.Out + cpack.Err).toStdString();
  const QStringList packages = QDir(folder.path()).entryList({"*.deb"}, QDir::Files);
  ASSERT_EQ(packages.size(), 1) << packages.join(' ').toStdString();
  const QString package = folder.filePath(packages.first());
  {
    SCOPED_TRACE("contents");
    ExpectTheInstallationWithoutTheUninstallerAndWithThePackagesOwnFiles(package);
  }
  {
    SCOPED_TRACE("dependencies");
    ExpectTheLibrariesItsProgramsLink(package);
  }
  {
    SCOPED_TRACE("lintian");
    ExpectNoLintianErrorOrWarning(package);
  }
  {
    SCOPED_TRACE("validators");
    ExpectItsMenuEntryAndMetainfoToValidate(package);
  }
}

}  // namespace
}  // namespace stampora

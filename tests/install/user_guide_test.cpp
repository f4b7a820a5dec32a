// The user guide as `cmake --install` puts it into the program folder: every
// page's links and pictures lead to installed files (and to anchors that
// exist), none reaches outside the guide, and each file is in the uninstall
// log.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include "tests/install/install_sandbox.h"

namespace stampora {
namespace {

using test::Finished;
using test::InstallSandbox;

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Reference {
  QString Attribute;  // "href" or "src"
  QString Value;
};

std::vector<Reference> References(const QString& page) {
  static const QRegularExpression attribute(R"re(\b(href|src)\s*=\s*"([^"]*)")re");
  std::vector<Reference> found;
  for (auto it = attribute.globalMatch(Read(page)); it.hasNext();) {
    const auto match = it.next();
    found.push_back({match.captured(1), match.captured(2)});
  }
  return found;
}

bool HasAnchor(const QString& page, const QString& anchor) {
  return Read(page).contains(QRegularExpression(R"(\bid\s*=\s*")" + QRegularExpression::escape(anchor) + '"'));
}

class UserGuideTest : public testing::Test {
 protected:
  void SetUp() override {
    const Finished install = sandbox.Install();
    ASSERT_EQ(install.ExitCode, 0) << install.Err.toStdString();
  }

  QString Help() const { return sandbox.ProgramFolder() + "/Help"; }

  QStringList Pages() const {
    QStringList pages;
    for (const QString& name : QDir(Help() + "/guide").entryList({"*.html"}, QDir::Files))
      pages.append(Help() + "/guide/" + name);
    return pages;
  }

  // What a reference on a page leads to, checked; the target file's path.
  void ExpectResolves(const QString& page, const Reference& reference) const {
    SCOPED_TRACE((QFileInfo(page).fileName() + ": " + reference.Value).toStdString());
    const QUrl url(reference.Value);
    if (!url.scheme().isEmpty()) {
      EXPECT_EQ(reference.Attribute, "href") << "pictures and styles are installed, never fetched";
      EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "mailto");
      return;
    }
    const QString target =
        url.path().isEmpty() ? page : QDir::cleanPath(QFileInfo(page).absolutePath() + '/' + url.path());
    EXPECT_TRUE(target.startsWith(Help() + '/')) << "stays inside the installed guide";
    EXPECT_TRUE(QFileInfo(target).isFile());
    EXPECT_TRUE(sandbox.LoggedFiles().contains(target)) << "the uninstaller removes it";
    if (url.hasFragment()) EXPECT_TRUE(HasAnchor(target, url.fragment()));
  }

  InstallSandbox sandbox;
};

TEST_F(UserGuideTest, EveryLinkAndPictureOfEveryPageLeadsToAnInstalledFile) {
  const QStringList pages = Pages();
  ASSERT_TRUE(pages.contains(Help() + "/guide/index.html"));
  int pictures = 0;
  for (const QString& page : pages) {
    for (const Reference& reference : References(page)) {
      ExpectResolves(page, reference);
      if (reference.Value.endsWith(".png")) ++pictures;
    }
  }
  EXPECT_GT(pictures, 0) << "the guide shows the windows";
}

TEST_F(UserGuideTest, TheStartPageLeadsToEveryOtherPage) {
  QStringList linked;
  for (const Reference& reference : References(Help() + "/guide/index.html"))
    linked.append(QUrl(reference.Value).path());
  for (const QString& page : Pages()) {
    const QString name = QFileInfo(page).fileName();
    if (name != "index.html") EXPECT_TRUE(linked.contains(name)) << name.toStdString();
  }
}

}  // namespace
}  // namespace stampora

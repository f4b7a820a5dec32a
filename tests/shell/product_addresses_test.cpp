/*
 * Checks that ProductAddresses::Read takes web and mail addresses from the Setup section of an ini
 * file. Each key falls back on its own to the built-in default when it is absent or holds
 * something that is not a plain web or mail address. Each test uses a fresh temporary folder, so
 * the first Read finds no file and yields the defaults.
 */
#include "shell/product_addresses.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/ini/ini_file.h"

namespace stampora {
namespace {

TEST(ProductAddressesTest, SettingsMayNameOtherWebAndMailAddresses) {
  QTemporaryDir folder;
  const IniFile settings(folder.filePath("Setup.ini"));
  const ProductAddresses defaults = ProductAddresses::Read(settings);
  EXPECT_EQ(defaults.HomePage, QUrl("https://stampora.example/"));
  EXPECT_EQ(defaults.SupportMail(), QUrl("mailto:support@stampora.example"));

  settings.Write(SetupSection, {{"HomePage", "https://photos.example.org/stampora"},
                                {"UpdatePage", "http://updates.example.org/"},
                                {"SupportEmail", "help@example.org"}});
  const ProductAddresses chosen = ProductAddresses::Read(settings);
  EXPECT_EQ(chosen.HomePage, QUrl("https://photos.example.org/stampora"));
  EXPECT_EQ(chosen.UpdatePage, QUrl("http://updates.example.org/"));
  // SupportPage was not written, so it keeps its default while the keys around it change.
  EXPECT_EQ(chosen.SupportPage, defaults.SupportPage);
  EXPECT_EQ(chosen.SupportEmail, "help@example.org");
}

TEST(ProductAddressesTest, WhatIsNotAWebOrMailAddressIsNotOpened) {
  QTemporaryDir folder;
  const IniFile settings(folder.filePath("Setup.ini"));
  const ProductAddresses defaults = ProductAddresses::Read(settings);
  // Each value is written to all three page keys at once, including a web scheme with no host, and
  // must leave every page at its default.
  for (const QString page : {"file:///usr/bin/xterm", "javascript:alert(1)", "smb://host/share", "https://", "not a url"}) {
    for (const char* key : {"HomePage", "SupportPage", "UpdatePage"}) settings.Write(SetupSection, key, page);
    const ProductAddresses read = ProductAddresses::Read(settings);
    EXPECT_EQ(read.HomePage, defaults.HomePage) << page.toStdString();
    EXPECT_EQ(read.SupportPage, defaults.SupportPage);
    EXPECT_EQ(read.UpdatePage, defaults.UpdatePage);
  }
  // Addresses with a query, a second recipient, a space or no at sign are all refused.
  for (const QString mail : {"a@b.org?attach=/etc/passwd", "a@b.org,c@d.org", "a b@c.org", "nobody"}) {
    settings.Write(SetupSection, "SupportEmail", mail);
    EXPECT_EQ(ProductAddresses::Read(settings).SupportEmail, defaults.SupportEmail) << mail.toStdString();
  }
}

}  // namespace
}  // namespace stampora

#pragma once
// Where the product lives on the web: home, support and update pages and the
// support mail address. Setup.ini may name others ("HomePage",
// "SupportPage", "UpdatePage", "SupportEmail" in section "Setup"); since
// these are handed to the desktop to open, only web addresses and plain mail
// addresses are taken, anything else gives the default.

#include <QString>
#include <QUrl>

namespace stampora {

class IniFile;

struct ProductAddresses {
  static ProductAddresses Read(const IniFile& settings);

  QUrl HomePage;
  QUrl SupportPage;
  QUrl UpdatePage;
  QString SupportEmail;

  QUrl SupportMail() const { return QUrl("mailto:" + SupportEmail); }
};

}  // namespace stampora

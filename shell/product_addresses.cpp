/*
 * Reads the product's web and mail addresses from the settings and checks each one. A web page
 * must parse strictly with an http or https scheme and a host, and a mail address must match a
 * plain pattern. Anything else falls back to the built-in default.
 */
#include "shell/product_addresses.h"

#include <QRegularExpression>

#include "platform/ini/ini_file.h"

namespace stampora {
namespace {

QUrl WebPage(const IniFile& settings, const char* key, const char* fallback) {
  const QUrl page(settings.Read(SetupSection, key, fallback), QUrl::StrictMode);
  // A local file path or a bare word fails here, and the fallback is used.
  const bool web = page.isValid() && (page.scheme() == "https" || page.scheme() == "http") && !page.host().isEmpty();
  return web ? page : QUrl(fallback);
}

// Nothing that a mail link could read as headers or further recipients.
QString MailAddress(const IniFile& settings, const char* key, const char* fallback) {
  // The whole value must match, so a "?", "&", ",", space or line break anywhere rejects it. A
  // host without a dotted ending of two letters or more also fails.
  static const QRegularExpression plain(R"(^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$)");
  const QString address = settings.Read(SetupSection, key, fallback);
  return plain.match(address).hasMatch() ? address : QString(fallback);
}

}  // namespace

ProductAddresses ProductAddresses::Read(const IniFile& settings) {
  // The values follow the struct's field order: home, support and update pages, then the mail
  // address.
  return {WebPage(settings, "HomePage", "https://stampora.example/"),
          WebPage(settings, "SupportPage", "https://stampora.example/support"),
          WebPage(settings, "UpdatePage", "https://stampora.example/update"),
          MailAddress(settings, "SupportEmail", "support@stampora.example")};
}

}  // namespace stampora

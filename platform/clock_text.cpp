#include "platform/clock_text.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace stampora {

std::string CurrentStampDateTime() {
  // Whatever separates the parts of the short date pattern becomes ":".
  QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
  pattern.replace(QRegularExpression("[^dMyA-Za-z']+"), ":");
  const QDateTime now = QDateTime::currentDateTime();
  return (now.toString(pattern) + " " + now.toString("hh:mm:ss")).toStdString();
}

std::string ListDateTime(std::time_t time) {
  return QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd hh:mm:ss").toStdString();
}

}  // namespace stampora

#pragma once
// Dates and times as Stampora writes them into watermarks and the photo list.

#include <ctime>
#include <string>

namespace stampora {

// The current date and time as the "</%STIME*\>" token shows it: the system's
// short date pattern with ":" between its parts, a blank, then hh:mm:ss.
std::string CurrentStampDateTime();

// A point in time, local, as "yyyy-mm-dd hh:mm:ss".
std::string ListDateTime(std::time_t time);

}  // namespace stampora

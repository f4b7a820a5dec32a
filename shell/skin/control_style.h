#pragma once
// The look of the plain controls (progress bars, track bars, check and radio
// buttons, edit fields, scroll bars, grids, group frames) in the skin's
// colours, as one application-wide style sheet.

#include <QString>

namespace stampora::skin {

QString ControlStyleSheet();

}  // namespace stampora::skin

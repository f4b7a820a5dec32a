/*
 * Builds the application-wide style sheet as one string whose %1 to %7 markers are filled with the
 * skin's colours. The group frames are picked out by object name, so Bevel1, Bevel4 and Bevel5
 * keep their border only while their widgets keep those names.
 */
#include "shell/skin/control_style.h"

#include "shell/skin/skin_style.h"

namespace stampora::skin {
namespace {

// HexRgb writes #rrggbb, so the alpha of a translucent colour is lost in the sheet.
QString Hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

}  // namespace

QString ControlStyleSheet() {
  // The arguments fill the markers by position: %1 Ink, %2 Line, %3 Panel, %4 Accent, %5
  // PanelHeader, %6 PressedFill, %7 MutedInk. A new colour takes %8.
  return QString(R"(
QWidget { color: %1; }
QProgressBar { border: 1px solid %2; border-radius: 4px; background: %3; }
QProgressBar::chunk { background: %4; border-radius: 3px; }
QSlider::groove:horizontal { height: 4px; background: %2; border-radius: 2px; }
QSlider::sub-page:horizontal { background: %4; border-radius: 2px; }
QSlider::handle:horizontal { width: 12px; margin: -5px 0; border-radius: 6px; background: %3; border: 2px solid %4; }
QLineEdit, QSpinBox, QDoubleSpinBox, QComboBox { background: %3; border: 1px solid %2; border-radius: 3px; padding: 1px 3px; }
QLineEdit:read-only { background: %5; }
QFrame#Bevel1, QFrame#Bevel4, QFrame#Bevel5 { border: 1px solid %2; border-radius: 4px; background: transparent; }
QTableWidget { background: %3; gridline-color: %5; border: none; selection-background-color: %6; selection-color: %1; }
QScrollBar:vertical { width: 12px; background: %5; border: none; }
QScrollBar:horizontal { height: 12px; background: %5; border: none; }
QScrollBar::handle { background: %2; border-radius: 4px; min-height: 24px; min-width: 24px; margin: 2px; }
QScrollBar::handle:hover { background: %7; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QToolTip { color: %1; background: %3; border: 1px solid %2; }
)")
      .arg(Hex(Ink), Hex(Line), Hex(Panel), Hex(Accent), Hex(PanelHeader), Hex(PressedFill), Hex(MutedInk));
}

}  // namespace stampora::skin

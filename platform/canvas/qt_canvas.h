#pragma once
// The engine's canvas over QPainter, drawing straight into a surface's rows.

#include <memory>

#include "engine/ports.h"

namespace stampora {

// The surface must keep its size while the canvas is open. Needs a
// QGuiApplication for fonts.
std::unique_ptr<Canvas> OpenQtCanvas(Surface& surface);

}  // namespace stampora

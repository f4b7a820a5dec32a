#pragma once
// The watermark picture the editor shows before any logo is chosen. Its
// alpha is the mask: read as a watermark picture it gives the colour on
// white and the mask as grey.

#include <QImage>

namespace stampora::art {

QImage DrawDefaultWatermark();

}  // namespace stampora::art

#pragma once
// Adaptive palettes through libimagequant, the quantiser behind pngquant: a
// palette chosen for the picture, and the picture in it.

#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/indexed_picture.h"

namespace stampora {

// A palette of at most `colours` (2..256) colours that holds every colour of
// `kept` exactly (at most `colours` of them) and the rest chosen for the
// picture; the picture in it with or without dithering. A picture of no more
// colours than that keeps its own. Throws PictureError, or std::bad_alloc
// when memory runs out.
IndexedPicture QuantizeAdaptive(const Surface& picture, int colours, bool dither,
                                const std::vector<Colour>& kept = {});

}  // namespace stampora

#pragma once
// The one place where a design meets a photo: every layer in order, the crop
// last, then the pending watermark of the tool in use.

#include "engine/composition_host.h"
#include "engine/layers/layer_list.h"

namespace stampora {

// Renders workingPicture through the layers into composite. Returns false and
// leaves composite as it was while the host's load guard is set or the
// working picture is empty.
bool RenderComposition(const Surface& workingPicture, LayerList& layers, CompositionHost& host, Surface& composite);

// The same, taking the working picture over instead of copying it: for a batch
// run, which needs the photo no more once it is rendered.
bool RenderComposition(Surface&& workingPicture, LayerList& layers, CompositionHost& host, Surface& composite);

// The pending crop in working pixels for a picture of width × height.
CropRectangle PendingCropRectangle(const PendingCrop& crop, int width, int height, double scaleX, double scaleY);

}  // namespace stampora

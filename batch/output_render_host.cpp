/*
 * Collects what the composition reports while one output photo is rendered: warnings, drawn areas,
 * and the measured text and image sizes. It snaps anchored layers using those sizes. Callers set
 * the photo and the anchors before rendering, then take the warnings and areas afterwards.
 */
#include "batch/output_render_host.h"

#include <utility>

#include "platform/canvas/qt_canvas.h"
#include "platform/clock_text.h"

namespace stampora {

OutputRenderHost::OutputRenderHost(PictureSource& pictures, ResizeSettings resize)
    : pictures_(pictures), resize_(resize) {}

std::vector<std::string> OutputRenderHost::TakeWarnings() { return std::exchange(warnings_, {}); }

std::vector<PixelArea> OutputRenderHost::TakeDrawnAreas() { return std::exchange(drawn_, {}); }

void OutputRenderHost::ReportDrawnArea(const PixelArea& area) {
  if (!area.Empty()) drawn_.push_back(area);
}

CompositionState OutputRenderHost::State() const {
  CompositionState state;
  state.BatchRunning = true;
  return state;
}

void OutputRenderHost::Snap(const AnchoredLayer& anchored, std::pair<int, int> size, TLayer& drawn) {
  // The match is by pointer identity, so only the very layer the run holds is moved, using the
  // size last reported for its kind.
  if (&drawn == anchored.Layer) SnapToAnchor(drawn, anchored.Where, size.first, size.second);
}

std::unique_ptr<Canvas> OutputRenderHost::OpenCanvas(Surface& surface) { return OpenQtCanvas(surface); }

std::string OutputRenderHost::CurrentDateTimeText() const { return CurrentStampDateTime(); }

}  // namespace stampora

/*
 * Does one photo's work for a batch run. When the settings ask for kept JPEG blocks, it first
 * tries the kept-block writer, and it writes the whole photo only when that writer reports it
 * could not keep them. The shared host carries the photo's facts, warnings and drawn areas, so the
 * whole-photo path clears anything an earlier photo left before it renders. CropsApplied sets
 * every crop layer's flag to 1 while it lives and to 0 when it is destroyed.
 */
#include "batch/design_processor.h"

#include "batch/output_writer.h"
#include "batch/photo_facts.h"
#include "engine/layers/layer_kinds.h"
#include "engine/render_composition.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/picture_reader.h"

namespace stampora {

DesignProcessor::DesignProcessor(LayerList& design, OutputRenderHost& host, const OutputSettings& settings,
                                 const std::vector<std::string>& photos, const std::vector<PhotoFacts>* photoFacts)
    : design_(design),
      host_(host),
      settings_(settings),
      photos_(photos),
      photoFacts_(photoFacts),
      keptBlocks_(design, host, settings) {}

Surface DesignProcessor::Render(const Surface& picture) {
  Surface composite;
  RenderComposition(picture, design_, host_, composite);
  return composite;
}

const PhotoFacts* DesignProcessor::KnownFacts(int index) const {
  // at() throws for an index past the known facts. A null list makes callers read the facts from
  // the file.
  return photoFacts_ != nullptr ? &photoFacts_->at(index) : nullptr;
}

ProcessedPhoto DesignProcessor::Process(int index, const std::string& outputPath) {
  ProcessedPhoto processed;
  if (settings_.KeepJpegBlocks) {
    // Blocks is always set here, so the dereference below is valid. When Kept is false nothing was
    // written, and Fallback says why.
    processed.Blocks = keptBlocks_.Write(photos_.at(index), outputPath, KnownFacts(index));
    if (processed.Blocks->Kept) {
      processed.Warnings = host_.TakeWarnings();
      return processed;
    }
  }
  processed.Warnings = WriteWhole(index, outputPath);
  return processed;
}

std::vector<std::string> DesignProcessor::WriteWhole(int index, const std::string& outputPath) {
  host_.TakeWarnings();  // nothing carried over from a photo that failed
  host_.TakeDrawnAreas();
  const std::string& source = photos_.at(index);
  Picture photo = ReadPhoto(source);
  const PhotoFacts* known = KnownFacts(index);
  // The photo list's facts win over reading them again from the file.
  host_.SetPhoto(known != nullptr ? *known : ReadPhotoFacts(source, photo.Width(), photo.Height()));
  // The writer needs the photo's facts, not its pixels: the render takes them over.
  Surface composite;
  RenderComposition(std::move(photo.Colour), design_, host_, composite);
  const OutputJob job{source, outputPath, LowerExtension(source), LowerExtension(outputPath)};
  WriteOutputPicture(composite, job, settings_, photo, host_.CurrentPhoto().Exif,
                     [this](const Surface& frame) { return Render(frame); });
  return host_.TakeWarnings();
}

CropsApplied::CropsApplied(LayerList& design) : design_(design) { SetAll(1); }

// Because the flag is cleared in the destructor, crop layers stop cutting even when an exception
// leaves the scope.
CropsApplied::~CropsApplied() { SetAll(0); }

void CropsApplied::SetAll(Flag value) {
  for (const auto& layer : design_) {
    if (auto* crop = LayerAs<TCropLayer>(*layer)) crop->ApplyCrop = value;
  }
}

}  // namespace stampora

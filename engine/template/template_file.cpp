#include "engine/template/template_file.h"

#include <array>

#include "engine/layers/image_layer.h"
#include "engine/layers/name_layer.h"
#include "engine/layers/resize_layer.h"
#include "engine/layers/text_layer.h"
#include "engine/template/byte_io.h"
#include "engine/template/sample_paths.h"
#include "engine/template/stored_text.h"
#include "engine/text_lines.h"

namespace stampora {

namespace {

constexpr std::array<int, LayerKindCount> BlockSizes = {TextBlock::BlockSize,   ImageBlock::BlockSize,
                                                        FrameBlock::BlockSize,  CropBlock::BlockSize,
                                                        ResizeBlock::BlockSize, RenameBlock::BlockSize};
constexpr std::array<const char*, LayerKindCount> KindNames = {"text", "image", "frame", "crop", "resize", "rename"};

std::string Utf16Bytes(const std::u16string& text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::u16string FromUtf16Bytes(const std::string& bytes) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8));
  }
  return text;
}

template <class Block>
void WriteBlock(ByteWriter& out, const Block& block) {
  out.Int32(Block::BlockSize);
  out.Raw(EncodeBlock(block));
}

void WriteLayer(ByteWriter& out, const TLayer& layer) {
  out.Int32(static_cast<Int>(layer.Kind));
  switch (layer.Kind) {
    case LayerKind::Text: {
      const auto& text = static_cast<const TTextLayer&>(layer);
      WriteBlock<TextBlock>(out, text);
      out.Int32(text.FontIndex);
      out.CountedBytes(ToStoredText(text.FontName));
      out.CountedBytes(Utf16Bytes(JoinLines(text.Lines)));
      break;
    }
    case LayerKind::Image: {
      const auto& image = static_cast<const TImageLayer&>(layer);
      WriteBlock<ImageBlock>(out, image);
      out.CountedBytes(ToStoredText(image.PicturePath));
      break;
    }
    case LayerKind::Frame: {
      const auto& frame = static_cast<const TFrameLayer&>(layer);
      WriteBlock<FrameBlock>(out, frame);
      out.CountedBytes(ToStoredText(frame.TexturePath));
      out.CountedBytes(ToStoredText(frame.PatternPath));
      break;
    }
    case LayerKind::Crop:
      WriteBlock<CropBlock>(out, static_cast<const TCropLayer&>(layer));
      break;
    case LayerKind::Resize:
      WriteBlock<ResizeBlock>(out, static_cast<const TResizeLayer&>(layer));
      break;
    case LayerKind::Rename: {
      const auto& rename = static_cast<const TNameLayer&>(layer);
      WriteBlock<RenameBlock>(out, rename);
      out.CountedBytes(ToStoredText(rename.NamePattern));
      out.CountedBytes(ToStoredText(rename.ExtensionPattern));
      break;
    }
  }
}

// One layer record as read, before any layer is made from it.
struct Record {
  LayerKind Kind = LayerKind::Text;
  std::span<const std::uint8_t> Block;
  std::vector<std::string> Strings;  // the kind's trailing strings, as stored
};

int TrailingStringCount(LayerKind kind) {
  switch (kind) {
    case LayerKind::Text: return 2;  // after the repeated font index
    case LayerKind::Image: return 1;
    case LayerKind::Frame: return 2;
    case LayerKind::Rename: return 2;
    default: return 0;
  }
}

Record ReadRecord(ByteReader& in, int index) {
  const std::string where = "layer " + std::to_string(index + 1);
  const Int kind = in.Int32();
  const Int blockSize = in.Int32();
  if (in.Failed()) throw TemplateFileError("the file ends inside " + where);
  if (kind < 0 || kind >= LayerKindCount) throw TemplateFileError(where + " has the unknown kind " + std::to_string(kind));
  if (blockSize != BlockSizes[kind]) {
    throw TemplateFileError(where + " has a block of " + std::to_string(blockSize) + " bytes where a " +
                            KindNames[kind] + " layer has " + std::to_string(BlockSizes[kind]));
  }
  Record record{static_cast<LayerKind>(kind), in.Take(blockSize), {}};
  if (record.Kind == LayerKind::Text) in.Int32();  // the font index again; the block's copy wins
  for (int i = 0; i < TrailingStringCount(record.Kind); ++i) record.Strings.push_back(in.CountedBytes());
  if (in.Failed()) throw TemplateFileError("the file ends inside " + where + " or a length in it is too large");
  if (record.Kind == LayerKind::Text && record.Strings[1].size() % 2 != 0) {
    throw TemplateFileError("the text of " + where + " has an odd number of bytes");
  }
  return record;
}

template <class Block>
void FillBlock(const Record& record, Block& layer) {
  DecodeBlock(record.Block, layer);
}

std::unique_ptr<TLayer> MakeLayer(const Record& record, const TemplateLoadContext& context) {
  const auto text = [&](int i) { return FromStoredText(record.Strings[i]); };
  switch (record.Kind) {
    case LayerKind::Text: {
      TextBlock block;
      FillBlock(record, block);
      auto layer = std::make_unique<TTextLayer>(context.Target, SplitLines(FromUtf16Bytes(record.Strings[1])), block);
      layer->FontName = text(0);
      return layer;
    }
    case LayerKind::Image: {
      auto layer = std::make_unique<TImageLayer>(context.Target, context.WatermarkPicture, context.WatermarkMask);
      FillBlock<ImageBlock>(record, *layer);
      layer->PicturePath = context.AsStored ? text(0) : FixPicturePath(text(0), context.AppDir);
      return layer;
    }
    case LayerKind::Frame: {
      auto layer = std::make_unique<TFrameLayer>(context.Target, context.PendingFrame);
      FillBlock<FrameBlock>(record, *layer);
      if (context.AsStored) {
        layer->TexturePath = text(0);
        layer->PatternPath = text(1);
        return layer;
      }
      layer->TexturePath = FixTexturePath(text(0), context.AppDir);
      layer->PatternPath = FixPatternPath(text(1), context.AppDir);
      // The pattern is read again for this layer.
      layer->PatternId = 0;
      layer->LoadedPatternId = -1;
      return layer;
    }
    case LayerKind::Crop: {
      auto layer = std::make_unique<TCropLayer>(context.Target, context.CurrentCrop);
      FillBlock<CropBlock>(record, *layer);
      return layer;
    }
    case LayerKind::Resize: {
      auto layer = std::make_unique<TResizeLayer>(context.Target);
      FillBlock<ResizeBlock>(record, *layer);
      return layer;
    }
    case LayerKind::Rename: {
      auto layer = std::make_unique<TNameLayer>(context.Target);
      FillBlock<RenameBlock>(record, *layer);
      layer->NamePattern = text(0);
      layer->ExtensionPattern = text(1);
      return layer;
    }
  }
  throw TemplateFileError("unknown layer kind");
}

}  // namespace

std::vector<std::uint8_t> EncodeTemplate(const LayerList& layers) {
  ByteWriter out;
  out.Raw(TemplateHeader);
  out.Int32(layers.Count());
  for (const auto& layer : layers) WriteLayer(out, *layer);
  return std::move(out.Bytes());
}

LayerList DecodeTemplate(std::span<const std::uint8_t> file, const TemplateLoadContext& context) {
  ByteReader in(file);
  const auto header = in.Take(TemplateHeader.size());
  if (in.Failed() || !std::equal(header.begin(), header.end(), TemplateHeader.begin())) {
    throw TemplateFileError("the file does not start with the template header");
  }
  const Int count = in.Int32();
  // Every record takes at least its kind and block size: a count the file
  // cannot hold is refused before anything is reserved for it.
  if (in.Failed() || count < 0 || static_cast<std::size_t>(count) > in.Left() / 8) {
    throw TemplateFileError("the layer count " + std::to_string(count) + " does not fit the file");
  }
  std::vector<Record> records;
  records.reserve(count);
  for (int i = 0; i < count; ++i) records.push_back(ReadRecord(in, i));

  LayerList layers;
  for (const Record& record : records) layers.Append(MakeLayer(record, context));
  return layers;
}

}  // namespace stampora

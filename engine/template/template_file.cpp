#include "engine/template/template_file.h"

#include <type_traits>

#include "engine/template/byte_io.h"
#include "engine/template/sample_paths.h"
#include "engine/template/stored_text.h"
#include "engine/text_lines.h"

namespace stampora {

namespace {

using Lines = std::vector<std::u16string>;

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

// Paths into the shipped data are stored with the folder Stampora was
// installed in then.
std::string FixShippedPath(const std::string& path, ShippedFolder folder, const std::string& appDir) {
  switch (folder) {
    case ShippedFolder::None: return path;
    case ShippedFolder::Example: return FixPicturePath(path, appDir);
    case ShippedFolder::Texture: return FixTexturePath(path, appDir);
    case ShippedFolder::Pattern: return FixPatternPath(path, appDir);
  }
  return path;
}

// A string field as stored: 8-bit text, or lines as UTF-16 LE each ended by CR LF.
std::string Stored(const std::string& text) { return ToStoredText(text); }
std::string Stored(const Lines& lines) { return Utf16Bytes(JoinLines(lines)); }

void Restore(std::string& text, const std::string& stored, ShippedFolder folder, const TemplateLoadContext& context) {
  text = FromStoredText(stored);
  if (!context.AsStored) text = FixShippedPath(text, folder, context.AppDir);
}

void Restore(Lines& lines, const std::string& stored, ShippedFolder, const TemplateLoadContext&) {
  lines = SplitLines(FromUtf16Bytes(stored));
}

// The text layer stores its font index a second time, between its block and
// its strings; the block's copy is the one read.
template <class Layer>
constexpr bool RepeatsFontIndex = std::is_same_v<Layer, TTextLayer>;

void WriteLayer(ByteWriter& out, const TLayer& layer) {
  out.Int32(static_cast<Int>(layer.Kind));
  VisitLayer(layer, [&]<class Layer>(const Layer& typed) {
    using Block = LayerBlock<Layer>;
    out.Int32(Block::BlockSize);
    out.Raw(EncodeBlock<Block>(typed));
    if constexpr (RepeatsFontIndex<Layer>) out.Int32(typed.FontIndex);
    ForEachStringField(typed, [&](const auto&, const auto& value) { out.CountedBytes(Stored(value)); });
  });
}

// One layer record as read, before any layer is made from it.
struct Record {
  LayerKind Kind = LayerKind::Text;
  std::span<const std::uint8_t> Block;
  std::vector<std::string> Strings;  // the kind's string fields, as stored
};

template <class Layer>
Record ReadRecordOf(ByteReader& in, Int blockSize, const std::string& where) {
  constexpr Int expected = LayerBlock<Layer>::BlockSize;
  if (blockSize != expected) {
    throw TemplateFileError(where + " has a block of " + std::to_string(blockSize) + " bytes where a " +
                            std::string(KindRowOf<Layer>.Name) + " layer has " + std::to_string(expected));
  }
  Record record{LayerKindOf<Layer>, in.Take(blockSize), {}};
  if constexpr (RepeatsFontIndex<Layer>) in.Int32();
  ForEachStringField<Layer>([&](const auto&) { record.Strings.push_back(in.CountedBytes()); });
  if (in.Failed()) throw TemplateFileError("the file ends inside " + where + " or a length in it is too large");
  auto stored = record.Strings.cbegin();
  ForEachStringField<Layer>([&]<class Value>(const StringField<Layer, Value>&) {
    // UTF-16 text comes in pairs of bytes.
    if constexpr (std::is_same_v<Value, Lines>) {
      if (stored->size() % 2 != 0) throw TemplateFileError("the text of " + where + " has an odd number of bytes");
    }
    ++stored;
  });
  return record;
}

Record ReadRecord(ByteReader& in, int index) {
  const std::string where = "layer " + std::to_string(index + 1);
  const Int kind = in.Int32();
  const Int blockSize = in.Int32();
  if (in.Failed()) throw TemplateFileError("the file ends inside " + where);
  if (kind < 0 || kind >= LayerKindCount) throw TemplateFileError(where + " has the unknown kind " + std::to_string(kind));
  return WithLayerClass(static_cast<LayerKind>(kind),
                        [&]<class Layer>() { return ReadRecordOf<Layer>(in, blockSize, where); });
}

template <class Layer>
std::unique_ptr<TLayer> MakeLayerOf(const Record& record, const TemplateLoadContext& context) {
  auto layer = MakeBlankLayer<Layer>(context.Seed);
  DecodeBlock<LayerBlock<Layer>>(record.Block, *layer);
  auto stored = record.Strings.cbegin();
  ForEachStringField(*layer, [&](const auto& field, auto& value) { Restore(value, *stored++, field.Folder, context); });
  if constexpr (std::is_same_v<Layer, TFrameLayer>) {
    // A loaded frame reads its pattern again rather than trusting the ids it was saved with.
    if (!context.AsStored) {
      layer->PatternId = 0;
      layer->LoadedPatternId = -1;
    }
  }
  return layer;
}

std::unique_ptr<TLayer> MakeLayer(const Record& record, const TemplateLoadContext& context) {
  return WithLayerClass(record.Kind, [&]<class Layer>() { return MakeLayerOf<Layer>(record, context); });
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

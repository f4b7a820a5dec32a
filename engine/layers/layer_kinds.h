#pragma once
// The six kinds of layer in one table: per layer class its kind, name, block
// of fixed fields, string fields and how a blank one is made. The template
// file, the runner's JSON and the editor's panels walk this table instead of
// switching on the kind; a kind missing from it fails to compile.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/layers/crop_layer.h"
#include "engine/layers/frame_layer.h"
#include "engine/layers/image_layer.h"
#include "engine/layers/name_layer.h"
#include "engine/layers/resize_layer.h"
#include "engine/layers/text_layer.h"

namespace stampora {

// What a blank layer starts from, as the editor holds it now.
struct LayerSeed {
  Surface* Target = nullptr;    // the picture new layers are made on
  Surface WatermarkPicture;     // image layers start from the editor's picture
  Surface WatermarkMask;
  FrameResources PendingFrame;  // frame layers start from the frame panel's
  CropEdges CurrentCrop;        // crop layers start from the crop panel's
};

// The shipped-data folder a stored path may point into. Loading a template
// moves such a path under the program folder of today.
enum class ShippedFolder { None, Example, Texture, Pattern };

// A persisted field that is not in the block: a name, a path, a pattern or
// the text's lines, stored after the block in this order.
template <class Layer, class Type>
struct StringField {
  using Value = Type;
  const char* Name;  // as in the runner's JSON
  Type Layer::*Member;
  ShippedFolder Folder = ShippedFolder::None;
};

// Spelled out for compilers without deduction for aggregates (clang before 17,
// which builds the fuzz targets).
template <class Layer, class Type>
StringField(const char*, Type Layer::*, ShippedFolder = ShippedFolder::None) -> StringField<Layer, Type>;

// One row of the table: a layer class with its block and string fields.
template <class Layer, class BlockType, class... Fields>
struct LayerKindRow {
  using LayerClass = Layer;
  using Block = BlockType;
  LayerKind Kind;
  std::string_view Name;  // as in the runner's JSON and the template's messages
  std::unique_ptr<Layer> (*MakeBlank)(const LayerSeed& seed);
  std::tuple<Fields...> StringFields;
};

template <class Layer, class Block, class... Fields>
constexpr LayerKindRow<Layer, Block, Fields...> KindRow(LayerKind kind, std::string_view name,
                                                         std::unique_ptr<Layer> (*makeBlank)(const LayerSeed&),
                                                         Fields... stringFields) {
  return {kind, name, makeBlank, {stringFields...}};
}

// The kinds in LayerKind order. A blank layer has its block's defaults and
// empty strings, on the seed's target and pictures.
inline constexpr std::tuple LayerKindTable{
    KindRow<TTextLayer, TextBlock>(
        LayerKind::Text, "text",
        [](const LayerSeed& s) {
          return std::make_unique<TTextLayer>(s.Target, std::vector<std::u16string>{}, TextBlock{});
        },
        StringField{"FontName", &TTextLayer::FontName}, StringField{"Lines", &TTextLayer::Lines}),
    KindRow<TImageLayer, ImageBlock>(
        LayerKind::Image, "image",
        [](const LayerSeed& s) { return std::make_unique<TImageLayer>(s.Target, s.WatermarkPicture, s.WatermarkMask); },
        StringField{"PicturePath", &TImageLayer::PicturePath, ShippedFolder::Example}),
    KindRow<TFrameLayer, FrameBlock>(
        LayerKind::Frame, "frame",
        [](const LayerSeed& s) { return std::make_unique<TFrameLayer>(s.Target, s.PendingFrame); },
        StringField{"TexturePath", &TFrameLayer::TexturePath, ShippedFolder::Texture},
        StringField{"PatternPath", &TFrameLayer::PatternPath, ShippedFolder::Pattern}),
    KindRow<TCropLayer, CropBlock>(
        LayerKind::Crop, "crop",
        [](const LayerSeed& s) { return std::make_unique<TCropLayer>(s.Target, s.CurrentCrop); }),
    KindRow<TResizeLayer, ResizeBlock>(
        LayerKind::Resize, "resize",
        [](const LayerSeed& s) { return std::make_unique<TResizeLayer>(s.Target); }),
    KindRow<TNameLayer, RenameBlock>(
        LayerKind::Rename, "rename",
        [](const LayerSeed& s) { return std::make_unique<TNameLayer>(s.Target); },
        StringField{"NamePattern", &TNameLayer::NamePattern},
        StringField{"ExtensionPattern", &TNameLayer::ExtensionPattern}),
};

namespace layer_kinds_detail {

template <std::size_t I>
using RowAt = std::remove_cvref_t<std::tuple_element_t<I, std::remove_cvref_t<decltype(LayerKindTable)>>>;

template <std::size_t I>
using ClassAt = typename RowAt<I>::LayerClass;

template <class Layer, std::size_t... I>
constexpr std::size_t RowIndexOf(std::index_sequence<I...>) {
  const bool matches[] = {std::is_same_v<ClassAt<I>, Layer>...};
  std::size_t index = 0;
  while (index < sizeof...(I) && !matches[index]) ++index;
  return index;
}

template <std::size_t... I>
constexpr bool RowsMatchTheirKinds(std::index_sequence<I...>) {
  return ((static_cast<std::size_t>(std::get<I>(LayerKindTable).Kind) == I &&
           std::is_base_of_v<TLayer, ClassAt<I>> && std::is_base_of_v<typename RowAt<I>::Block, ClassAt<I>>) &&
          ...);
}

template <class Visitor, std::size_t... I>
decltype(auto) CallForKind(std::size_t kind, Visitor& visit, std::index_sequence<I...>) {
  using Result = decltype(visit.template operator()<ClassAt<0>>());
  static constexpr std::array<Result (*)(Visitor&), sizeof...(I)> calls{
      [](Visitor& v) -> Result { return v.template operator()<ClassAt<I>>(); }...};
  return calls[kind](visit);
}

}  // namespace layer_kinds_detail

static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(LayerKindTable)>> == LayerKindCount,
              "every kind of layer has a row");
static_assert(layer_kinds_detail::RowsMatchTheirKinds(std::make_index_sequence<LayerKindCount>()),
              "the rows are in LayerKind order, each a layer class with its block");

// The row of a layer class; a class without one does not compile.
template <class Layer>
inline constexpr const auto& KindRowOf =
    std::get<layer_kinds_detail::RowIndexOf<Layer>(std::make_index_sequence<LayerKindCount>())>(LayerKindTable);

template <class Layer>
inline constexpr LayerKind LayerKindOf = KindRowOf<Layer>.Kind;

template <class Layer>
using LayerBlock = typename std::remove_cvref_t<decltype(KindRowOf<Layer>)>::Block;

// Calls visit.template operator()<Layer>() with the class of the kind, e.g.
// WithLayerClass(kind, []<class Layer>() { ... }); every class must give the
// same result type.
template <class Visitor>
decltype(auto) WithLayerClass(LayerKind kind, Visitor&& visit) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= LayerKindCount) throw std::out_of_range("unknown layer kind " + std::to_string(index));
  return layer_kinds_detail::CallForKind(index, visit, std::make_index_sequence<LayerKindCount>());
}

// Calls visit.template operator()<Layer>() for every class, in LayerKind order.
template <class Visitor>
void ForEachLayerClass(Visitor&& visit) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (visit.template operator()<layer_kinds_detail::ClassAt<I>>(), ...);
  }(std::make_index_sequence<LayerKindCount>());
}

// Calls visit with the layer as its own class.
template <class Visitor>
decltype(auto) VisitLayer(TLayer& layer, Visitor&& visit) {
  return WithLayerClass(layer.Kind, [&]<class Layer>() -> decltype(auto) { return visit(static_cast<Layer&>(layer)); });
}

template <class Visitor>
decltype(auto) VisitLayer(const TLayer& layer, Visitor&& visit) {
  return WithLayerClass(layer.Kind,
                        [&]<class Layer>() -> decltype(auto) { return visit(static_cast<const Layer&>(layer)); });
}

// The layer as Layer, or null when it is of another kind.
template <class Layer>
Layer* LayerAs(TLayer& layer) {
  return layer.Kind == LayerKindOf<Layer> ? static_cast<Layer*>(&layer) : nullptr;
}

template <class Layer>
const Layer* LayerAs(const TLayer& layer) {
  return layer.Kind == LayerKindOf<Layer> ? static_cast<const Layer*>(&layer) : nullptr;
}

// Calls visit(field) for each string field of Layer, in stored order.
template <class Layer, class Visitor>
void ForEachStringField(Visitor&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, KindRowOf<Layer>.StringFields);
}

// Calls visit(field, value) for each string field of the layer, in stored order.
template <class Layer, class Visitor>
void ForEachStringField(Layer& layer, Visitor&& visit) {
  ForEachStringField<std::remove_const_t<Layer>>([&](const auto& field) { visit(field, layer.*field.Member); });
}

template <class Layer>
std::unique_ptr<Layer> MakeBlankLayer(const LayerSeed& seed) {
  return KindRowOf<Layer>.MakeBlank(seed);
}

// "text", "image", "frame", "crop", "resize", "rename".
std::string_view KindName(LayerKind kind);

// The kind of that name, if any.
std::optional<LayerKind> KindNamed(std::string_view name);

}  // namespace stampora

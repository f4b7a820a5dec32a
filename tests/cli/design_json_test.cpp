/*
 * Checks that a design survives the trip to JSON and back without changing a byte of its template
 * encoding. It also checks that DesignFromJson refuses damaged JSON with a DesignJsonError naming
 * the key or value at issue. Design builds one text layer and one frame layer holding values that
 * are easy to lose on the way: an inexact fraction, a non-ASCII line and an empty one, a negative
 * point and a path with backslashes.
 */
#include "cli/design_json.h"

#include <gtest/gtest.h>

#include "engine/layers/frame_layer.h"
#include "engine/layers/text_layer.h"
#include "engine/template/template_file.h"

namespace stampora {
namespace {

LayerList Design() {
  LayerList design;
  TextBlock text;
  text.Alpha = 200;
  text.CenterX = 0.1 + 0.2;  // not exactly representable: must survive as it is
  text.FontColor = MakeColour(1, 2, 3);
  text.ShadowColor = 0xFF000000;  // a high byte set
  auto layer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"Line \u00E9", u""}, text);
  layer->FontName = "DejaVu Sans";
  design.Append(std::move(layer));
  auto frame = std::make_unique<TFrameLayer>(nullptr, FrameResources{});
  frame->DiamondPoints = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {-9, 10}}};
  frame->TexturePath = "C:\\Vek\\Texture\\wood.jpg";
  frame->PatternId = 7;
  design.Append(std::move(frame));
  return design;
}

// The chain is encode, decode with AsStored set, describe as JSON, rebuild from the JSON and
// encode again, and the last bytes must equal the first. The colour made from 1, 2 and 3 is
// written as "#010203".
TEST(DesignJsonTest, DescribeThenMakeTemplateGivesTheSameBytes) {
  const auto bytes = EncodeTemplate(Design());
  TemplateLoadContext asStored;
  asStored.AsStored = true;
  const LayerList decoded = DecodeTemplate(bytes, asStored);
  const QByteArray json = DescribeDesign(decoded);
  EXPECT_TRUE(json.contains("\"FontColor\": \"#010203\""));
  EXPECT_EQ(EncodeTemplate(DesignFromJson(json)), bytes);
}

TEST(DesignJsonTest, UnknownMissingAndMalformedKeysAreRefusedByName) {
  const QByteArray json = DescribeDesign(Design());
  // Each case edits the described text by plain substring replacement, so it depends on the exact
  // spacing DescribeDesign writes. If a pattern is not found, the JSON stays valid and the case
  // fails with "accepted".
  const auto edited = [&](const char* from, const char* to) {
    QByteArray copy = json;
    return copy.replace(from, to);
  };
  struct Case {
    QByteArray json;
    const char* mentions;
  };
  const Case cases[] = {
      {edited("\"Alpha\"", "\"Alfa\""), "\"Alpha\""},
      {edited("\"PatternOn\": 0,", "\"PatternOn\": 0, \"Extra\": 1,"), "\"Extra\""},
      {edited("\"kind\": \"frame\"", "\"kind\": \"sticker\""), "sticker"},
      {edited("\"Alpha\": 200", "\"Alpha\": 2.5"), "\"Alpha\""},
      {edited("\"FontColor\": \"#010203\"", "\"FontColor\": \"red\""), "\"FontColor\""},
      {"{\"layers\": 3}", "\"layers\""},
      {"not json", "not JSON"},
  };
  // ADD_FAILURE records an accepted case and moves on, so one accepted case does not hide the
  // others.
  for (const Case& c : cases) {
    try {
      DesignFromJson(c.json);
      ADD_FAILURE() << "accepted: " << c.mentions;
    } catch (const DesignJsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace stampora

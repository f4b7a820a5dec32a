/*
 * Each *_FIELDS macro takes a macro F and applies it to every (type, name, offset) triple.
 * STAMPORA_LAYER_BLOCK expands one list twice: once with STAMPORA_DECLARE_FIELD to make the
 * members, and once with STAMPORA_VISIT_FIELD inside VisitFields, so member order and visit order
 * always match. Offsets are only handed to the visitor, and BlockSize is a plain constant; these
 * macros check neither against sizeof or the real member layout. The defaulted == compares every
 * listed member. DiamondPolygon holds five points because the frame's diamond repeats its first
 * corner to close the shape.
 */
#pragma once
// Each layer kind's persisted fields are declared once, as a list of
// (type, name, byte offset in the template block). The list declares the
// members and gives a visitor that the template file, the runner's JSON and
// the tests walk, so a field cannot be added in one place and missed in another.

#include <array>

#include "engine/basic_types.h"

namespace stampora {

using DiamondPolygon = std::array<IntPoint, 5>;

// The offset is dropped here. Each member is value-initialised by {}, so numeric fields start at
// zero until a constructor sets them.
#define STAMPORA_DECLARE_FIELD(Type, Name, Offset) Type Name{};
// #Name turns the member name into a string, so the visitor gets, for example, "Alpha", 0 and a
// reference to self.Alpha. A const Self gives const references, and a non-const Self gives
// references the visitor can write through.
#define STAMPORA_VISIT_FIELD(Type, Name, Offset) visit(#Name, Offset, self.Name);

// A block struct named StructName of Size bytes whose fields FIELDS lists.
// VisitFields(block, visit) calls visit(name, offset, field) for each in order.
#define STAMPORA_LAYER_BLOCK(StructName, Size, FIELDS)                             \
  struct StructName {                                                               \
    static constexpr int BlockSize = Size;                                          \
    FIELDS(STAMPORA_DECLARE_FIELD)                                                  \
    template <class Self, class Visitor>                                            \
    static void VisitFields(Self& self, Visitor&& visit) {                          \
      FIELDS(STAMPORA_VISIT_FIELD)                                                  \
    }                                                                               \
    friend bool operator==(const StructName&, const StructName&) = default;        \
  };

// Each list is written in offset order with no name repeated, and each block numbers from 0 on its
// own: TextBlock's Alpha is at 0, while ImageBlock's is at 12. A field added to a list appears
// both as a member and in every VisitFields walk, but its offset and the block size are set by
// hand.
#define STAMPORA_TEXT_FIELDS(F)       \
  F(Int, Alpha, 0)                    \
  F(Int, Angle, 4)                    \
  F(Flag, Tiled, 8)                   \
  F(Int, TileSpacing, 12)             \
  F(Real, CenterX, 16)                \
  F(Real, CenterY, 24)                \
  F(Flag, AutoFit, 32)                \
  F(Int, MaxLineWidth, 36)            \
  F(Int, BoxWidth, 40)                \
  F(Int, BoxHeight, 44)               \
  F(Real, FitWidth, 48)               \
  F(Real, FitAspect, 56)              \
  F(Flag, Bold, 64)                   \
  F(Flag, Italic, 65)                 \
  F(Flag, Underline, 66)              \
  F(Flag, Vertical, 67)               \
  F(Flag, AlignLeft, 68)              \
  F(Flag, AlignCenter, 69)            \
  F(Flag, AlignRight, 70)             \
  F(Int, FontIndex, 72)               \
  F(Int, FontWidth, 76)               \
  F(Int, FontHeight, 80)              \
  F(Int, RowSpacing, 84)              \
  F(Colour, FontColor, 88)            \
  F(Flag, LockRatio, 92)              \
  F(Flag, Shadow, 93)                 \
  F(Colour, ShadowColor, 96)          \
  F(Int, ShadowDistance, 100)         \
  F(Int, ShadowSoftening, 104)        \
  F(Flag, Background, 108)            \
  F(Colour, BackgroundColor, 112)
// Expands to struct TextBlock with BlockSize 120, the 31 members listed above, and a VisitFields
// that calls visit 31 times, from Alpha at 0 to BackgroundColor at 112.
STAMPORA_LAYER_BLOCK(TextBlock, 120, STAMPORA_TEXT_FIELDS)

#define STAMPORA_IMAGE_FIELDS(F) \
  F(Flag, LockRatio, 0)          \
  F(Int, WidthPercent, 4)        \
  F(Int, HeightPercent, 8)       \
  F(Int, Alpha, 12)              \
  F(Int, Angle, 16)              \
  F(Flag, Tiled, 20)             \
  F(Int, TileSpacing, 24)        \
  F(Real, CenterX, 32)           \
  F(Real, CenterY, 40)           \
  F(Flag, AutoFit, 48)           \
  F(Int, DrawnWidth, 56)         \
  F(Int, DrawnHeight, 60)        \
  F(Real, FitWidth, 64)          \
  F(Real, FitAspect, 72)
STAMPORA_LAYER_BLOCK(ImageBlock, 80, STAMPORA_IMAGE_FIELDS)

#define STAMPORA_FRAME_FIELDS(F)        \
  F(Flag, TextureOn, 0)                 \
  F(Flag, PatternOn, 1)                 \
  F(Flag, OuterLineOn, 2)               \
  F(Int, TextureIndex, 4)               \
  F(Int, PatternIndex, 8)               \
  F(Colour, TextureBackColor, 12)       \
  F(Int, Shape, 16)                     \
  F(Int, TextureSize, 20)               \
  F(Flag, InnerLineOn, 24)              \
  F(Int, InnerLineWidth, 28)            \
  F(Colour, InnerLineColor, 32)         \
  F(Int, FrameAlpha, 36)                \
  F(DiamondPolygon, DiamondPoints, 40)  \
  F(Int, PatternOffsetX, 80)            \
  F(Int, PatternOffsetY, 84)            \
  F(Colour, PatternBackColor, 88)       \
  F(Int, PatternOpacity, 92)            \
  F(Flag, HighQuality, 96)              \
  F(Flag, LowQuality, 97)               \
  F(Int, LineWidth, 100)                \
  F(Int, OuterWidth, 104)               \
  F(Colour, LineColor1, 108)            \
  F(Colour, LineColor2, 112)            \
  F(Colour, LineColor3, 116)            \
  F(Int, LoadedPatternId, 120)          \
  F(Int, PatternId, 124)
STAMPORA_LAYER_BLOCK(FrameBlock, 128, STAMPORA_FRAME_FIELDS)

#define STAMPORA_CROP_FIELDS(F)      \
  F(Flag, PixelMode, 0)              \
  F(Flag, PercentMode, 1)            \
  F(Flag, ConstrainProportion, 2)    \
  F(Real, LeftPercent, 8)            \
  F(Real, TopPercent, 16)            \
  F(Real, RightPercent, 24)          \
  F(Real, BottomPercent, 32)         \
  F(Int, LeftPx, 40)                 \
  F(Int, TopPx, 44)                  \
  F(Int, RightPx, 48)                \
  F(Int, BottomPx, 52)
STAMPORA_LAYER_BLOCK(CropBlock, 56, STAMPORA_CROP_FIELDS)

#define STAMPORA_RESIZE_FIELDS(F)    \
  F(Int, TargetWidth, 0)             \
  F(Int, TargetHeight, 4)            \
  F(Flag, ConstrainProportion, 8)    \
  F(Int, Filter, 12)
STAMPORA_LAYER_BLOCK(ResizeBlock, 16, STAMPORA_RESIZE_FIELDS)

#define STAMPORA_RENAME_FIELDS(F)    \
  F(Flag, NumericCounter, 0)         \
  F(Flag, AlphaCounter, 1)           \
  F(Int, CounterStart, 4)            \
  F(AnsiChar, AlphaStart, 8)         \
  F(Int, CounterStep, 12)            \
  F(Int, CaseChange, 16)
STAMPORA_LAYER_BLOCK(RenameBlock, 20, STAMPORA_RENAME_FIELDS)

}  // namespace stampora

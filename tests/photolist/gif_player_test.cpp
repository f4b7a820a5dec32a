/*
 * Runs GifPlayer over small hand-built animations on a 6 by 4 screen. Construction already draws
 * frame 0; each Advance draws the next frame over whatever the previous frame's disposal left, and
 * after the last frame it starts again from frame 0 on a fresh screen. DelayMilliseconds reports
 * the current frame's delay, FrameIndex and FrameCount its position, and Screen the drawn picture.
 */
#include "photolist/gif_player.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

constexpr Colour Red = MakeColour(255, 0, 0);
constexpr Colour Blue = MakeColour(0, 0, 255);

// A frame of one colour at (left, top).
GifFrame Frame(int left, int top, int width, int height, Colour colour, GifDisposal disposal, int delay = 10) {
  // Every pixel is palette index 0 and the palette holds only the given colour, so the frame fills
  // its whole rectangle with that colour.
  IndexedPicture picture{
      width, height, {colour}, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 0), std::nullopt};
  return {left, top, picture, disposal, delay};
}

GifAnimation Screen(std::vector<GifFrame> frames) { return {6, 4, 0, std::move(frames)}; }

TEST(GifPlayerTest, FramesAreDrawnOverWhatTheirDisposalLeaves) {
  struct Case {
    GifDisposal FirstDisposal;
    Colour UnderSecond;  // at (0,0), which only the first frame covers
  };
  // The first frame covers columns 0 to 2 and rows 0 to 1, the second columns 3 to 5 and rows 2 to
  // 3, so they never overlap and (0,0) after Advance shows only what the first frame's disposal
  // kept: None and Unspecified keep red, while Background and Previous both give White, the
  // screen's look before any frame.
  const Case cases[] = {
      {GifDisposal::None, Red},
      {GifDisposal::Unspecified, Red},
      {GifDisposal::Background, White},
      {GifDisposal::Previous, White},
  };
  for (const Case& c : cases) {
    GifPlayer player(Screen({Frame(0, 0, 3, 2, Red, c.FirstDisposal), Frame(3, 2, 3, 2, Blue, GifDisposal::None)}));
    EXPECT_EQ(player.Screen().PixelAt(0, 0), Red);
    EXPECT_EQ(player.Screen().PixelAt(5, 3), White);
    player.Advance();
    EXPECT_EQ(player.FrameIndex(), 1);
    EXPECT_EQ(player.Screen().PixelAt(0, 0), c.UnderSecond) << static_cast<int>(c.FirstDisposal);
    EXPECT_EQ(player.Screen().PixelAt(5, 3), Blue);
  }
}

TEST(GifPlayerTest, AfterTheLastFrameTheAnimationStartsAfresh) {
  GifPlayer player(Screen({Frame(0, 0, 2, 2, Red, GifDisposal::None), Frame(4, 2, 2, 2, Blue, GifDisposal::None)}));
  player.Advance();
  player.Advance();
  // Two frames and two Advances lead back to index 0, and (5,3), painted blue by the second frame,
  // is White again, so the restart clears the screen instead of drawing over it.
  EXPECT_EQ(player.FrameIndex(), 0);
  EXPECT_EQ(player.Screen().PixelAt(0, 0), Red);
  EXPECT_EQ(player.Screen().PixelAt(5, 3), White);
}

TEST(GifPlayerTest, DelaysAreTheFramesOwnButNeverNextToNothing) {
  GifPlayer player(Screen({Frame(0, 0, 1, 1, Red, GifDisposal::None, 7), Frame(0, 0, 1, 1, Red, GifDisposal::None, 0),
                           Frame(0, 0, 1, 1, Red, GifDisposal::None, 1)}));
  std::vector<int> delays;
  // Each delay is read before the player advances. Delays count in hundredths of a second, so 7
  // becomes 70 ms, while 0 and 1 (which would be 10 ms) both read as 100 ms.
  for (int i = 0; i < 3; ++i, player.Advance()) delays.push_back(player.DelayMilliseconds());
  EXPECT_EQ(delays, (std::vector<int>{70, 100, 100}));
}

TEST(GifPlayerTest, AnAnimationWithoutFramesShowsNothing) {
  // With no frames, Advance must neither step nor draw: the screen stays empty and the count stays
  // 0.
  GifPlayer player(GifAnimation{});
  player.Advance();
  EXPECT_TRUE(player.Screen().Empty());
  EXPECT_EQ(player.FrameCount(), 0);
}

}  // namespace
}  // namespace stampora

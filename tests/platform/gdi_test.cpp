/*
 * Exercises device-context calls for text, pattern fills, frame controls and clipping by painting
 * into bitmaps and reading the pixels back. The fixture holds one bitmap, prepared as a red field
 * with a blue font. Tests change brush and font through the canvas and paint through its handle,
 * so they also cover the state the two share. Checks often come in pairs, one for the inside of a
 * rectangle and one for everything around it. Rectangle intersection is plain arithmetic and needs
 * no bitmap.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "canvas_probe.h"
#include "graphics.h"
#include "windows.h"

namespace {

constexpr TColor kBack = clRed;  // what the bitmaps start as
const TRect kAll = Rect(0, 0, 120, 40);

class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  // Also called between the cases of a table, so that one operation does not start from the result
  // of the one before. It leaves the brush red; a test that wants another colour sets it
  // afterwards.
  void Reset() {
    MakeWhite(FBitmap, kAll.Right, kAll.Bottom);
    C()->Brush()->SetColor(kBack);
    C()->FillRect(kAll);
    C()->Font()->SetColor(clBlue);
    C()->Font()->SetHeight(-16);
  }
  TCanvas* C() { return FBitmap.Canvas(); }
  BOOL Text(int x, int y, UINT options, const TRect* r, const char* s) {
    return ExtTextOutA(C()->Handle(), x, y, options, r, s, std::strlen(s), nullptr);
  }

  TBitmap FBitmap;
};

TEST_F(GdiTest, ExtTextOutOpaqueAndClipped) {
  const TRect cell = Rect(10, 10, 40, 30);
  C()->Brush()->SetColor(clYellow);
  // The text is far wider than the 30-pixel cell, so the clipping has to act. It starts two pixels
  // in, which leaves the top-left corner to the opaque fill alone.
  ASSERT_TRUE(Text(12, 12, ETO_OPAQUE | ETO_CLIPPED, &cell, "WWWWWWWWWWWW"));
  EXPECT_EQ(CountOtherOutside(C(), kAll, cell, kBack), 0);
  EXPECT_GT(CountPixels(C(), cell, NearlyBlue), 5);
  EXPECT_EQ(C()->Pixels(cell.Left, cell.Top), clYellow);
  EXPECT_EQ(C()->Pixels(cell.Right - 1, cell.Bottom - 1), clYellow);
}

// Without ETO_OPAQUE only the glyphs' own boxes take the background, and only with a
// solid brush; a clear brush leaves what is there.
TEST_F(GdiTest, ExtTextOutBackgroundFollowsTheBrush) {
  const TRect cell = Rect(5, 5, 115, 35);
  const char* text = "Hi";
  // Measured with the same font that draws, so this box is exactly where the background may
  // change.
  const TRect box = Bounds(20, 8, C()->TextWidth(text), C()->TextHeight(text));

  C()->Brush()->SetColor(clYellow);
  ASSERT_TRUE(Text(box.Left, box.Top, ETO_CLIPPED, &cell, text));
  EXPECT_EQ(CountOtherOutside(C(), kAll, box, kBack), 0);
  EXPECT_EQ(C()->Pixels(box.Left, box.Bottom - 1), clYellow);

  C()->Brush()->SetColor(kBack);
  C()->FillRect(kAll);
  // The style is set after the fill, which needs a solid brush; setting a colour would also turn a
  // clear brush solid again.
  C()->Brush()->SetStyle(bsClear);
  ASSERT_TRUE(Text(box.Left, box.Top, ETO_CLIPPED, &cell, text));
  EXPECT_EQ(CountOtherOutside(C(), kAll, box, kBack), 0);
  EXPECT_EQ(C()->Pixels(box.Left, box.Bottom - 1), kBack);
  EXPECT_GT(CountPixels(C(), box, NearlyBlue), 5);
}

// A colour set on the device context holds until the canvas's font changes.
TEST_F(GdiTest, TextColourSetOnTheDeviceLastsUntilTheFontChanges) {
  C()->Brush()->SetColor(clWhite);
  C()->FillRect(kAll);
  C()->Brush()->SetStyle(bsClear);
  // Red is the low byte of a colour and blue the third. The limits admit blended glyph edges:
  // 0x0000FF passes with red 255 and blue 0, while white fails because its blue is 255.
  const auto reddish = [](TColor c) { return (c & 0xFF) >= 160 && ((c >> 16) & 0xFF) <= 90; };
  const TRect left = Rect(0, 0, 60, 40), right = Rect(60, 0, 120, 40);

  SetTextColor(C()->Handle(), RGB(255, 0, 0));
  ASSERT_TRUE(Text(5, 10, 0, nullptr, "HHH"));
  EXPECT_GT(CountPixels(C(), left, reddish), 5);
  EXPECT_EQ(CountPixels(C(), left, NearlyBlue), 0);

  // The font is already blue, and setting the same colour again is no change. Going through navy
  // makes the font really change, which ends the colour set on the device.
  C()->Font()->SetColor(clNavy);
  C()->Font()->SetColor(clBlue);
  ASSERT_TRUE(Text(65, 10, 0, nullptr, "HHH"));
  EXPECT_GT(CountPixels(C(), right, NearlyBlue), 5);
  EXPECT_EQ(CountPixels(C(), right, reddish), 0);

  const int dx[] = {5};
  // Explicit character spacing is refused with FALSE; it is not silently ignored.
  EXPECT_FALSE(ExtTextOutA(C()->Handle(), 0, 0, 0, nullptr, "a", 1, dx));
}

TEST_F(GdiTest, PatBltOperations) {
  // Red is 0x0000FF, so DSTINVERT must give 0xFFFF00, and PATINVERT with the lime brush 0x00FF00
  // must give 0x00FFFF.
  const struct {
    DWORD Rop;
    TColor Inside;
  } cases[] = {
      {BLACKNESS, clBlack},
      {WHITENESS, clWhite},
      {DSTINVERT, 0xFFFFFF ^ kBack},
      {PATCOPY, clLime},  // the brush
      {PATINVERT, clLime ^ kBack},
  };
  for (const auto& c : cases) {
    Reset();
    C()->Brush()->SetColor(clLime);
    // Position and size are four different numbers, so exchanged arguments would paint the wrong
    // rectangle.
    ASSERT_TRUE(PatBlt(C()->Handle(), 4, 5, 6, 7, c.Rop)) << c.Rop;
    EXPECT_EQ(CountOther(C(), Bounds(4, 5, 6, 7), c.Inside), 0) << c.Rop;
    EXPECT_EQ(CountOtherOutside(C(), kAll, Bounds(4, 5, 6, 7), kBack), 0) << c.Rop;
  }
  EXPECT_FALSE(PatBlt(C()->Handle(), 0, 0, 1, 1, 0x00CC0020));
}

TEST_F(GdiTest, DrawFrameControlPaintsPushedAndReleasedDifferently) {
  const struct {
    UINT Type, State, Pressed;
  } cases[] = {
      {DFC_SCROLL, DFCS_SCROLLCOMBOBOX, DFCS_FLAT | DFCS_PUSHED},
      {DFC_BUTTON, DFCS_BUTTONPUSH, DFCS_PUSHED},
  };
  TRect button = Rect(30, 5, 30 + GetSystemMetrics(SM_CXVSCROLL), 25);
  for (const auto& c : cases) {
    TBitmap released, pressed;
    for (auto [bitmap, state] : {std::pair{&released, c.State}, {&pressed, c.State | c.Pressed}}) {
      MakeWhite(*bitmap, kAll.Right, kAll.Bottom);
      ASSERT_TRUE(DrawFrameControl(bitmap->Canvas()->Handle(), &button, c.Type, state));
      EXPECT_GT(CountOther(bitmap->Canvas(), button, clWhite), 0) << state;
      EXPECT_EQ(CountOtherOutside(bitmap->Canvas(), kAll, button, clWhite), 0) << state;
    }
    // Only some difference is required, because how a frame looks is not fixed here.
    int differ = 0;
    for (int y = button.Top; y < button.Bottom; ++y)
      for (int x = button.Left; x < button.Right; ++x)
        differ += released.Canvas()->Pixels(x, y) != pressed.Canvas()->Pixels(x, y);
    EXPECT_GT(differ, 0) << c.Type;
  }
}

TEST_F(GdiTest, ExcludedRectangleStaysUnpainted) {
  // A rectangle with a hole can no longer be described as one rectangle, hence COMPLEXREGION.
  EXPECT_EQ(ExcludeClipRect(C()->Handle(), 10, 10, 20, 20), COMPLEXREGION);
  C()->Brush()->SetColor(clGreen);
  C()->FillRect(kAll);
  EXPECT_EQ(CountOther(C(), Rect(10, 10, 20, 20), kBack), 0);
  EXPECT_EQ(CountOtherOutside(C(), kAll, Rect(10, 10, 20, 20), clGreen), 0);
}

TEST(IntersectRectTest, CommonPartOrNothing) {
  const struct {
    TRect A, B, Common;
    bool Meet;
  } cases[] = {
      {Rect(0, 0, 10, 10), Rect(5, 5, 20, 20), Rect(5, 5, 10, 10), true},
      {Rect(0, 0, 10, 10), Rect(2, 3, 4, 5), Rect(2, 3, 4, 5), true},
      {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), TRect{}, false},  // edges only touch
      {Rect(0, 0, 10, 10), Rect(3, 20, 5, 30), TRect{}, false},
  };
  for (const auto& c : cases) {
    // Filled with -1 so that a miss has to write the empty rectangle and cannot just leave the
    // output alone.
    TRect out = Rect(-1, -1, -1, -1);
    EXPECT_EQ(IntersectRect(out, c.A, c.B) != 0, c.Meet);
    EXPECT_EQ(out, c.Common);
  }
}

}  // namespace

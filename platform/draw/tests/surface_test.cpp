/*
 * Checks the colour packing and the Surface record: that each primitive keeps the state current
 * when it was drawn, that Clear resets the record and Refresh calls its hook, that unit
 * conversions give the expected pixels and invert each other, and that Primitive stays trivially
 * copyable and small.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "platform/draw/surface.h"

namespace {

using plat::PrimKind;
using plat::ScaleUnit;

TEST(Colors, PackedRedInTheLowByte) {
  EXPECT_EQ(plat::Rgb(255, 0, 0), 255);
  // Blue sits in the third byte: 255 << 16 = 16711680.
  EXPECT_EQ(plat::Rgb(0, 0, 255), 16711680);
  // 120 + 120*256 + 120*65536 = 7895160.
  EXPECT_EQ(plat::Rgb(120, 120, 120), 7895160);
  constexpr std::int32_t c = plat::Rgb(1, 2, 3);
  EXPECT_EQ(plat::Rosso(c), 1);
  EXPECT_EQ(plat::Verde(c), 2);
  EXPECT_EQ(plat::Blu(c), 3);
}

TEST(Surface, PrimitivesCarryTheStateTheyWereDrawnWith) {
  plat::Surface s(319, 383);
  s.Clear(plat::kBianco);
  s.SetDrawColor(plat::Rgb(255, 0, 255));
  s.Line(10, 381, 309, 381);
  s.Line(1, 2, 3, 4, 255);  // explicit colour; the drawing colour stays
  s.Dot(5, 6);
  s.Box(1, 1, 20, 10, true);
  s.Circle(50, 50, 4);
  s.SetTextColor(plat::Rgb(120, 120, 120));
  s.SetBold(true);
  s.SetFontSize(8);
  s.SetScaleUnit(ScaleUnit::Twips);
  s.Text(1900, 2700, "Aghi");
  s.SetScaleUnit(ScaleUnit::Pixels);
  s.Text(0, 0, "");

  const auto& p = s.Primitives();
  // Clear, two Lines, Dot, Box, Circle and two Texts: eight.
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(p[0].kind, PrimKind::Clear);
  EXPECT_EQ(p[0].color, plat::kBianco);
  EXPECT_EQ(p[1].kind, PrimKind::Line);
  // Rgb(255, 0, 255) packs to 255 + 255*65536 = 16711935.
  EXPECT_EQ(p[1].color, 16711935);
  EXPECT_EQ(p[1].x2, 309);
  EXPECT_EQ(p[2].color, 255);
  EXPECT_EQ(p[3].kind, PrimKind::Dot);
  // The Dot still takes the drawing colour after a Line drawn with an explicit one.
  EXPECT_EQ(p[3].color, 16711935);
  EXPECT_TRUE(p[4].filled);
  EXPECT_EQ(p[5].kind, PrimKind::Circle);
  // Circle's filled argument defaults to true.
  EXPECT_TRUE(p[5].filled);
  EXPECT_EQ(p[5].x2, 4);
  const plat::Primitive* aghi = s.FindText("Aghi");
  ASSERT_NE(aghi, nullptr);
  // The text keeps twips and its raw coordinates; nothing is converted when recorded.
  EXPECT_EQ(aghi->unit, ScaleUnit::Twips);
  EXPECT_EQ(aghi->x1, 1900);
  EXPECT_EQ(aghi->y1, 2700);
  EXPECT_TRUE(aghi->bold);
  EXPECT_FLOAT_EQ(aghi->fontSize, 8);
  EXPECT_EQ(aghi->color, plat::Rgb(120, 120, 120));
  EXPECT_EQ(aghi->outline, plat::kNoOutline);
  // The empty text drawn last is a Text primitive of length 0, and Count includes it.
  EXPECT_EQ(s.TextOf(p[7]), "");
  EXPECT_EQ(s.TextOf(p[1]), "") << "a line has no text";
  EXPECT_EQ(s.Count(PrimKind::Text), 2u);
  EXPECT_EQ(s.FindText("cm"), nullptr);

  // The outline goes on the texts drawn while it is set, only on texts, and comes off.
  s.SetTextOutline(plat::kNero);
  s.Text(10, 20, "Rango");
  s.Line(0, 0, 5, 5);
  s.SetTextOutline(plat::Rgb(1, 2, 3));
  s.Text(10, 40, "cm");
  // Any negative colour is taken as no outline.
  s.SetTextOutline(-7);
  EXPECT_EQ(s.TextOutline(), plat::kNoOutline);
  s.Text(10, 60, "Tot");
  EXPECT_EQ(s.FindText("Rango")->outline, plat::kNero);
  // Index 9 is the Line drawn between the outlined texts: eight primitives before it, then Rango.
  EXPECT_EQ(s.Primitives()[9].outline, plat::kNoOutline) << "a line has no outline";
  EXPECT_EQ(s.FindText("cm")->outline, plat::Rgb(1, 2, 3));
  EXPECT_EQ(s.FindText("Tot")->outline, plat::kNoOutline);
}

TEST(Surface, ClearStartsAFreshRecordAndRefreshCallsTheHook) {
  plat::Surface s(100, 100);
  s.Text(1, 1, "prima");
  s.Line(0, 0, 5, 5);
  s.SetBackColor(plat::Rgb(0, 0, 128));
  s.Clear();
  ASSERT_EQ(s.Size(), 1u);
  // Clear without an argument uses the back colour set before it.
  EXPECT_EQ(s.Primitives()[0].color, plat::Rgb(0, 0, 128));
  EXPECT_EQ(s.FindText("prima"), nullptr);
  s.Text(2, 2, "dopo");
  // The new text is the record's second entry, after the Clear primitive, and reads from the
  // emptied buffer.
  EXPECT_EQ(s.TextOf(s.Primitives()[1]), "dopo");

  int calls = 0;
  s.onRefresh = [&] { ++calls; };
  s.Refresh();
  s.Refresh();
  EXPECT_EQ(calls, 2);
  // RefreshCount counts every call, with or without a hook.
  EXPECT_EQ(s.RefreshCount(), 2);
}

TEST(Surface, UnitsConvertToPanePixels) {
  plat::Surface s(320, 400);
  auto tw = s.ToPixels(1500, 300, ScaleUnit::Twips);
  // 1500 / 15 = 100 and 300 / 15 = 20 pixels.
  EXPECT_DOUBLE_EQ(tw.x, 100);
  EXPECT_DOUBLE_EQ(tw.y, 20);
  auto mm = s.ToPixels(25.4, 0, ScaleUnit::Millimetres);
  // One inch is 96 pixels.
  EXPECT_DOUBLE_EQ(mm.x, 96);
  // A user scale of 8000 units high spanning the pane, as the simulator sets it.
  s.SetUserScale(0, 0, 4800, 8000);
  EXPECT_EQ(s.Unit(), ScaleUnit::User);
  auto u = s.ToPixels(2400, 4000, ScaleUnit::User);
  // 2400 * 320 / 4800 = 160 and 4000 * 400 / 8000 = 200.
  EXPECT_DOUBLE_EQ(u.x, 160);
  EXPECT_DOUBLE_EQ(u.y, 200);
  EXPECT_DOUBLE_EQ(s.LengthToPixels(150, ScaleUnit::User), 10);
  // A zero extent is refused and keeps the scale.
  s.SetUserScale(0, 0, 0, 10);
  // Still the 4800-wide scale: its right edge maps to pixel 320.
  EXPECT_DOUBLE_EQ(s.ToPixels(4800, 0, ScaleUnit::User).x, 320);
  s.SetScaleUnit(ScaleUnit::Pixels);
  EXPECT_EQ(s.Unit(), ScaleUnit::Pixels);
}

TEST(Surface, PanePixelsConvertBackToEachUnit) {
  plat::Surface s(320, 400);
  s.SetUserScale(-1000, 500, 4800, -8000);  // origin off the corner, y growing upwards
  struct Case {
    ScaleUnit unit;
    double px, py, x, y;  // a pane pixel and the same point in the unit
  };
  const Case cases[] = {
      {ScaleUnit::Pixels, 12.5, 7, 12.5, 7},
      {ScaleUnit::Twips, 100, 20, 1500, 300},
      {ScaleUnit::Millimetres, 96, 48, 25.4, 12.7},
      {ScaleUnit::User, 160, 100, 1400, -1500},
      {ScaleUnit::User, 0, 400, -1000, -7500},
  };
  // Each case goes from pixel to unit and back; with the user scale, pixel (160, 100) is -1000 +
  // 160*4800/320 = 1400 and 500 + 100*(-8000)/400 = -1500.
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.unit));
    const plat::PointPx u = s.FromPixels(k.px, k.py, k.unit);
    EXPECT_NEAR(u.x, k.x, 1e-9);
    EXPECT_NEAR(u.y, k.y, 1e-9);
    const plat::PointPx back = s.ToPixels(u.x, u.y, k.unit);
    EXPECT_NEAR(back.x, k.px, 1e-9);
    EXPECT_NEAR(back.y, k.py, 1e-9);
  }
}

TEST(Surface, PrimitivesStaySmall) {
  // The engine records thousands of primitives per redraw: keep them plain and small.
  static_assert(std::is_trivially_copyable_v<plat::Primitive>);
  EXPECT_LE(sizeof(plat::Primitive), 64u);
}

}  // namespace

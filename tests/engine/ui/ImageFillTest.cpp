/*
 * Checks the polygon a filled image produces for a given method, origin, direction and amount. The
 * polygon is a fan in a unit square, so its area can be compared directly with the fill amount,
 * and for radial fills the angle between its first and last spokes gives the swept part of a turn.
 * Separate tests cover the empty, full and out-of-range amounts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Area of a fan of points (all triangles share the first point).
float FanArea(const std::vector<Vector2>& fan) {
  float a = 0;
  // Writing the bound as i + 1 keeps an empty fan from wrapping the unsigned size; fewer than
  // three points give area 0.
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vector2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
    a += 0.5f * (u.x * v.y - u.y * v.x);
  }
  return std::abs(a);
}

struct FillCase {
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

// Linear fills show `amount` of the area; radial ones sweep `amount` of a full turn
// (which is the same area only at eighths of a turn).
TEST_P(ImageFill, FillShowsItsAmount) {
  const FillCase c = GetParam();
  Image img;
  img.type = ImageType::Filled;
  img.fillMethod = c.method;
  img.fillOrigin = c.origin;
  img.fillClockwise = c.clockwise;
  img.fillAmount = c.amount;
  const auto fan = img.FillPolygon();
  // 0.125 * 8 is exactly 1, so its area is checked; 0.62 * 8 is 4.96, so only its angle is.
  if (c.method != FillMethod::Radial360 || std::fmod(c.amount * 8, 1.0f) == 0) {
    EXPECT_NEAR(FanArea(fan), c.amount, 1e-4f);
  }
  if (c.method == FillMethod::Radial360) {
    ASSERT_GE(fan.size(), 3u);
    const Vector2 a = fan[1] - fan[0], b = fan.back() - fan[0];
    float turn = std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)) / 6.2831853f;  // counter-clockwise fraction
    if (c.clockwise) turn = -turn;
    // atan2 yields at most half a turn either way. A clockwise 0.62 comes out as 0.38
    // counter-clockwise, is negated to -0.38, and adding 1 restores 0.62.
    if (turn < 0) turn += 1;
    EXPECT_NEAR(turn, c.amount, 1e-4f);
  }
  for (const Vector2& p : fan) {
    EXPECT_GE(p.x, -1e-5f);
    EXPECT_LE(p.x, 1 + 1e-5f);
    EXPECT_GE(p.y, -1e-5f);
    EXPECT_LE(p.y, 1 + 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(FillCase{FillMethod::Horizontal, FillOrigin::Left, true, 0.3f},
                      FillCase{FillMethod::Horizontal, FillOrigin::Right, true, 0.7f},
                      FillCase{FillMethod::Vertical, FillOrigin::Bottom, true, 0.45f},
                      FillCase{FillMethod::Radial360, FillOrigin::Top, true, 0.125f},
                      FillCase{FillMethod::Radial360, FillOrigin::Top, true, 0.62f},
                      FillCase{FillMethod::Radial360, FillOrigin::Bottom, false, 0.9f},
                      FillCase{FillMethod::Radial360, FillOrigin::Left, true, 0.25f},
                      FillCase{FillMethod::Radial360, FillOrigin::Right, false, 0.5f}));

TEST(ImageFillEdges, EmptyAndFullFills) {
  Image img;
  img.type = ImageType::Filled;
  img.fillAmount = 0;
  EXPECT_TRUE(img.FillPolygon().empty());
  img.fillAmount = 1;
  EXPECT_NEAR(FanArea(img.FillPolygon()), 1, 1e-6f);
  // The setter clamps to 1, unlike the direct writes to the field above.
  img.SetFillAmount(3);
  EXPECT_EQ(img.fillAmount, 1);
}

TEST(ImageFillEdges, ClockwiseRadialFromTopStartsToTheRight) {
  Image img;
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::Radial360;
  img.fillOrigin = FillOrigin::Top;
  img.fillAmount = 0.25f;
  // A quarter turn clockwise from twelve o'clock covers the top-right quarter.
  for (const Vector2& p : img.FillPolygon()) EXPECT_GE(p.x, 0.5f - 1e-5f);
}

}  // namespace

/*
 * Checks where a marker for a world-space target is drawn: on the target while the camera sees it,
 * otherwise on a border set in from the screen edges. The first three tests call the static
 * placement function with a fixed camera, so the expected point follows from the target alone. The
 * last test goes through the component, which takes its target from a transform, and through the
 * static on/off switch.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/NavigationMarker.h"

using namespace engine;

namespace {

const Vector2 kScreen{1920, 1080};
constexpr float kMargin = 50;

class MarkerTest : public ::testing::Test {
 protected:
  MarkerTest() {
    Object* o = world.CreateObject("Cam");
    cam = o->AddComponent<Camera>();  // at the origin, looking along +Z
  }
  NavigationMarker::Placement At(const Vector3& p) { return NavigationMarker::PlaceAt(*cam, p, kScreen, kMargin); }
  World world;
  Camera* cam = nullptr;
};

TEST_F(MarkerTest, TargetInViewIsMarkedWhereItIs) {
  const Vector3 target{1, 0.5f, 10};
  const auto p = At(target);
  const Vector3 s = cam->WorldToScreenPoint(target, kScreen);
  EXPECT_TRUE(p.onScreen);
  EXPECT_NEAR(p.position.x, s.x, 1e-3f);
  EXPECT_NEAR(p.position.y, s.y, 1e-3f);
  EXPECT_NEAR(p.distance, glm::length(target), 1e-4f);
}

TEST_F(MarkerTest, TargetOutOfViewIsHeldAtTheEdgeTowardsIt) {
  struct Case {
    const char* what;
    Vector3 target;
    int side;  // 0 left, 1 right, 2 bottom, 3 top
  };
  // The border lines are x = 50 and 1870, y = 50 and 1030, with y growing upwards. A target
  // straight behind has no sideways or vertical direction to follow, so the bottom edge is the
  // fixed choice.
  const Case cases[] = {
      {"far right", {50, 0, 10}, 1},
      {"far left", {-50, 0.5f, 10}, 0},
      {"high above", {0.2f, 60, 10}, 3},
      {"behind, to the right", {5, 0, -10}, 1},
      {"behind, to the left", {-5, 0, -10}, 0},
      {"straight behind", {0, 0, -10}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = At(c.target);
    EXPECT_FALSE(p.onScreen);
    EXPECT_GE(p.position.x, kMargin - 1e-3f);
    EXPECT_LE(p.position.x, kScreen.x - kMargin + 1e-3f);
    EXPECT_GE(p.position.y, kMargin - 1e-3f);
    EXPECT_LE(p.position.y, kScreen.y - kMargin + 1e-3f);
    const float edge[] = {kMargin, kScreen.x - kMargin, kMargin, kScreen.y - kMargin};
    const float got = c.side < 2 ? p.position.x : p.position.y;
    EXPECT_NEAR(got, edge[c.side], 1e-2f);
  }
}

TEST_F(MarkerTest, EdgePointLiesOnTheLineFromTheCentre) {
  const Vector3 target{40, 15, 10};
  const auto p = At(target);
  const Vector3 s = cam->WorldToScreenPoint(target, kScreen);
  // Only the direction from the centre (960, 540) is compared, since the projected point lies
  // outside the screen while the marker stops at the border.
  const Vector2 d = glm::normalize(Vector2(s.x, s.y) - kScreen * 0.5f);
  const Vector2 e = glm::normalize(p.position - kScreen * 0.5f);
  EXPECT_NEAR(glm::dot(d, e), 1, 1e-4f);
  EXPECT_NEAR(p.angleDegrees, glm::degrees(std::atan2(d.y, d.x)), 1e-2f);
}

TEST_F(MarkerTest, ComponentFollowsItsTargetAndTheGlobalSwitch) {
  Object* box = world.CreateObject("Box");
  box->transform()->SetPosition({0, 0, 5});
  auto* m = world.CreateObject("Marker")->AddComponent<NavigationMarker>();
  m->target = box->transform();
  // With no offset the target sits on the camera's axis, so the marker falls on 1920 / 2 = 960.
  m->worldOffset = {0, 0, 0};
  auto p = m->Place(*cam, kScreen);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->position.x, 960, 1e-3f);
  box->transform()->SetPosition({0, 0, -5});
  EXPECT_FALSE(m->Place(*cam, kScreen)->onScreen);
  NavigationMarker::SetMarkersShown(false);
  EXPECT_FALSE(NavigationMarker::markersShown());
  // The switch is static, so it is turned back on for tests that run later in the same process.
  NavigationMarker::SetMarkersShown(true);
}

}  // namespace

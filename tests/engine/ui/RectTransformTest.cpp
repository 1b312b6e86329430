#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::ui;

namespace {

void ExpectRect(const Rect& r, Vector2 min, Vector2 max) {
  EXPECT_NEAR(r.min.x, min.x, 0.01f);
  EXPECT_NEAR(r.min.y, min.y, 0.01f);
  EXPECT_NEAR(r.max.x, max.x, 0.01f);
  EXPECT_NEAR(r.max.y, max.y, 0.01f);
}

// One layout of the same canvas on two screens: a corner badge, a stretched bar, a
// centred panel with a scaled child.
struct ScreenCase {
  int width, height;
  float scale;  // pixels per canvas unit (reference 1920 x 1080, match 0.5)
};

class RectPlacement : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RectPlacement, AnchorsAndScalePlaceRects) {
  const ScreenCase c = GetParam();
  World world;
  world.System<Screen>().SetSize(c.width, c.height);
  Object* canvas = UIBuilder::Canvas(world, "Canvas");
  // Top-right badge, 200 x 100, 20 units in from both edges.
  Image* badge = UIBuilder::Panel(canvas, "Badge", RectSpec::At({1, 1}, {-20, -20}, {200, 100}), Color::White());
  // A bar along the bottom edge, 50 units high, 10 units in from each side.
  Image* bar = UIBuilder::Panel(canvas, "Bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 50}}, Color::White());
  // A centred panel, and in it a child scaled by two about its pivot.
  Image* panel = UIBuilder::Panel(canvas, "Panel", RectSpec::At({0.5f, 0.5f}, {0, 0}, {400, 300}), Color::White());
  Image* child = UIBuilder::Panel(panel->object(), "Child", RectSpec::At({0, 0}, {0, 0}, {50, 50}), Color::White());
  child->transform()->SetLocalScale({2, 2, 1});
  UISystem::Of(world).UpdateLayout();

  const float s = c.scale, w = static_cast<float>(c.width), h = static_cast<float>(c.height);
  EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFor({w, h}), s, 1e-4f);
  ExpectRect(badge->rectTransform()->ScreenRect(), {w - 220 * s, h - 120 * s}, {w - 20 * s, h - 20 * s});
  ExpectRect(bar->rectTransform()->ScreenRect(), {10 * s, 10 * s}, {w - 10 * s, 60 * s});
  const Vector2 centre{w / 2, h / 2};
  ExpectRect(panel->rectTransform()->ScreenRect(), centre - Vector2(200, 150) * s, centre + Vector2(200, 150) * s);
  const Vector2 corner = centre - Vector2(200, 150) * s;
  ExpectRect(child->rectTransform()->ScreenRect(), corner, corner + Vector2(100, 100) * s);
  // The Transform carries the result: the pivot's screen position.
  EXPECT_NEAR(badge->transform()->position().x, w - 20 * s, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, RectPlacement,
                         ::testing::Values(ScreenCase{1920, 1080, 1.0f}, ScreenCase{1280, 720, 2.0f / 3.0f},
                                           // A wide phone: the even match blends width and height.
                                           ScreenCase{2400, 1080, 1.1180340f}));

TEST(RectTransform, AnchoredPositionSurvivesAParentResize) {
  World world;
  world.System<Screen>().SetSize(1920, 1080);
  Object* canvas = UIBuilder::Canvas(world, "Canvas");
  canvas->GetComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  Image* badge = UIBuilder::Panel(canvas, "Badge", RectSpec::At({1, 0}, {-30, 40}, {100, 100}), Color::White());
  UISystem::Of(world).UpdateLayout();
  world.System<Screen>().SetSize(1000, 800);
  UISystem::Of(world).UpdateLayout();
  EXPECT_EQ(badge->rectTransform()->anchoredPosition(), Vector2(-30, 40));
  ExpectRect(badge->rectTransform()->ScreenRect(), {870, 40}, {970, 140});
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
  World world;
  Object* canvas = UIBuilder::Canvas(world, "Canvas");
  Image* text = UIBuilder::Panel(canvas, "Fly", RectSpec::At({0.5f, 0.5f}, {0, 0}, {10, 10}), Color::White());
  UISystem::Of(world).UpdateLayout();
  // A tween moving the element to a marker's screen position.
  text->transform()->SetPosition({1000, 600, 0});
  UISystem::Of(world).UpdateLayout();
  EXPECT_NEAR(text->rectTransform()->anchoredPosition().x, 40, 0.01f);
  EXPECT_NEAR(text->rectTransform()->anchoredPosition().y, 60, 0.01f);
}

}  // namespace

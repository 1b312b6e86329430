/*
 * Checks that a canvas is laid out again only when something on it changed, and early enough for
 * the next pointer event. Scene builds two canvases and steps frames until they settle; the tests
 * then compare the UI system's layout counters before and after frames, pointer events or a
 * change. The second canvas serves as the control: its counter must stand still unless the change
 * affects both canvases.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "support/Stepping.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Two canvases. On the first, a row laid out left to right from the bottom-left corner: a
// hidden wide panel, then "First" at x 0..100 and "Panel" at 100..200, 100 high.
struct Scene {
  World world;
  Object* canvas = nullptr;
  Object* other = nullptr;
  Object* row = nullptr;
  Object* wide = nullptr;
  Image* first = nullptr;
  Image* panel = nullptr;

  Scene() {
    world.System<Screen>().SetSize(1920, 1080);
    canvas = UIBuilder::Canvas(world, "Canvas");
    other = UIBuilder::Canvas(world, "Other", 1);
    UIBuilder::Panel(other, "Far", RectSpec::At({1, 1}, {-100, -100}, {100, 100}), Color::White());
    row = UIBuilder::Element(canvas, "Row", RectSpec::At({0, 0}, {0, 0}, {1000, 100}))->object();
    row->AddComponent<HorizontalLayoutGroup>();
    wide = UIBuilder::Panel(row, "Wide", RectSpec::At({0, 0}, {0, 0}, {400, 100}), Color::White())->object();
    // Added first but hidden, it takes no room in the row until a case shows it and pushes the
    // others right.
    wide->SetActive(false);
    first = UIBuilder::Panel(row, "First", RectSpec::At({0, 0}, {0, 0}, {100, 100}), Color::White());
    panel = UIBuilder::Panel(row, "Panel", RectSpec::At({0, 0}, {0, 0}, {100, 100}), Color::White());
    Settle();
  }
  UISystem& ui() { return UISystem::Of(world); }
  void Settle() {
    // Several frames, because a layout can resize things that need a further pass.
    engine::testing::StepFrames(world, 3, kFrame);
  }
  int64_t LayoutsOfOther() { return ui().canvasLayouts(other->GetComponent<Canvas>()); }
};

TEST(LayoutOnChangeTest, SettledCanvasesAreNotLaidOutAgainByFramesOrPointerEvents) {
  Scene s;
  const int64_t before = s.ui().canvasLayouts();
  EXPECT_GT(before, 0);
  s.Settle();
  // (150, 50) lies on the panel, so these events really hit something and still must not cause a
  // layout.
  s.ui().PointerMove(-1, {150, 50});
  EXPECT_TRUE(s.ui().PointerDown(-1, {150, 50}));
  s.ui().PointerUp(-1, {150, 50});
  EXPECT_EQ(s.ui().canvasLayouts(), before);
}

// Each change brings the panel under a point it was not under: the next pointer event must
// find it there, and the other canvas must not be laid out for it.
TEST(LayoutOnChangeTest, AChangeIsLaidOutForTheNextPointerEventAndOnlyOnItsCanvas) {
  struct Case {
    const char* what;
    Vector2 point;
    std::function<void(Scene&)> change;
    bool everyCanvas = false;
  };
  // Each x 550 case moves or stretches the panel over the point: a width of 500 gives 100..600, a
  // spacing of 400 gives 500..600, and a first sibling of 460 gives 460..560. Showing the wide
  // panel or shifting the row by 400 also gives 500..600. On the doubled screen the panel covers x
  // 200..400 and y 0..200, which takes in (300, 150).
  const Case cases[] = {
      {"its width set in the field", {550, 50}, [](Scene& s) { s.panel->rectTransform()->sizeDelta.x = 500; }},
      {"the group's spacing set in the field", {550, 50},
       [](Scene& s) { s.row->GetComponent<HorizontalLayoutGroup>()->spacing = 400; }},
      {"the sibling before it widened", {550, 50}, [](Scene& s) { s.first->rectTransform()->sizeDelta.x = 460; }},
      {"a hidden sibling shown", {550, 50}, [](Scene& s) { s.wide->SetActive(true); }},
      {"the row anchored elsewhere", {550, 50},
       [](Scene& s) {
         RectTransform* rt = s.row->GetComponent<RectTransform>();
         rt->anchorMin = rt->anchorMax = {400.0f / 1920.0f, 0};
       }},
      {"the row moved by its transform", {550, 50},
       [](Scene& s) { s.row->transform()->SetLocalPosition(s.row->transform()->localPosition() + Vector3(400, 0, 0)); }},
      {"a larger screen", {300, 150}, [](Scene& s) { s.world.System<Screen>().SetSize(3840, 2160); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    // Without this check a point already on the panel would let the case pass with no layout at
    // all.
    ASSERT_NE(s.ui().Raycast(c.point), s.panel);
    const int64_t other = s.LayoutsOfOther();
    c.change(s);
    // No frame is stepped after the change, so the pointer event itself has to bring the layout up
    // to date.
    EXPECT_TRUE(s.ui().PointerDown(-1, c.point));
    EXPECT_EQ(s.ui().Raycast(c.point), s.panel);
    s.ui().PointerUp(-1, c.point);
    s.Settle();
    // The screen size affects both canvases, so here the other one must be laid out too.
    if (c.everyCanvas) EXPECT_GT(s.LayoutsOfOther(), other);
    else EXPECT_EQ(s.LayoutsOfOther(), other);
  }
}

// Laid out once more after a change, it settles: later frames lay nothing out.
TEST(LayoutOnChangeTest, AfterAChangeTheCanvasSettlesAgain) {
  Scene s;
  // A plain field write with no setter call to announce it, so the layout has to notice the new
  // value itself.
  s.panel->rectTransform()->sizeDelta.x = 300;
  s.Settle();
  const int64_t settled = s.ui().canvasLayouts();
  s.Settle();
  EXPECT_EQ(s.ui().canvasLayouts(), settled);
}

}  // namespace

/*
 * Checks which graphic a screen point hits and which presses the UI keeps from the game. One
 * fixture places two overlapping panels and the other a single button whose events are counted;
 * both run a layout, then ask the UI system about points or feed it pointer events. Tests that add
 * or hide objects lay out again before asking. Table cases build a world of their own, so one
 * case's change cannot carry over into the next.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using namespace engine;
using namespace engine::ui;

namespace {

class HitTestTest : public UiFixture {
 protected:
  // Two overlapping panels: "Back" (drawn first) and "Front" over its right half.
  void SetUp() override {
    // Anchored at the bottom-left corner, Back covers x 100..500 and Front x 300..700, both y
    // 100..300, so they share x 300..500.
    back = UIBuilder::Panel(canvas, "Back", RectSpec::At({0, 0}, {100, 100}, {400, 200}), Color::White());
    front = UIBuilder::Panel(canvas, "Front", RectSpec::At({0, 0}, {300, 100}, {400, 200}), Color::White());
    Layout();
  }
  Image* back = nullptr;
  Image* front = nullptr;
};

TEST_F(HitTestTest, TopmostTargetWinsWhereGraphicsOverlap) {
  // x 350 lies in both panels, 150 only in Back, and (50, 50) in neither.
  EXPECT_EQ(ui().Raycast({350, 200}), front);
  EXPECT_EQ(ui().Raycast({150, 200}), back);
  EXPECT_EQ(ui().Raycast({50, 50}), nullptr);
  const auto all = ui().RaycastAll({350, 200});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], front);
  EXPECT_EQ(all[1], back);
}

TEST_F(HitTestTest, SkipsInactiveDisabledAndNonTargetGraphics) {
  struct Case {
    const char* what;
    std::function<void(Image*)> hide;
  };
  const Case cases[] = {
      {"inactive object", [](Image* i) { i->object()->SetActive(false); }},
      {"disabled graphic", [](Image* i) { i->SetEnabled(false); }},
      {"not a raycast target", [](Image* i) { i->raycastTarget = false; }},
      {"canvas group lets clicks through", [](Image* i) { i->object()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"scaled to nothing", [](Image* i) { i->transform()->SetLocalScale({0, 0, 1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    w.System<Screen>().SetSize(1920, 1080);
    Object* cv = UIBuilder::Canvas(w, "C");
    Image* b = UIBuilder::Panel(cv, "Back", RectSpec::At({0, 0}, {100, 100}, {400, 200}), Color::White());
    Image* f = UIBuilder::Panel(cv, "Front", RectSpec::At({0, 0}, {300, 100}, {400, 200}), Color::White());
    c.hide(f);
    UISystem::Of(w).UpdateLayout();
    EXPECT_EQ(UISystem::Of(w).Raycast({350, 200}), b);
  }
}

TEST_F(HitTestTest, ChildOfInactiveParentIsNotHit) {
  Image* child = UIBuilder::Panel(front->object(), "Child", RectSpec::Fill(0), Color::White());
  Layout();
  EXPECT_EQ(ui().Raycast({350, 200}), child);
  // The child itself stays active; switching off its parent must drop both and uncover Back.
  front->object()->SetActive(false);
  Layout();
  EXPECT_EQ(ui().Raycast({350, 200}), back);
}

TEST_F(HitTestTest, MaskClipsHitsOutsideItsRectangle) {
  // A child that sticks out of its masked parent is only hit inside the parent.
  back->object()->AddComponent<Mask>();
  // Wide spans x 100..1100 and y 175..225, while its masked parent ends at x 500: 450 is inside
  // both, 800 only inside Wide.
  Image* wide = UIBuilder::Panel(back->object(), "Wide", RectSpec::At({0, 0.5f}, {0, 0}, {1000, 50}), Color::White());
  // Front covers x 300..700 and would take the hit at 450.
  front->object()->SetActive(false);
  Layout();
  EXPECT_EQ(ui().Raycast({450, 200}), wide);
  EXPECT_EQ(ui().Raycast({800, 200}), nullptr);
}

TEST_F(HitTestTest, PressesOnTheUiAreTakenAndTheRestGoToTheGame) {
  // Pointer 0 goes down over the panels and ends at a point neither covers: where a press began
  // decides who gets the moves and the release that follow.
  EXPECT_TRUE(ui().PointerDown(0, {350, 200}));
  EXPECT_TRUE(ui().IsPointerOverUI(0));
  EXPECT_TRUE(ui().PointerMove(0, {1500, 900}));  // the drag belongs to the UI
  EXPECT_TRUE(ui().PointerUp(0, {1500, 900}));
  EXPECT_FALSE(ui().PointerDown(1, {1500, 900}));
  EXPECT_FALSE(ui().PointerMove(1, {350, 200}));  // began outside: the game's
  EXPECT_FALSE(ui().PointerUp(1, {350, 200}));
}

class ButtonPressTest : public UiFixture {
 protected:
  void SetUp() override {
    button = UIBuilder::TextButton(canvas, "Buy", RectSpec::At({0, 0}, {100, 100}, {300, 100}), "Buy", Color::White());
    button->onClick.Subscribe([this] { ++clicks; });
    button->onPress.Subscribe([this] { ++presses; });
    button->onRelease.Subscribe([this] { ++releases; });
    Layout();
  }
  Button* button = nullptr;
  int clicks = 0, presses = 0, releases = 0;
};

TEST_F(ButtonPressTest, TapOnTheButtonPressesReleasesAndClicks) {
  EXPECT_TRUE(ui().Tap({250, 150}));
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 1);
  // Click() raises onClick without a pointer and returns whether the button accepted it.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonPressTest, ReleasingAwayFromTheButtonDoesNotClick) {
  // The button covers x 100..400 and y 100..200, so the release lands well outside. onRelease
  // still fires, which keeps presses and releases paired.
  ui().PointerDown(0, {250, 150});
  EXPECT_TRUE(button->isPressed());
  ui().PointerUp(0, {900, 900});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonPressTest, NonInteractableButtonIgnoresPressesButStillTakesThem) {
  struct Case {
    const char* what;
    std::function<void(Button*)> lock;
  };
  const Case cases[] = {
      {"not interactable", [](Button* b) { b->interactable = false; }},
      {"canvas group not interactable", [](Button* b) { b->object()->parent()->AddComponent<CanvasGroup>()->interactable = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    w.System<Screen>().SetSize(1920, 1080);
    Object* cv = UIBuilder::Canvas(w, "C");
    Button* b = UIBuilder::TextButton(cv, "Buy", RectSpec::At({0, 0}, {100, 100}, {300, 100}), "Buy", Color::White());
    int fired = 0;
    b->onClick.Subscribe([&] { ++fired; });
    b->onPress.Subscribe([&] { ++fired; });
    b->onRelease.Subscribe([&] { ++fired; });
    c.lock(b);
    UISystem::Of(w).UpdateLayout();
    // Tap returns true although no event fires: a locked button still keeps the press from the
    // game.
    EXPECT_TRUE(UISystem::Of(w).Tap({250, 150}));
    EXPECT_FALSE(b->Click());
    EXPECT_EQ(fired, 0);
    // The disabled look: the disabled tint on its picture.
    b->LateUpdate();
    // No frame is stepped in this test, so the tint is read after a direct LateUpdate call.
    EXPECT_EQ(b->graphic()->tint(), b->colors.disabledColor);
  }
}

TEST_F(ButtonPressTest, PressedButtonShowsThePressedTint) {
  ui().PointerDown(0, {250, 150});
  // Read straight after the press with no frame between, so the tint must change within the
  // pointer call.
  EXPECT_EQ(button->graphic()->tint(), button->colors.pressedColor);
  ui().PointerUp(0, {250, 150});
  EXPECT_EQ(button->graphic()->tint(), button->colors.normalColor);
}

}  // namespace

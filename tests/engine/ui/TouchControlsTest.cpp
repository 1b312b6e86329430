/*
 * Follows fingers from the on-screen controls to the axes and buttons that the game reads. The
 * fixture creates the kit, requests it and steps the world until it is up. Tests then press
 * controls through the UI system, or hand a touch straight to the input for the look area, and
 * step the world before reading the result.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/TouchLookArea.h"

using namespace engine;
using namespace engine::ui;

namespace {

class TouchControlsTest : public UiFixture {
 protected:
  void SetUp() override {
    world.System<Input>().SetScreenSize(1920, 1080);
    kit = TouchControls::Create(world);
    ui().touchControlsRequested = true;
    world.Step(0.02f);  // the kit shows itself
    // Tests aim at the centres of the kit's rectangles, so these are laid out once the kit is
    // shown.
    Layout();
  }
  Input& input() { return world.System<Input>(); }
  TouchControls* kit = nullptr;
};

// The two conditions are taken away one at a time, so each is seen to hide the kit by itself.
TEST_F(TouchControlsTest, ShownOnlyWhileWantedAndTheKitIsOn) {
  EXPECT_TRUE(kit->shown());
  input().SetEnabled(false);
  world.Step(0.02f);
  EXPECT_FALSE(kit->shown());
  input().SetEnabled(true);
  ui().touchControlsRequested = false;
  world.Step(0.02f);
  EXPECT_FALSE(kit->shown());
}

TEST_F(TouchControlsTest, JoystickDragFeedsTheMoveAxes) {
  const Rect base = kit->joystick->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 c = base.center();
  const float r = base.width() / 2;
  ui().PointerDown(0, c);
  ui().PointerMove(0, c + Vector2(r * 0.5f, 0));
  // The offset (3r, 3r) keeps its direction but is cut to length 1, leaving 1 / sqrt(2) = 0.7071
  // on each axis.
  ui().PointerMove(0, c + Vector2(r * 3, r * 3));  // past the rim: length 1
  world.Step(0.02f);
  EXPECT_NEAR(input().GetAxis("Horizontal"), 0.7071f, 1e-3f);
  EXPECT_NEAR(input().GetAxis("Vertical"), 0.7071f, 1e-3f);
  ui().PointerUp(0, c + Vector2(r * 3, r * 3));
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 0);
  EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), 0);
}

TEST_F(TouchControlsTest, ButtonsHoldTheirVirtualButtons) {
  Object* run = kit->controls->Child("Run");
  ASSERT_NE(run, nullptr);
  const Vector2 at = run->GetComponent<RectTransform>()->ScreenRect().center();
  ui().PointerDown(1, at);
  world.Step(0.02f);
  EXPECT_TRUE(input().GetButton("Run"));
  EXPECT_TRUE(input().GetButtonDown("Run"));
  ui().PointerUp(1, at);
  world.Step(0.02f);
  EXPECT_FALSE(input().GetButton("Run"));
}

TEST_F(TouchControlsTest, LookAreaTurnsTheViewFromUntakenTouches) {
  // The look area is no raycast target: a finger on it is the game's.
  const Vector2 at{1500, 700};
  EXPECT_FALSE(ui().PointerDown(2, at));
  // The UI counts y from the bottom edge and this call from the top, so 700 becomes 1080 - 700 =
  // 380.
  input().PointerDown(7, at.x, 1080 - at.y);
  world.Step(0.02f);  // the touch begins inside the area
  input().PointerMove(7, at.x + 18, 1080 - at.y);
  world.Step(0.02f);  // it moves: the look axis is set for the next frame
  world.Step(0.02f);
  EXPECT_GT(input().GetAxis("Mouse X"), 0);
  // Two steps, because the look axis lags a frame: the first sees the finger at rest, the second
  // reads the zero.
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 0);  // the finger rests: the view stops
}

}  // namespace

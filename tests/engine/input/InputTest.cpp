/*
 * Feeds key, mouse, pointer and virtual control events into Input, steps a World and checks what a
 * game reads back. Events wait in a queue until the next frame, so the tests send, call Frame and
 * then read; SetEnabled and ResetAll, by contrast, change the readings at once. When a control
 * goes down and up between two frames, its release is held back a frame so that the press can
 * still be seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void Frame(float dt = 0.02f) { world.Step(dt); }
  void Keys(std::initializer_list<const char*> keys, bool down) {
    for (const char* k : keys) down ? input.KeyDown(k) : input.KeyUp(k);
  }
  // What a button reads on this frame: held, down, up.
  std::tuple<bool, bool, bool> Read(const std::string& b) const {
    return {input.GetButton(b), input.GetButtonDown(b), input.GetButtonUp(b)};
  }
  World world;
  Input& input = world.System<Input>();
};

using Reading = std::tuple<bool, bool, bool>;
// The order is held, down, up. The frame of a press reads held and down together, while the frame
// of a release reads up alone.
const Reading kIdle{false, false, false};
const Reading kPressed{true, true, false};
const Reading kHeld{true, false, false};
const Reading kReleased{false, false, true};

struct KeyAxisCase {
  std::vector<const char*> keys;
  float horizontal, vertical;
};

TEST_F(InputTest, MovementAxesFromTheDesktopKeys) {
  // Two full axes would make a vector of length 1.414; scaled back to length 1, each part is about
  // 0.707.
  const float d = std::sqrt(0.5f);
  const KeyAxisCase cases[] = {
      {{"W"}, 0, 1},
      {{"S"}, 0, -1},
      {{"A"}, -1, 0},
      {{"Right"}, 1, 0},
      {{"Up", "W"}, 0, 1},        // two keys of one direction do not add up
      {{"A", "D"}, 0, 0},
      {{"W", "D"}, d, d},         // diagonals are no faster than straight ahead
      {{"Down", "Left"}, -d, -d},
      {{"w", "left arrow"}, -d, d},  // any spelling of a key
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys.front());
    for (const char* k : c.keys) input.KeyDown(k);
    Frame();
    EXPECT_NEAR(input.GetAxis("Horizontal"), c.horizontal, 1e-6);
    EXPECT_NEAR(input.GetAxis("Vertical"), c.vertical, 1e-6);
    // Lets go of the keys and checks for zero, so that no case starts with keys of the one before.
    for (const char* k : c.keys) input.KeyUp(k);
    Frame();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0);
    EXPECT_EQ(input.GetAxis("Vertical"), 0);
  }
}

TEST_F(InputTest, VirtualAxesAddToKeysWithinTheUnitRange) {
  input.SetVirtualAxis("Horizontal", 0.5f);
  input.SetVirtualAxis("Mouse X", 5);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);  // nothing changes before the next frame
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 5);  // look rates are not clamped
  // 0.5 from the virtual axis and 1 from the key would make 1.5, but the sum stops at 1.
  input.KeyDown("D");
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 5);  // a virtual value holds until set again
}

TEST_F(InputTest, MouseMotionIsALookRateIndependentOfTheFrameRate) {
  // The same 30 pixel sweep right and 12 pixels up, in one long frame or three short ones,
  // turns the view as far (rate times frame time).
  input.MouseMotion(30, -12);
  // The axis is pixels times the scale divided by the frame time. 30 pixels in 0.03 s and 10 in
  // 0.01 s both give 1000 times the scale, and multiplying by the frame time gives back the
  // distance moved.
  Frame(0.03f);
  const float yawOnce = input.GetAxis("Mouse X") * 0.03f;
  const float pitchOnce = input.GetAxis("Mouse Y") * 0.03f;
  EXPECT_NEAR(yawOnce, 30 * input.mouseLookScale, 1e-6);
  EXPECT_NEAR(pitchOnce, 12 * input.mouseLookScale, 1e-6);  // moving up looks up
  float yaw = 0;
  for (int i = 0; i < 3; ++i) {
    input.MouseMotion(10, -4);
    Frame(0.01f);
    yaw += input.GetAxis("Mouse X") * 0.01f;
  }
  EXPECT_NEAR(yaw, yawOnce, 1e-6);
  Frame();
  EXPECT_EQ(input.GetAxis("Mouse X"), 0);  // still mouse, still view
  input.SetMouseLook(false);
  input.MouseMotion(30, 0);
  Frame();
  EXPECT_EQ(input.GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, ButtonDownAndUpLastExactlyOneFrame) {
  input.KeyDown("C");
  Frame();
  EXPECT_EQ(Read("Crouch"), kPressed);
  input.KeyDown("Left Ctrl");  // a second key of the same button is no new press
  Frame();
  EXPECT_EQ(Read("Crouch"), kHeld);
  // The button stays held as long as one of its keys is down, so only the last key up makes a
  // release.
  input.KeyUp("C");
  Frame();
  EXPECT_EQ(Read("Crouch"), kHeld);
  input.KeyUp("Left Ctrl");
  Frame();
  EXPECT_EQ(Read("Crouch"), kReleased);
  Frame();
  EXPECT_EQ(Read("Crouch"), kIdle);
}

TEST_F(InputTest, APressShorterThanAFrameIsStillSeen) {
  input.PressVirtualButton("Drop");
  input.ReleaseVirtualButton("Drop");
  input.KeyDown("E");
  input.KeyUp("E");
  // This frame takes the Drop press and stops at its release, which must wait. The E events behind
  // it wait too, so the E press arrives with the Drop release in the second frame and the E
  // release in the third.
  Frame();
  EXPECT_EQ(Read("Drop"), kPressed);
  EXPECT_EQ(Read("Interact"), kIdle);  // queued behind the drop, in order
  Frame();
  EXPECT_EQ(Read("Drop"), kReleased);
  EXPECT_EQ(Read("Interact"), kPressed);
  Frame();
  EXPECT_EQ(Read("Interact"), kReleased);
  Frame();
  EXPECT_EQ(Read("Drop"), kIdle);
  EXPECT_EQ(Read("Interact"), kIdle);
}

TEST_F(InputTest, DisabledKitReadsNeutralButTouchesStillWork) {
  input.KeyDown("W");
  input.KeyDown("Left Shift");
  input.SetVirtualAxis("Mouse Y", 2);
  input.PointerDown(7, 100, 100);
  // Disabling hides axes and buttons from readers but keeps the state beneath: the key still reads
  // as down, and Vertical is back right after enabling, without a new frame.
  input.SetEnabled(false);
  Frame();
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  EXPECT_EQ(input.GetAxis("Mouse Y"), 0);
  EXPECT_EQ(Read("Run"), kIdle);
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_TRUE(input.GetKey("W"));
  input.SetEnabled(true);
  EXPECT_EQ(input.GetAxis("Vertical"), 1);
  Frame();
  EXPECT_EQ(Read("Run"), kHeld);  // the press happened while the kit was off
}

TEST_F(InputTest, ResetAllClearsTheVirtualControlsWithoutARelease) {
  input.SetVirtualAxis("Horizontal", -1);
  input.PressVirtualButton("Run");
  input.KeyDown("G");
  Frame();
  input.SetVirtualAxis("Vertical", 1);  // queued before the reset: dropped with it
  input.ResetAll();
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  EXPECT_EQ(Read("Run"), kIdle);
  // G went down in the frame just stepped, yet Drop reads held without its down flag. The reset
  // clears that flag along with the virtual controls but leaves real keys pressed.
  EXPECT_EQ(Read("Drop"), Reading(true, false, false));  // the key is still held
  Frame();
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  EXPECT_EQ(Read("Run"), kIdle);
  EXPECT_EQ(Read("Drop"), kHeld);
}

TEST_F(InputTest, RegisteredNamesWorkAndUnknownNamesReadNeutral) {
  Log::Clear();
  input.RegisterButton("Rotate");
  input.PressVirtualButton("Rotate");
  input.SetVirtualAxis("Vertcal", 1);
  Frame();
  EXPECT_EQ(Read("Rotate"), kPressed);
  EXPECT_EQ(input.GetAxis("Vertcal"), 0);
  EXPECT_EQ(input.GetAxis("Vertcal"), 0);
  int lines = 0;
  // Each comparison adds 0 or 1. The name is set once and read twice, yet may be logged only once,
  // so that polling it each frame does not flood the log.
  for (const auto& l : Log::Lines()) lines += l.find("'Vertcal'") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(InputTest, TapShorterThanAFrameBeginsAndEndsOnFramesOfTheirOwn) {
  input.SetScreenSize(1280, 720);
  // Pointer events count y from the top and touches from the bottom, so 100 becomes 720 - 100 =
  // 620. The screen height must be known for this.
  input.PointerDown(42, 640, 100);
  input.PointerUp(42, 640, 100);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(640, 620));  // bottom-left origin
  EXPECT_TRUE(input.pointerDown());
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.pointerUp());
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.pointerPressed());
}

TEST_F(InputTest, FingersKeepSmallIdsAndMovesGatherIntoOneFrame) {
  input.PointerDown(1001, 10, 700);
  input.PointerDown(1002, 20, 700);
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  input.PointerMove(1001, 15, 690);
  input.PointerMove(1001, 18, 680);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // Both moves count from the last frame's position: x from 10 to 18 is 8, and y from 700 to 680
  // is 20 upwards, positive once flipped.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(8, 20));
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
  input.PointerUp(1001, 18, 680);
  Frame();
  // The first frame reports the touch as ended and the second removes it, which frees its id.
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  input.PointerDown(1003, 30, 700);
  Frame();
  EXPECT_EQ(input.GetTouch(1).fingerId, 0);  // the freed id is reused
  EXPECT_EQ(input.pointerFinger(), 1);       // the oldest touch is the pointer
}

TEST_F(InputTest, LeftMouseActsAsAFingerAndFocusLossLetsEverythingGo) {
  input.MouseButtonDown(0, 300, 200);
  // The second button makes no touch, so the count below stays at one; it is read through the
  // mouse button calls.
  input.MouseButtonDown(1, 300, 200);
  input.KeyDown("Left Shift");
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  // 720 - 200 = 520, with the default screen height, as this test sets none.
  EXPECT_EQ(input.pointerPosition(), Vector2(300, 520));
  input.MouseMove(310, 200);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // No up events are sent for the finger, the button or the key; losing the focus releases all
  // three in the next frame.
  input.FocusLost();
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_EQ(Read("Run"), kReleased);
  EXPECT_FALSE(input.GetKey("LShift"));
}

}  // namespace

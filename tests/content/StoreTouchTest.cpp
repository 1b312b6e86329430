/*
 * Plays the built store with one finger on a 1920 by 1080 screen, asking whether walking, turning
 * the view and picking things up work by touch alone. Each press is offered to the interface first
 * and reaches the game's input only when the interface does not take it. That choice is made when
 * the finger goes down and holds until the next press, so a gesture has to start with Down. Frames
 * are stepped between touches so that the world can act on them.
 */
#include <gtest/gtest.h>

#include "content/GameLayers.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UISystem.h"
#include "player/Inventory.h"
#include "player/Item.h"
#include "player/PlayerController.h"
#include "player/PlayerInteractionHanlder.h"
#include "player/PlayerServices.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

// The store played on a touch screen: fingers go to the on-screen controls first and the
// rest to the game, as the window passes them on.
class StoreTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.System<Screen>().SetSize(1920, 1080);
    // The same size as the screen's, since the helpers below turn heights over with a fixed 1080.
    world.System<Input>().SetScreenSize(1920, 1080);
    kit = ui::TouchControls::Create(world);
    ui::UISystem::Of(world).touchControlsRequested = true;
    game::RegisterGameLayers();
    game::BuildStoreWorld(world);
    player = world.Find(game::store_names::kPlayer);
    Frames(30);
  }
  // The player services are not held by the world, so they are emptied by hand before the next
  // test.
  void TearDown() override { game::PlayerServices::Clear(); }
  void Frames(int n) { engine::testing::StepFrames(world, n); }
  // A finger at a point of the screen (pixels from the bottom left).
  void Down(const Vector2& p) {
    toGame_ = !ui::UISystem::Of(world).PointerDown(0, p);
    // The interface counts height from the bottom and the input from the top: a finger at 700 is
    // passed on as 380.
    if (toGame_) world.System<Input>().PointerDown(0, p.x, 1080 - p.y);
  }
  void Move(const Vector2& p) {
    ui::UISystem::Of(world).PointerMove(0, p);
    // A finger the interface took stays away from the game, so pushing the joystick does not also
    // count as a drag on the view.
    if (toGame_) world.System<Input>().PointerMove(0, p.x, 1080 - p.y);
  }
  void Up(const Vector2& p) {
    ui::UISystem::Of(world).PointerUp(0, p);
    if (toGame_) world.System<Input>().PointerUp(0, p.x, 1080 - p.y);
  }
  World world;
  ui::TouchControls* kit = nullptr;
  Object* player = nullptr;

 private:
  bool toGame_ = false;
};

TEST_F(StoreTouchTest, TheKitShowsOnlyWhatTheHudDoesNotAlreadyHave) {
  ASSERT_TRUE(kit->shown());
  EXPECT_TRUE(kit->controls->Child("Run")->activeSelf());
  EXPECT_FALSE(kit->controls->Child("Crouch")->activeSelf()) << "the HUD has its own crouch button";
  EXPECT_FALSE(kit->controls->Child("Drop")->activeSelf()) << "the HUD has its own drop button";
}

TEST_F(StoreTouchTest, TheJoystickWalksAndADragOnTheRightTurnsTheView) {
  const Vector3 start = player->transform()->position();
  const Vector2 c = kit->joystick->GetComponent<ui::RectTransform>()->ScreenRect().center();
  Down(c);
  Move(c + Vector2(0, 200));  // pushed all the way forward
  Frames(30);
  Up(c + Vector2(0, 200));
  Frames(2);
  const Vector3 walked = player->transform()->position() - start;
  // Only the part of the walk along the player's facing counts; sideways drift adds nothing.
  EXPECT_GT(glm::dot(walked, player->transform()->forward()), 1.0f);

  const float yaw = player->transform()->eulerAngles().y;
  Down({1100, 700});
  // The drag covers 200 pixels in ten moves of 20, with a frame after each, so the view turns over
  // several frames.
  for (int i = 1; i <= 10; ++i) {
    Move({1100.0f + 20.0f * static_cast<float>(i), 700});
    Frames(1);
  }
  Up({1300, 700});
  Frames(2);
  EXPECT_GT(std::abs(player->transform()->eulerAngles().y - yaw), 3.0f);
}

TEST_F(StoreTouchTest, TappingTheBallOnTheScreenTakesItIntoTheHands) {
  // Close by, the ball low in the view, the aim on the floor beyond its reach.
  Object* ball = world.Find("Store/Shop/ToyBall");
  const Vector3 at = ball->transform()->position();
  player->transform()->SetPosition({at.x + 0.3f, player->transform()->position().y, at.z - 1.3f});
  auto* aim = player->GetComponent<game::PlayerInteractionHanlder>();
  // The look point shares the player's x and lies 1.5 ahead on the ground plane, while the ball is
  // 0.3 to the side and 1.3 ahead.
  aim->_camera->transform()->LookAt(at + Vector3(0.3f, -0.11f, 0.2f));
  Frames(2);
  // With nothing aimed at, a ball in the hands at the end can only come from the tap on it.
  EXPECT_EQ(aim->currentObj.get(), nullptr) << "the floor in view is out of the aim's reach";
  const Vector3 onScreen = aim->_camera->WorldToScreenPoint(at, {1920, 1080});
  // A point behind the camera would give no usable place to tap.
  ASSERT_GT(onScreen.z, 0);
  Down({onScreen.x, onScreen.y});
  Frames(1);
  Up({onScreen.x, onScreen.y});
  Frames(1);
  EXPECT_EQ(player->GetComponent<game::Inventory>()->_currentBox.get(), ball);
}

}  // namespace

// What the player carries sits low on the right of the view; the run button must not hide
// it (nor a margin around its middle the size of the smallest item on screen).
TEST_F(StoreTouchTest, TheRunButtonLeavesTheCarriedThingInSight) {
  auto* inventory = player->GetComponent<game::Inventory>();
  auto* camera = player->GetComponent<game::PlayerInteractionHanlder>()->_camera.get();
  ui::UISystem::Of(world).UpdateLayout();
  const ui::Rect run = kit->controls->Child("Run")->GetComponent<ui::RectTransform>()->ScreenRect();
  for (const char* name : {"ToyBall", "FoodBowl", "LitterBag"}) {
    SCOPED_TRACE(name);
    Object* item = world.Find(std::string("Store/Shop/") + name);
    ASSERT_TRUE(item);
    // Put straight into the hands, without aim or tap, as only the carried position matters here.
    inventory->AddItem(item->GetComponent<game::Item>()->itemID, item);
    // Time for the item to glide into the hands before its place is measured.
    Frames(50);
    const Vector3 at = camera->WorldToScreenPoint(item->transform()->position());
    ASSERT_GT(at.z, 0) << "in front of the eye";
    const float margin = 120;
    // A square of 240 pixels a side around the item's middle, whatever the item's real size.
    const ui::Rect around{{at.x - margin, at.y - margin}, {at.x + margin, at.y + margin}};
    // The two overlap only if their spans cross both across and up; edges that merely touch do not
    // count.
    const bool overlaps = run.min.x < around.max.x && around.min.x < run.max.x && run.min.y < around.max.y &&
                          around.min.y < run.max.y;
    EXPECT_FALSE(overlaps) << "item at " << at.x << ", " << at.y;
    // Empties the hands for the next item in the list.
    inventory->DropItem();
    Frames(5);
  }
}

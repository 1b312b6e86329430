// The store on a desktop and on a touch screen: which buttons show, and the controls hint.
#include <gtest/gtest.h>

#include "content/GameLayers.h"
#include "content/hud/StoreHud.h"
#include "content/store/StoreWorld.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UISystem.h"
#include "player/PlayerServices.h"
#include "store/ControlsHintBar.h"
#include "store/MarketManager.h"
#include "support/Stepping.h"

using namespace engine;

namespace game {
namespace {

class StoreDesktopTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ui::TouchControls::Create(world);
    ui::UISystem::Of(world).touchControlsRequested = GetParam();
    RegisterGameLayers();
    BuildStoreWorld(world);
    hub = AddStoreHub(world);
    engine::testing::StepFrames(world, 30);
  }
  void TearDown() override { PlayerServices::Clear(); }
  bool Shown(const char* path) {
    Object* o = world.Find(path);
    return o && o->activeInHierarchy();
  }
  void F1() {
    world.System<Input>().KeyDown("F1");
    engine::testing::StepFrames(world, 1);
    world.System<Input>().KeyUp("F1");
    engine::testing::StepFrames(world, 1);
  }
  World world;
  MarketManager* hub = nullptr;
};

TEST_P(StoreDesktopTest, KeysStandInForTouchButtonsAndTheHintShowsTheKeys) {
  const bool touch = GetParam();
  // E, C and G do on a desktop what these buttons do on a touch screen.
  for (const char* button : {"PlayerHud/TouchButtons/InteractButton", "PlayerHud/TouchButtons/CrouchButton"})
    EXPECT_EQ(Shown(button), touch) << button;
  EXPECT_TRUE(Shown("StoreHudCanvas/PauseButton"));
  // The hint: on a desktop for the first minutes, then gone; F1 brings it back and takes it
  // away. A touch screen never shows it.
  auto* hint = world.FindObjectOfType<ControlsHintBar>();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->hintBar->activeSelf(), !touch);
  engine::testing::StepSeconds(world, hint->showSeconds + 1, 0.2f);
  EXPECT_FALSE(hint->hintBar->activeSelf());
  F1();
  EXPECT_EQ(hint->hintBar->activeSelf(), !touch);
  F1();
  EXPECT_FALSE(hint->hintBar->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, StoreDesktopTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace game

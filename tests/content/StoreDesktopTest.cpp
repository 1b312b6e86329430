// The store on a desktop and on a touch screen: which buttons show, and the controls hint.
#include <gtest/gtest.h>

#include "app/GameSettingHandler.h"
#include "content/GameLayers.h"
#include "content/hud/StoreHud.h"
#include "content/store/StoreWorld.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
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

// A touch player has no keys to bind and no window to make full screen: the settings leave
// those out, and the tabs that are left sit centred with no gap.
TEST_P(StoreDesktopTest, TheSettingsOfferOnlyWhatTheInputCanUse) {
  const bool touch = GetParam();
  auto* settings = world.FindObjectOfType<GameSettingHandler>();
  ASSERT_NE(settings, nullptr);
  settings->OnClickOpenSetting();
  engine::testing::StepFrames(world, 2);
  const std::string window = "StoreHudCanvas/SettingPanel/Window/";
  // Whether a part is offered (the pages other than the chosen one are hidden as a whole).
  auto offered = [&](const std::string& path) {
    Object* o = world.Find(window + path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
  };
  for (const char* desktopOnly : {"Tabs/TabKeys", "PageGraphics/fullScreenLabel", "PageGraphics/fullScreenToggle"})
    EXPECT_EQ(offered(desktopOnly), !touch) << desktopOnly;
  for (const char* kept : {"Tabs/TabGeneral", "Tabs/TabControls", "Tabs/TabGraphics", "PageControls/SensitivitySlider",
                           "PageGraphics/vsyncToggle"})
    EXPECT_TRUE(offered(kept)) << kept;

  auto rect = [&](const std::string& path) { return world.Find(path)->GetComponent<ui::RectTransform>()->ScreenRect(); };
  const ui::Rect bar = rect(window + "Tabs");
  const ui::Rect first = rect(window + "Tabs/TabGeneral");
  const ui::Rect last = rect(window + (touch ? "Tabs/TabGraphics" : "Tabs/TabKeys"));
  EXPECT_NEAR(first.min.x - bar.min.x, bar.max.x - last.max.x, 1.0f) << "the tabs are centred";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, StoreDesktopTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace game

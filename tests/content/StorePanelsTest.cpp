// Panels that want the pointer, Escape and the pause menu, in the store with its player.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AnalyticsService.h"
#include "app/AudioManager.h"
#include "app/GameSettingHandler.h"
#include "content/GameLayers.h"
#include "content/LastingServices.h"
#include "content/hud/StoreHud.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "player/PlayerController.h"
#include "player/PlayerServices.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"
#include "store/UIManager.h"

using namespace engine;

namespace game {
namespace {

class StorePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppPaths::SetDataFolder(temp.path());
    SaveQueue::Shared().SetSynchronous(true);
    Log::SetEcho(false);
    *SharedGameData::Instance().duringGameData = DuringGameData{};
    RegisterGameLayers();
    InstallLastingServices(world);
    BuildStoreWorld(world);
    hub = AddStoreHub(world);
    player = world.FindObjectOfType<PlayerController>();
    Frames(30);  // the controller is free and the cursor held for looking
  }
  void TearDown() override {
    SaveQueue::Shared().Flush();
    AppPaths::SetDataFolder({});
    Log::SetEcho(true);
    PlayerServices::Clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
  void Escape() {
    world.System<Input>().KeyDown("Escape");
    Frames(1);
    world.System<Input>().KeyUp("Escape");
    Frames(1);
  }
  // A tap in the middle of a shown element, through the window's pointer path.
  void TapOn(Object* element) {
    ASSERT_NE(element, nullptr);
    const Vector2 centre = element->GetComponent<ui::RectTransform>()->ScreenRect().center();
    const float height = static_cast<float>(world.System<Screen>().pixelHeight());
    ui::PointerRouter::Of(world).Tap(1, {centre.x, height - centre.y});
    Frames(2);
  }
  bool CursorHeld() { return world.System<Screen>().cursorLocked(); }
  Vector3 Feet() { return player->transform()->position(); }
  bool Walks() {
    const Vector3 before = Feet();
    world.System<Input>().SetVirtualAxis("Vertical", 1);
    Frames(20);
    world.System<Input>().SetVirtualAxis("Vertical", 0);
    Frames(2);
    return glm::length(Feet() - before) > 0.2f;
  }
  bool MusicPlays() { return AudioManager::instance->bgAudioSource->isPlaying(); }
  int Events(const std::string& name) {
    const auto& events = AnalyticsService::Of(world).events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
  }

  engine::testing::TempFolder temp;
  World world;
  MarketManager* hub = nullptr;
  PlayerController* player = nullptr;
};

TEST_F(StorePanelsTest, CashMachinePanelFreesTheCursorAndHoldsThePlayerUntilItCloses) {
  ASSERT_TRUE(CursorHeld());
  UIManager::instance->ShowAtmPanel();
  Frames(1);
  EXPECT_FALSE(CursorHeld());
  EXPECT_FALSE(Walks()) << "no walking away from an open panel";
  UIManager::instance->CloseAtmPanel();
  Frames(1);
  EXPECT_TRUE(CursorHeld()) << "the cursor is taken back for looking";
  EXPECT_TRUE(Walks());
}

TEST_F(StorePanelsTest, EscapeClosesThePanelAsItsCancelButtonThenPausesAndResumes) {
  ASSERT_TRUE(MusicPlays());
  UIManager::instance->ShowAtmPanel();
  Frames(1);
  Escape();
  EXPECT_FALSE(UIManager::instance->atmPanel->activeSelf());
  EXPECT_TRUE(hub->playerInteractionHandler->canInteract) << "as the cancel button leaves it";
  EXPECT_EQ(world.time().timeScale, 1);

  Escape();
  EXPECT_TRUE(hub->pausePanel->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_FALSE(MusicPlays());
  EXPECT_FALSE(CursorHeld());

  Escape();
  EXPECT_FALSE(hub->pausePanel->activeSelf());
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_TRUE(MusicPlays());
  EXPECT_TRUE(CursorHeld());
}

// The black cover fades in game time, so a pause during the store's first moments holds it
// up: the pause menu must be drawn over it, or the paused player sees a black screen.
TEST_F(StorePanelsTest, PausedWhileTheStartCoverIsUpThePauseMenuShowsOverIt) {
  ASSERT_TRUE(hub->blackCoverPanel && hub->blackCoverPanel->object()->activeInHierarchy());
  Escape();
  ASSERT_TRUE(hub->pausePanel->activeSelf());
  Transform* cover = hub->blackCoverPanel->object()->transform();
  Transform* pause = hub->pausePanel->transform();
  while (pause && pause->parent() != cover->parent()) pause = pause->parent();
  ASSERT_NE(pause, nullptr) << "the pause menu and the cover share a canvas";
  EXPECT_GT(pause->GetSiblingIndex(), cover->GetSiblingIndex()) << "drawn after, so over, the cover";
}

TEST_F(StorePanelsTest, EscapeClosesOnlyTheTopPanelAndSparesOneWithoutAWayOut) {
  Object* confirmOnly = hub->cashierServicePurchasedPanel.get();
  PointerPanel::On(confirmOnly);  // no Escape action: it must be confirmed
  UIManager::instance->ShowAtmPanel();
  confirmOnly->SetActive(true);
  Frames(1);
  Escape();
  EXPECT_TRUE(confirmOnly->activeSelf());
  EXPECT_TRUE(UIManager::instance->atmPanel->activeSelf()) << "the panel below waits its turn";
  EXPECT_EQ(world.time().timeScale, 1) << "Escape on a panel never pauses";
  confirmOnly->SetActive(false);
  Frames(1);
  EXPECT_FALSE(CursorHeld()) << "one panel is still open";
  Escape();
  EXPECT_FALSE(UIManager::instance->atmPanel->activeSelf());
  EXPECT_TRUE(CursorHeld());
}

TEST_F(StorePanelsTest, HomeMarksTheHandOverAndReportsLeavingOnce) {
  hub->OnClickPause();
  hub->OnClickHome();
  hub->OnClickHome();
  EXPECT_TRUE(SharedGameData::Instance().duringGameData->isFromGamePlay);
  EXPECT_EQ(Events("gameplay_to_mainmenu"), 1);
}

TEST_F(StorePanelsTest, RestartHidesThePausePanel) {
  hub->OnClickPause();
  hub->OnClickRestart();
  EXPECT_FALSE(hub->pausePanel->activeSelf());
  EXPECT_FALSE(PointerPanel::AnyOpen());
}

TEST_F(StorePanelsTest, SettingsOpenOverThePauseMenuTurnThePlayerAndEscapeGoesBackToIt) {
  Escape();
  ASSERT_TRUE(hub->pausePanel->activeSelf());
  TapOn(hub->pausePanel->Child("Window/SettingsButton"));
  auto* settings = world.FindObjectOfType<GameSettingHandler>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->settingPanel->activeSelf());
  EXPECT_EQ(PointerPanel::OpenPanels().back(), settings->settingPanel->GetComponent<PointerPanel>());

  settings->sensitivitySlider->SetValue(72);
  EXPECT_FLOAT_EQ(player->mouseSensetivity, 72);
  Escape();
  EXPECT_FALSE(settings->settingPanel->activeSelf());
  EXPECT_TRUE(hub->pausePanel->activeSelf()) << "closing the settings returns to the pause menu";
  EXPECT_EQ(world.time().timeScale, 0);

  TapOn(hub->pausePanel->Child("Window/SettingsButton"));
  TapOn(settings->settingPanel->Child("Window/CloseButton"));
  EXPECT_FALSE(settings->settingPanel->activeSelf());
  Escape();
  EXPECT_FALSE(hub->pausePanel->activeSelf());
  EXPECT_TRUE(Walks());
}

}  // namespace
}  // namespace game

// The business day as the player meets it on the store's screen: the header, the shop
// sign in the shop, the day-end button, the summary and the mode panel, used by taps at
// their places on the screen.
#include <gtest/gtest.h>

#include "content/GameLayers.h"
#include "content/hud/StoreHud.h"
#include "content/store/StockTemplates.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "player/PlayerInteractionHanlder.h"
#include "player/PlayerServices.h"
#include "store/GameClockHandler.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"
#include "store/ShopSignInteractable.h"
#include "support/ScratchProfile.h"
#include "support/Stepping.h"

namespace game::testing {
namespace {

// Plays a store day and the mode panel through the HUD, once for each screen size given as the
// test parameter. SetUp resets the shared store data, builds the world, its stock and the hub,
// then steps three seconds so that a test starts from a running store. The tests look elements up
// by canvas path, press their centres through the UI system and read the outcome from the hub, the
// shop sign, the clock and the static PointerPanel state. Steps within a test build on each other,
// so their order matters: the ended day leads to the summary, and its button to the next day.
class StoreDayHudTest : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  void SetUp() override {
    // The tests compare literal English texts such as "Day 0", and the language is shared beyond
    // this world.
    engine::Localization::Shared().SetLanguage("en");
    *SharedGameData::Instance().storeGlobalData = StoreGlobalDataSO{};
    // The assignment above replaces the whole shared record with defaults, the file name included,
    // so the name is set again here.
    SharedGameData::Instance().storeGlobalData->fileName = "StoreGlobalData";
    const engine::Vector2 size = GetParam();
    world.System<engine::Screen>().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    RegisterGameLayers();
    BuildStoreWorld(world);
    AddStoreStock(world);
    hub = AddStoreHub(world);
    Run(3);
  }
  // Static state outlives the fixture's world. TearDown runs before the members are destroyed, so
  // it is cleared while the world still exists.
  void TearDown() override { PlayerServices::Clear(); }
  void Run(float seconds) { engine::testing::StepSeconds(world, seconds, 0.02f); }
  engine::Object* Find(const char* path) {
    engine::Object* o = world.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // A finger down and up on the middle of the element, as the window passes a tap on.
  bool TapOn(engine::Object* o) {
    const engine::ui::Rect r = o->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::Vector2 c = r.center();
    auto& ui = engine::ui::UISystem::Of(world);
    // Both calls use pointer 0, so the release pairs with this press. The result says whether the
    // UI took the press; the step afterwards lets its effects run.
    const bool taken = ui.PointerDown(0, c);
    ui.PointerUp(0, c);
    world.Step(0.02f);
    return taken;
  }
  bool OnScreen(engine::Object* o) {
    const engine::ui::Rect r = o->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::Vector2 s = world.System<engine::Screen>().size();
    // The whole rectangle must fit, edges included: at 1280 x 720 a right edge at 1280 passes and
    // one at 1281 fails.
    return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= s.x && r.max.y <= s.y;
  }

  // Declared before the world, so it is constructed first and destroyed after it.
  engine::testing::ScratchProfile profile;
  engine::World world;
  MarketManager* hub = nullptr;
};

TEST_P(StoreDayHudTest, TheSignTheDayEndTheSummaryAndTheNextDayFromTheScreen) {
  ShopSignInteractable* sign = hub->shopSignInteractable.get();
  ASSERT_NE(sign, nullptr) << "the hub finds the sign of the shop";
  EXPECT_EQ(sign->object(), world.Find(store_names::kShopSign));
  EXPECT_TRUE(sign->shopClosedSign->activeSelf());
  EXPECT_FALSE(sign->shopOpenSign->activeSelf());
  GameClockHandler* clock = hub->gameClockHandler.get();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(hub->currentDayHeader->text, "Day 0");
  EXPECT_TRUE(OnScreen(Find("StoreHudCanvas/DayHeader")));

  ASSERT_NE(hub->petStore.get(), nullptr);
  EXPECT_FALSE(hub->petStore->isStoreOpen);
  sign->InteractionLogic();
  Run(0.5f);
  EXPECT_TRUE(sign->shopOpenSign->activeSelf());
  EXPECT_FALSE(sign->shopClosedSign->activeSelf());
  EXPECT_TRUE(hub->petStore->isStoreOpen) << "the sign opens the store the customers come to";
  // This is the clock's own scale, not the world's: the world still advances in steps of 0.02. The
  // limit in RunUntil keeps a day that never ends from hanging the test.
  clock->timeScale = 40;
  ASSERT_TRUE(engine::testing::RunUntil(world, 100000, [clock] { return clock->IsDayEnded; }, 0.02f));
  Run(0.5f);
  EXPECT_TRUE(sign->shopClosedSign->activeSelf()) << "the day's end turns the sign to closed";
  EXPECT_FALSE(hub->petStore->isStoreOpen);

  engine::Object* dayEnd = Find("StoreHudCanvas/DayEndButton");
  ASSERT_TRUE(dayEnd->activeSelf());
  EXPECT_TRUE(OnScreen(dayEnd));
  EXPECT_TRUE(TapOn(dayEnd));
  ASSERT_TRUE(hub->dayEndPanel->activeSelf());
  // The header read "Day 0" before opening; the summary says "Day 1", and the header shows that
  // number once the next day starts.
  EXPECT_EQ(hub->currentDayText->text, "Day 1");
  EXPECT_TRUE(PointerPanel::AnyOpen()) << "the summary holds the player";
  EXPECT_FALSE(world.System<engine::Screen>().cursorLocked()) << "and frees the cursor for its button";
  // EscapeTop runs first, then the panel is looked at. This fails only if the call returns true
  // and the panel is gone; the next line checks the panel by itself.
  EXPECT_FALSE(PointerPanel::EscapeTop() && !hub->dayEndPanel->activeSelf()) << "Escape does not close it";
  EXPECT_TRUE(hub->dayEndPanel->activeSelf());

  engine::Object* next = Find("StoreHudCanvas/DayEndPanel/Window/StartNewDayButton");
  EXPECT_TRUE(OnScreen(next));
  EXPECT_TRUE(TapOn(next));
  EXPECT_FALSE(hub->dayEndPanel->activeSelf());
  EXPECT_TRUE(clock->IsDayStarted);
  EXPECT_EQ(hub->currentDayHeader->text, "Day 1");
  EXPECT_FALSE(PointerPanel::AnyOpen());
}

TEST_P(StoreDayHudTest, TheModePanelOpensFromTheHeaderAndCloses) {
  EXPECT_TRUE(TapOn(Find("StoreHudCanvas/DayHeader/ModeButton")));
  ASSERT_TRUE(hub->changeModePanel->activeSelf());
  // Called directly, with no key press or step, so the panel must be hidden by the time the call
  // returns.
  EXPECT_TRUE(PointerPanel::EscapeTop());
  EXPECT_FALSE(hub->changeModePanel->activeSelf()) << "Escape does what its back button does";
  EXPECT_TRUE(TapOn(Find("StoreHudCanvas/DayHeader/ModeButton")));
  engine::Object* back = Find("StoreHudCanvas/ChangeModePanel/Window/CloseButton");
  EXPECT_TRUE(OnScreen(back));
  EXPECT_TRUE(TapOn(back));
  EXPECT_FALSE(hub->changeModePanel->activeSelf());
}

// A desktop window and a wide phone.
INSTANTIATE_TEST_SUITE_P(Screens, StoreDayHudTest,
                         ::testing::Values(engine::Vector2{1280, 720}, engine::Vector2{2400, 1080}));

}  // namespace
}  // namespace game::testing

// The store's screens as drawn: over the ordering screen, the counter, the day's summary and
// the cash machine panel, nothing else on the screen (the HUD, the alert banner, the
// objective card, the hint bar, the large advert banner, the touch controls) lies over
// their buttons and texts, on a 16:9, a wide and a 4:3 screen, with a mouse and by touch.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/AdvertCard.h"
#include "checkout/CashOutManager.h"
#include "content/GameLayers.h"
#include "content/LastingServices.h"
#include "content/hud/StoreHud.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UISystem.h"
#include "player/PlayerServices.h"
#include "store/MarketManager.h"
#include "store/StoreAlerts.h"
#include "store/TrollyInteractable.h"
#include "store/UIManager.h"
#include "support/ScratchProfile.h"
#include "support/Stepping.h"

namespace game::testing {
namespace {

using engine::Object;
using engine::ui::Rect;

class StoreScreenLayoutTest : public ::testing::TestWithParam<std::tuple<engine::Vector2, bool>> {
 protected:
  void SetUp() override {
    engine::Localization::Shared().SetLanguage("en");
    SharedGameData& data = SharedGameData::Instance();
    ASSERT_TRUE(data.LoadFromAssets(engine::AppPaths::AssetsFolder()));
    const auto [size, touch] = GetParam();
    world.System<engine::Screen>().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    engine::ui::TouchControls::Create(world);
    engine::ui::UISystem::Of(world).touchControlsRequested = touch;
    RegisterGameLayers();
    InstallLastingServices(world);
    BuildStoreWorld(world);
    hub = AddStoreHub(world);
    Run(4);  // the black cover has faded and the banners have loaded
    hub->ShowObjectiveTerms("Objective.AlertText", "StoreMsg.OpenTheStore", false);
  }
  void TearDown() override { PlayerServices::Clear(); }
  void Run(float seconds) { engine::testing::StepSeconds(world, seconds, 0.02f); }
  // An alert as the player sees it: grown to its full size.
  void Alert() {
    hub->ShowAlertMessage(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
    Run(0.6f);
  }

  static bool Within(const Object* o, const Object* root) {
    for (const engine::Transform* t = o->transform(); t; t = t->parent())
      if (t->object() == root) return true;
    return false;
  }
  static std::string PathOf(const Object* o) {
    std::string path = o->name();
    for (const engine::Transform* t = o->transform()->parent(); t; t = t->parent()) path = t->object()->name() + "/" + path;
    return path;
  }
  static bool Seen(const engine::ui::UIDrawItem& item) {
    const engine::ui::Graphic* g = item.graphic.get();
    if (!g || !g->isActiveAndEnabled() || item.alpha <= 0.01f || g->color.a <= 0.01f) return false;
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(g); text && text->text.empty()) return false;
    return true;
  }
  static Rect VisibleRect(const engine::ui::UIDrawItem& item) {
    const Rect r = item.graphic->rectTransform()->ScreenRect();
    return item.clipped ? r.Intersect(item.clip) : r;
  }

  // What is drawn over `target` from outside the screen `root` it belongs to: the graphics
  // shown later in the draw order whose rectangles overlap the part of it that is in sight.
  // (A screen's own layers, such as a locked card's band, are its own business.)
  std::vector<std::string> DrawnOver(const Object* target, const Object* root) {
    auto& ui = engine::ui::UISystem::Of(world);
    ui.UpdateLayout();
    const auto& list = ui.drawList();
    size_t at = 0;
    while (at < list.size() && !(list[at].graphic && list[at].graphic->object() == target)) ++at;
    if (at == list.size() || !Seen(list[at])) return {};
    const Rect own = VisibleRect(list[at]);
    std::vector<std::string> over;
    for (size_t i = at + 1; i < list.size(); ++i) {
      if (!Seen(list[i]) || Within(list[i].graphic->object(), root)) continue;
      const Rect shared = own.Intersect(VisibleRect(list[i]));
      if (shared.width() > 1 && shared.height() > 1) over.push_back(PathOf(list[i].graphic->object()));
    }
    return over;
  }
  // The screen `root` itself and every button and text shown in it, and what lies over
  // each; `mustCheck` names some that have to be among them.
  void ExpectNothingOver(const Object* root, const std::vector<std::string>& mustCheck) {
    std::vector<std::string> checked;
    for (const auto& item : engine::ui::UISystem::Of(world).drawList()) {
      const Object* o = item.graphic ? item.graphic->object() : nullptr;
      if (!o || !Within(o, root) || !Seen(item) || VisibleRect(item).empty()) continue;
      if (o != root && !o->GetComponent<engine::ui::Button>() && !dynamic_cast<const engine::ui::Text*>(item.graphic.get()))
        continue;
      checked.push_back(o->name());
      for (const std::string& cover : DrawnOver(o, root)) ADD_FAILURE() << PathOf(o) << " lies under " << cover;
    }
    for (const std::string& name : mustCheck)
      EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end()) << name << " is not in sight";
  }
  bool Drawn(const Object* o) {
    for (const auto& item : engine::ui::UISystem::Of(world).drawList())
      if (item.graphic && item.graphic->object() == o) return Seen(item) && !VisibleRect(item).empty();
    return false;
  }

  engine::testing::ScratchProfile profile;
  engine::World world;
  MarketManager* hub = nullptr;
};

TEST_P(StoreScreenLayoutTest, NothingLiesOverTheOrderingScreen) {
  world.Find(store_names::kComputer)->GetComponent<TrollyInteractable>()->InteractionLogic();
  Run(0.1f);
  UIManager* ui = UIManager::instance;
  ASSERT_TRUE(ui->IsStoreUIOpen());
  Alert();
  ExpectNothingOver(ui->storeParent->Child("Window"), {"Window", "CloseButton", "DiscardBoxesButton", "BuyButton", "Tab0", "Tab3"});
  EXPECT_TRUE(Drawn(hub->alertMessage.get())) << "the refusal is still in sight";
  EXPECT_TRUE(Drawn(world.Find("StoreHudCanvas/PauseButton")));
  EXPECT_TRUE(Drawn(world.Find("StoreHudCanvas/Wallet")));

  hub->OnClickCloseStore();
  Run(0.1f);
  EXPECT_TRUE(Drawn(hub->objectiveRect->object())) << "the objective card is back once the screen closes";
}

TEST_P(StoreScreenLayoutTest, TheCounterViewIsClearOfTheObjectiveCardAndTheAlert) {
  auto* counter = world.FindObjectOfType<CashOutManager>();
  ASSERT_TRUE(Drawn(hub->objectiveRect->object()));
  counter->StartUsingCashOut();
  ASSERT_TRUE(engine::testing::RunUntil(world, 300, [&] { return counter->isOnCashOut; }, 0.02f));
  Alert();
  EXPECT_FALSE(Drawn(hub->objectiveRect->object())) << "the card would hide the counter top";
  ExpectNothingOver(counter->counterView.get(), {"TotalBillText"});
  EXPECT_TRUE(Drawn(hub->alertMessage.get()));
}

TEST_P(StoreScreenLayoutTest, TheLargeBannerShowsBesideTheSummaryAndTheCashMachinePanel) {
  auto* card = world.FindObjectOfType<AdvertCard>();
  ASSERT_NE(card, nullptr);
  hub->OnClickDayEnd();
  Run(0.1f);
  ASSERT_TRUE(hub->dayEndPanel->activeSelf());
  EXPECT_TRUE(Drawn(card->bigBanner.get())) << "the summary shows the large banner";
  ExpectNothingOver(hub->dayEndPanel->Child("Window"), {"Title", "DayText", "StartNewDayButton"});
  hub->OnClickStartNewDay();
  Run(0.1f);
  EXPECT_FALSE(card->bigBanner->activeSelf());

  UIManager::instance->ShowAtmPanel();
  Run(0.1f);
  EXPECT_TRUE(Drawn(card->bigBanner.get()));
  ExpectNothingOver(UIManager::instance->atmPanel->Child("Window"), {"ActionButton", "CloseButton", "Message"});
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreScreenLayoutTest,
                         ::testing::Combine(::testing::Values(engine::Vector2{1280, 720}, engine::Vector2{2400, 1080},
                                                              engine::Vector2{1024, 768}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           const engine::Vector2 size = std::get<0>(info.param);
                           return std::to_string(static_cast<int>(size.x)) + "x" +
                                  std::to_string(static_cast<int>(size.y)) +
                                  (std::get<1>(info.param) ? "Touch" : "Desktop");
                         });

}  // namespace
}  // namespace game::testing

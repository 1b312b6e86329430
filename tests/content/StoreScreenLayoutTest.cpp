// The store's screens as drawn: over the ordering screen, the counter, the day's summary and
// the cash machine panel, nothing else on the screen (the HUD, the alert banner, the
// objective card, the hint bar, the large advert banner, the touch controls) lies over
// their buttons and texts, and the HUD's top band and the ordering screen's tabs and cart
// keep apart; on a 16:9, a wide and a 4:3 screen, with a mouse and by touch, at the normal
// interface size and the largest.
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

class StoreScreenLayoutTest : public ::testing::TestWithParam<std::tuple<engine::Vector2, bool, float>> {
 protected:
  void SetUp() override {
    engine::Localization::Shared().SetLanguage("en");
    SharedGameData& data = SharedGameData::Instance();
    ASSERT_TRUE(data.LoadFromAssets(engine::AppPaths::AssetsFolder()));
    const auto [size, touch, interfaceSize] = GetParam();
    world.System<engine::Screen>().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    engine::ui::TouchControls::Create(world);
    engine::ui::UISystem::Of(world).touchControlsRequested = touch;
    engine::ui::UISystem::Of(world).SetInterfaceScale(interfaceSize);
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
  // Whether two shown elements share more than a sliver of the screen.
  static bool Overlap(const Object* a, const Object* b) {
    const Rect shared = a->GetComponent<engine::ui::RectTransform>()->ScreenRect().Intersect(
        b->GetComponent<engine::ui::RectTransform>()->ScreenRect());
    return shared.width() > 1 && shared.height() > 1;
  }
  void ExpectApart(const std::vector<const Object*>& parts) {
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i], parts[j])) << PathOf(parts[i]) << " meets " << PathOf(parts[j]);
  }
  void ExpectApart(const std::vector<const Object*>& left, const std::vector<const Object*>& right) {
    for (const Object* a : left)
      for (const Object* b : right) EXPECT_FALSE(Overlap(a, b)) << PathOf(a) << " meets " << PathOf(b);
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
  ExpectApart({world.Find("StoreHudCanvas/Wallet"), world.Find("StoreHudCanvas/DayHeader"),
               world.Find("StoreHudCanvas/PauseButton")});
  // The tabs and each page's sub-tabs stay left of the cart.
  Object* window = ui->storeParent->Child("Window");
  std::vector<const Object*> row = {window->Child("Cart")};
  for (int i = 0; i < 4; ++i) row.push_back(window->Child("Tabs/Tab" + std::to_string(i)));
  ExpectApart(row);
  for (const auto& [index, page] : {std::pair{0, "ProductsPage"}, {1, "AnimalsPage"}, {3, "LicensesPage"}}) {
    ui->SelectStoreScreen(index);
    engine::ui::UISystem::Of(world).UpdateLayout();
    for (engine::Transform* tab : window->Child(std::string(page) + "/SubTabs")->transform()->children())
      EXPECT_FALSE(Overlap(tab->object(), window->Child("Cart"))) << page << " " << tab->object()->name();
  }

  hub->OnClickCloseStore();
  Run(0.1f);
  EXPECT_TRUE(Drawn(hub->objectiveRect->object())) << "the objective card is back once the screen closes";
}

// In open play the left column (the wallet, the delivery countdown with its skip buttons,
// the objective card) and the pause button keep clear of what shows in the middle: the day
// header, alerts, the day-end button, the placement hint and the arrival banner.
TEST_P(StoreScreenLayoutTest, InOpenPlayTheLeftColumnAndTheMiddleKeepApart) {
  auto find = [&](const char* name) {
    Object* o = world.Find(std::string("StoreHudCanvas/") + name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  };
  for (const char* shown : {"DeliveryTimePanel", "DayEndButton", "PlacementHint", "DeliveryAlert"}) find(shown)->SetActive(true);
  Alert();
  ASSERT_TRUE(Drawn(hub->objectiveRect->object()));
  ExpectApart({find("Wallet"), find("DeliveryTimePanel"), hub->objectiveRect->object(), find("PauseButton")},
              {find("DayHeader"), find("AlertMessage"), find("DayEndButton"), find("PlacementHint"), find("DeliveryAlert")});
  ExpectApart({find("Wallet"), find("DeliveryTimePanel"), hub->objectiveRect->object()}, {find("PauseButton")});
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
                                            ::testing::Bool(), ::testing::Values(1.0f, 1.5f)),
                         [](const auto& info) {
                           const engine::Vector2 size = std::get<0>(info.param);
                           return std::to_string(static_cast<int>(size.x)) + "x" +
                                  std::to_string(static_cast<int>(size.y)) +
                                  (std::get<1>(info.param) ? "Touch" : "Desktop") +
                                  (std::get<2>(info.param) > 1 ? "Large" : "");
                         });

}  // namespace
}  // namespace game::testing

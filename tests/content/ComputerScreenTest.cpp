// The ordering computer as a player finds it in the store: used, it opens the screen; the
// tabs switch pages; the cards of the catalogue are there, locked while their licence is
// not owned; taps on a card and the cart's buttons fill and empty the cart.
#include <gtest/gtest.h>

#include "content/GameLayers.h"
#include "content/hud/StoreHud.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "player/PlayerServices.h"
#include "progression/LicenseHandler.h"
#include "store/MarketManager.h"
#include "store/ProductUIHandler.h"
#include "store/TrollyInteractable.h"
#include "store/UIManager.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

// The parameter is the screen size in pixels, and each test runs once per size. Tap positions are
// worked out from the layout, so the same test body serves both shapes of screen.
class ComputerScreenTest : public ::testing::TestWithParam<Vector2> {
 protected:
  void SetUp() override {
    // Set before anything is loaded, so the test reads and writes its data in the temporary folder
    // and not in a player's own.
    AppPaths::SetDataFolder(temp.path() / "data");
    SaveQueue::Shared().SetSynchronous(true);
    Log::SetEcho(false);
    game::SharedGameData& data = game::SharedGameData::Instance();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests need not check
    // the data or the UI pointer again.
    ASSERT_TRUE(data.LoadFromAssets(AppPaths::AssetsFolder()));
    const Vector2 size = GetParam();
    // The size has to be known before the world and its screens are built and laid out.
    world.System<Screen>().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    game::RegisterGameLayers();
    game::BuildStoreWorld(world);
    hub = game::AddStoreHub(world);
    // The UI manager's instance is read after these frames, which give the new objects time to
    // start.
    Frames(10);
    ui = game::UIManager::instance;
    ASSERT_NE(ui, nullptr);
  }
  // These settings are shared by the whole process and outlive the world, so they are put back for
  // the tests that run next.
  void TearDown() override {
    game::PlayerServices::Clear();
    AppPaths::SetDataFolder({});
    Log::SetEcho(true);
  }
  void Frames(int n) { engine::testing::StepFrames(world, n); }
  // Taps the middle of an element as a finger would.
  bool Tap(Object* o) {
    // The element's rectangle on screen comes from the layout, so the layout is brought up to date
    // before its centre is taken.
    ui::UISystem::Of(world).UpdateLayout();
    const bool taken = ui::UISystem::Of(world).Tap(o->GetComponent<ui::RectTransform>()->ScreenRect().center());
    // One frame lets the effects of the tap settle before the test looks at them.
    Frames(1);
    return taken;
  }
  // Paths start at the store screen's parent object, so they do not depend on where it hangs in
  // the world.
  Object* Find(const std::string& path) const { return ui->storeParent->Child(path); }
  // Goes through the computer standing in the store rather than calling the UI manager, so the
  // link between the two is tested as well.
  void Open() {
    world.Find(game::store_names::kComputer)->GetComponent<game::TrollyInteractable>()->InteractionLogic();
    Frames(2);
  }

  // Members are destroyed in reverse order: the world goes first, while the folder still exists.
  // hub and ui point into that world and own nothing.
  engine::testing::TempFolder temp;
  World world;
  game::MarketManager* hub = nullptr;
  game::UIManager* ui = nullptr;
};

TEST_P(ComputerScreenTest, TheComputerOpensTheScreenAndTheTabsSwitchPages) {
  EXPECT_FALSE(ui->IsStoreUIOpen());
  Open();
  ASSERT_TRUE(ui->IsStoreUIOpen());
  EXPECT_TRUE(ui->storeScreensList[0]->activeSelf());
  // Tab numbers, pages and both sprite lists share one index. Choosing tab 2 must therefore also
  // hide page 0 and give its button back the unselected sprite.
  ASSERT_TRUE(Tap(Find("Window/Tabs/Tab2")));
  EXPECT_EQ(ui->selectedStoreScreen(), 2);
  EXPECT_TRUE(ui->storeScreensList[2]->activeSelf());
  EXPECT_FALSE(ui->storeScreensList[0]->activeSelf());
  EXPECT_EQ(ui->storeButtonList[2]->sprite, ui->selectedList[2]);
  EXPECT_EQ(ui->storeButtonList[0]->sprite, ui->unSelectedList[0]);
  ASSERT_TRUE(Tap(Find("Window/CloseButton")));
  EXPECT_FALSE(ui->IsStoreUIOpen());
}

TEST_P(ComputerScreenTest, EveryProductHasACardLockedUntilItsLicenceIsOwned) {
  auto* licenses = world.FindObjectOfType<game::LicenseHandler>();
  ASSERT_NE(licenses, nullptr);
  const auto& catalogue = game::SharedGameData::Instance().catalogue;
  // Equal counts mean that no product lacks a card and none is left over.
  EXPECT_EQ(licenses->productsUIHandler.size(), catalogue.productDataList.size());
  for (const auto& card : licenses->productsUIHandler) {
    ASSERT_TRUE(card);
    // The expected state is asked of the licence handler and not fixed here, so the test holds
    // whichever licences are owned at the start.
    const bool owned = licenses->IsLicenseOwned(card->productDataSO->licenseType);
    EXPECT_EQ(card->IsLocked(), !owned) << card->productDataSO->productName;
    EXPECT_EQ(card->addToCartBtn->interactable, owned);
    EXPECT_EQ(card->headerText->text, card->productDataSO->productName);
  }
}

TEST_P(ComputerScreenTest, TapsOnACardAndTheCartFillAndEmptyIt) {
  Open();
  Object* card = Find("Window/ProductsPage/Page0/Grid/Viewport/Content/Product_DP_2");
  ASSERT_NE(card, nullptr);
  // The count on a card starts at one box, so a single tap on plus makes two, and that is what the
  // add button puts in the cart.
  ASSERT_TRUE(Tap(card->Child("PlusButton")));
  ASSERT_TRUE(Tap(card->Child("AddButton")));
  ASSERT_EQ(hub->cartList.size(), 1u);
  EXPECT_EQ(hub->cartList[0]->dBoxSO->boxCount, 2);
  const auto* product = card->GetComponent<game::ProductUIHandler>()->productDataSO.get();
  // The cost price is per item, so it is multiplied by the items in a box and by the two boxes. At
  // a price of 1.50 with 12 in a box the bill would be 36.
  const float expected = product->costPrice * static_cast<float>(product->totalProductsInBox * 2);
  EXPECT_FLOAT_EQ(hub->totalBillAmount, expected);
  // The cart's row has just been made; these frames let it take its place before its button is
  // tapped.
  Frames(5);
  ASSERT_TRUE(Tap(hub->cartList[0]->clearButton->object()));
  EXPECT_TRUE(hub->cartList.empty());
}

TEST_P(ComputerScreenTest, TheGridScrollsWithTheWheel) {
  Open();
  Object* grid = Find("Window/ProductsPage/Page0/Grid");
  auto* scroll = grid->GetComponent<ui::ScrollRect>();
  ui::UISystem::Of(world).UpdateLayout();
  // Read after the layout update, because the scroll position depends on the sizes of the content
  // and of its window.
  const float before = scroll->verticalNormalizedPosition();
  ui::UISystem::Of(world).Scroll(grid->GetComponent<ui::RectTransform>()->ScreenRect().center(), {0, -3});
  Frames(2);
  EXPECT_LT(scroll->verticalNormalizedPosition(), before) << "the list moved down";
}

INSTANTIATE_TEST_SUITE_P(Screens, ComputerScreenTest, ::testing::Values(Vector2{1280, 720}, Vector2{2400, 1080}));

}  // namespace

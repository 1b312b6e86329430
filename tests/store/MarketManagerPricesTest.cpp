/*
 * Drives the hub's price panel from opening to confirming, on a catalogue cut down to a single
 * product. Opening fills the slider and the texts, moving the slider works out the energy price,
 * and PricePlatePanelOk either refuses or pays, rounds, stores and saves. The catalogue is shared
 * by the whole process, so the fixture swaps its list before each test and puts it back
 * afterwards. The saved product is checked through its JSON file in the fixture's temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/SharedGameData.h"
#include "engine/platform/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/PointerPanel.h"
#include "store/StoreAlerts.h"
#include "store/StoreHubFixture.h"

namespace game::testing {
namespace {

// The hub's price panel on a small catalogue of two products.
class PricesTest : public StoreHubFixture {
 protected:
  void SetUp() override {
    StoreHubFixture::SetUp();
    // The copied list holds shared pointers, so the real products stay alive while the catalogue
    // contains only the test product.
    saved = catalogue().productDataList;
    treats = std::make_shared<ProductDataSO>();
    treats->productName = "Test Treats";
    treats->productType = Product_Type::DP_3;
    treats->costPrice = 4;
    // Prices above this one cost energy. For this product the cost is half the excess as a whole
    // number: 15 gives 2.5 and so 2, and 20 gives 5.
    treats->marketPrice = 10;
    treats->minPrice = 1;
    treats->maxPrice = 20;
    treats->userSetPrice = 4;
    catalogue().productDataList = {treats};
  }
  void TearDown() override {
    // Without this, later tests in the same process would find only the test product in the
    // catalogue.
    catalogue().productDataList = saved;
    StoreHubFixture::TearDown();
  }
  static GameCatalogue& catalogue() { return SharedGameData::Instance().catalogue; }
  std::filesystem::path ProductFile(const std::string& name) const {
    // The file is named after the product, so a product with an empty name would end up as
    // ".json".
    return temp.path() / "data" / "MobileStore" / (name + ".json");
  }
  std::string ReadProductFile(const std::string& name) const {
    // A missing file gives an empty string, so a failed save shows up as a search that finds
    // nothing.
    std::ifstream in(ProductFile(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A hub with `energy` and a player whose interaction the panel blocks.
  void Make(int energy) {
    // The hub gets no cash at all, so these tests also show that changing a price needs only
    // energy.
    MakeHub(0, energy);
    hub->playerInteractionHandler = world.CreateObject("Player")->AddComponent<PlayerInteractionHanlder>();
  }
  engine::ui::Slider& slider() { return *hub->priceSlider; }
  bool PanelOpen() const { return hub->pricePanel->activeSelf(); }

  std::vector<std::shared_ptr<ProductDataSO>> saved;
  std::shared_ptr<ProductDataSO> treats;
};

TEST_F(PricesTest, OpeningShowsTheProductItsPricesAndHoldsThePlayer) {
  Make(10);
  // The slider starts from the price passed in, 7.5, and not from the 4 held in the product. The
  // profit is 7.5 - 4 = 3.50, and no energy is due below the market price of 10.
  hub->OpenPricePanelForProduct(Product_Type::DP_3, 7.5f, nullptr);
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(hub->productName->text, "Test Treats");
  EXPECT_EQ(slider().minValue(), 1);
  EXPECT_EQ(slider().maxValue(), 20);
  EXPECT_FLOAT_EQ(slider().value(), 7.5f);
  EXPECT_EQ(hub->marketPriceText->text, "Market price : $10.00");
  EXPECT_EQ(hub->costPriceText->text, "Cost : $4.00");
  EXPECT_EQ(hub->currentPriceText->text, "Your price : $7.50");
  EXPECT_EQ(hub->profitText->text, "Profit : <color=\"green\">$3.50</color>");
  EXPECT_EQ(hub->reqBoostForPriceText->text, "0");
  EXPECT_FALSE(hub->priceRectangle->activeSelf());
  EXPECT_FALSE(hub->playerInteractionHandler->canInteract);
  EXPECT_TRUE(PointerPanel::AnyOpen()) << "the panel frees the cursor and holds the player";
  PointerPanel::EscapeTop();
  EXPECT_TRUE(PanelOpen()) << "Escape does not close it: confirming is its only way out";

  slider().SetValue(15);  // as a drag of the slider does
  EXPECT_EQ(hub->reqPriceBoost, 2);
  EXPECT_EQ(hub->reqBoostForPriceText->text, "2");
  EXPECT_EQ(hub->currentPriceText->text, "Your price : $15.00");
  // The step is added to the slider's value and held to its range: 15 + 10 stops at 20, and 20 -
  // 30 stops at 1, where the profit is 1 - 4 = -3.
  hub->UpdateSliderValue(10);
  EXPECT_FLOAT_EQ(slider().value(), 20) << "the step buttons stop at the maximum";
  EXPECT_EQ(hub->reqPriceBoost, 5);
  hub->UpdateSliderValue(-30);
  EXPECT_FLOAT_EQ(slider().value(), 1);
  EXPECT_EQ(hub->profitText->text, "Profit : <color=\"red\">-$3.00</color>");
}

TEST_F(PricesTest, NotEnoughEnergyKeepsThePanelOpenWithTheWarningAndChangesNothing) {
  Make(3);
  hub->OpenPricePanelForProduct(Product_Type::DP_3, 4, nullptr);
  // The maximum price costs 5 energy and the hub has only 3, so confirming must refuse.
  slider().SetValue(20);
  hub->PricePlatePanelOk();
  EXPECT_TRUE(PanelOpen());
  EXPECT_TRUE(hub->priceRectangle->activeSelf());
  EXPECT_TRUE(hub->cartLowEnergyPanel->activeSelf());
  EXPECT_EQ(hub->alertMessageText->text, Term(StoreAlerts::kNeedEnergy));
  EXPECT_EQ(hub->playerEnergy, 3);
  EXPECT_FLOAT_EQ(treats->userSetPrice, 4);
  EXPECT_FALSE(treats->priceUpdatedByUser);
  EXPECT_FALSE(std::filesystem::exists(ProductFile("Test Treats")));
}

TEST_F(PricesTest, ConfirmingPaysTheEnergyRoundsToCentsAndSavesTheProduct) {
  Make(10);
  hub->OpenPricePanelForProduct(Product_Type::DP_3, 4, nullptr);
  slider().SetValue(14.996f);  // a = 2.498 costs 2; the price rounds up to 15.00
  hub->PricePlatePanelOk();
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(hub->playerInteractionHandler->canInteract);
  EXPECT_FALSE(PointerPanel::AnyOpen());
  EXPECT_EQ(hub->playerEnergy, 8);
  EXPECT_EQ(treats->playerUsedBoostAmount, 2);
  EXPECT_FLOAT_EQ(treats->userSetPrice, 15.0f);
  EXPECT_FLOAT_EQ(slider().value(), 15.0f) << "the slider shows the stored price";
  EXPECT_FLOAT_EQ(treats->playerPriceSliderValue, 15.0f);
  EXPECT_TRUE(treats->priceUpdatedByUser);
  const std::string file = ReadProductFile("Test Treats");
  // Product files have a space after the colon, unlike the store file. The search also matches a
  // longer number that begins with 15.
  EXPECT_NE(file.find("\"userSetPrice\": 15"), std::string::npos) << file;
  EXPECT_NE(file.find("\"priceUpdatedByUser\": true"), std::string::npos) << file;
  EXPECT_NE(file.find("\"playerUsedBoostAmount\": 2"), std::string::npos) << file;

  // The rest of the budget is 3: the maximum now costs 3, and then nothing more.
  hub->OpenPricePanelForProduct(Product_Type::DP_3, treats->userSetPrice, nullptr);
  // The full cost at 20 is 5, less the 2 already paid for this product, which leaves 3. Energy
  // goes from 8 to 5, and opening the panel again at 20 costs 0.
  slider().SetValue(20);
  EXPECT_EQ(hub->reqPriceBoost, 3);
  hub->PricePlatePanelOk();
  EXPECT_EQ(hub->playerEnergy, 5);
  EXPECT_EQ(treats->playerUsedBoostAmount, 5);
  hub->OpenPricePanelForProduct(Product_Type::DP_3, treats->userSetPrice, nullptr);
  EXPECT_EQ(hub->reqPriceBoost, 0);
}

TEST_F(PricesTest, APriceBelowTheMarketPriceIsKeptButNotAsTheSliderValue) {
  Make(10);
  // A value that no step of this test would produce, so finding it afterwards proves it was left
  // alone.
  treats->playerPriceSliderValue = 12;
  hub->OpenPricePanelForProduct(Product_Type::DP_3, 4, nullptr);
  slider().SetValue(6.126f);
  hub->PricePlatePanelOk();
  EXPECT_FLOAT_EQ(treats->userSetPrice, 6.13f);
  EXPECT_FLOAT_EQ(treats->playerPriceSliderValue, 12);
  EXPECT_EQ(hub->playerEnergy, 10) << "free below the market price";
}

TEST_F(PricesTest, TheCabinetGoingWhileThePanelIsOpenStillPricesTheProduct) {
  Make(10);
  engine::Object* shelf = world.CreateObject("Shelf");
  auto* cabinet = shelf->AddComponent<FakeDelivery>();  // any component stands in for the cabinet
  hub->OpenPricePanelForProduct(Product_Type::DP_3, 4, cabinet);
  // The panel was opened with this cabinet. The short run lets the world carry out the destruction
  // before the price is confirmed.
  world.Destroy(shelf);
  Run(0.1f);
  slider().SetValue(9);
  hub->PricePlatePanelOk();
  EXPECT_FALSE(PanelOpen());
  EXPECT_FLOAT_EQ(treats->userSetPrice, 9);
}

TEST_F(PricesTest, AProductMissingFromTheCatalogueIsPricedOnAFreshRecordThatIsNeverSaved) {
  Make(10);
  // Emptied so that the count below covers only this test's lines.
  engine::Log::Clear();
  // Two rounds are needed to show that the second refusal to save adds no further log line.
  for (int i = 0; i < 2; ++i) {
    hub->OpenPricePanelForProduct(Product_Type::AR_8, 0, nullptr);
    EXPECT_EQ(hub->productName->text, "");
    hub->PricePlatePanelOk();
    EXPECT_FALSE(PanelOpen());
  }
  EXPECT_FALSE(std::filesystem::exists(ProductFile(""))) << "no file named \".json\"";
  int logged = 0;
  // The comparison adds 1 for each line that contains the message and 0 for the others.
  for (const std::string& line : engine::Log::Lines()) logged += line.find("price not saved") != std::string::npos;
  EXPECT_EQ(logged, 1) << "logged once";
  EXPECT_FLOAT_EQ(treats->userSetPrice, 4) << "no catalogue product changed";
}

}  // namespace
}  // namespace game::testing

/*
 * Checks the ways the hub spends or grants cash and energy: licences, expansions, hiring, the
 * cashier service, delivery skips and adverts. Fake partners, delivery and adverts count the calls
 * they receive, so a test can see whether a purchase reached them. A refused purchase must leave
 * the hub's balances, the shared record and the disk as they were, while a paid one must show up
 * in the store file. The alert banner and the low-balance panels are checked along the way.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/StoreAlerts.h"
#include "store/StoreHubFixture.h"
#include "store/UIManager.h"

namespace game::testing {
namespace {

class SpendingTest : public StoreHubFixture {
 protected:
  // Compares with the translation in the current language, so the tests do not repeat the wording
  // of the alerts.
  void ExpectAlert(const char* term, const engine::Color& colour) {
    EXPECT_EQ(hub->alertMessageText->text, Term(term));
    EXPECT_EQ(hub->alertMessageText->color, colour);
  }
  // Balances, record and file as they were before a refused operation.
  void ExpectUnchanged(float cash, int energy) {
    EXPECT_FLOAT_EQ(hub->playerCash, cash);
    EXPECT_EQ(hub->playerEnergy, energy);
    EXPECT_FLOAT_EQ(record().playerCash, cash);
    EXPECT_EQ(record().playerEnergy, energy);
    // Holds only while the test has not saved anything yet, so call this before the first
    // successful purchase.
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
  }
  // Tests add the partners after the hub exists and never hand them over, so the hub has to find
  // them by itself.
  FakeStorePartners* AddPartners() { return world.CreateObject("Partners")->AddComponent<FakeStorePartners>(); }
};

TEST_F(SpendingTest, EveryAlertTermHasATranslationInEveryLanguage) {
  // The list is kept by hand: a new alert term is covered only once it is added here.
  const char* terms[] = {
      StoreAlerts::kNeedCash, StoreAlerts::kNeedEnergy, StoreAlerts::kLicenseBought, StoreAlerts::kExpansionBought,
      StoreAlerts::kCashierHired, StoreAlerts::kItemsBought, StoreAlerts::kEmptyCart, StoreAlerts::kNoEmptyBoxTerm,
      StoreAlerts::kEmptyBoxDiscarded, StoreAlerts::kNotEnoughStoreLevel, StoreAlerts::kGetCashAtm,
      StoreAlerts::kHireCashier, StoreAlerts::kCounterNotAvailable, StoreAlerts::kChangeLess,
      StoreAlerts::kHighChange, StoreAlerts::kCorrectAmount, StoreAlerts::kBoxEmpty, StoreAlerts::kCabinetFull,
      StoreAlerts::kNotSame, StoreAlerts::kWrongCabinet, StoreAlerts::kCounter, StoreAlerts::kDeliveryBox,
      StoreAlerts::kFurniture, StoreAlerts::kPc, StoreAlerts::kPricePlate, StoreAlerts::kStoreClose,
      StoreAlerts::kStoreOpen, StoreAlerts::kTrash,
      "Panel.LowCash", "Panel.WatchAdCash", "Panel.LowEnergy", "Panel.WatchAdEnergy", "Panel.Atm",
      "Panel.AtmWatch", "Panel.CashierServiceBought"};
  engine::Localization& loc = engine::Localization::Shared();
  for (const char* lang : {"en", "de", "fr"}) {
    loc.SetLanguage(lang);
    // Stops the test if the switch failed; otherwise the loop would check the previous language
    // again under the wrong name.
    ASSERT_EQ(loc.currentLanguage(), lang);
    for (const char* term : terms) EXPECT_TRUE(loc.Has(term)) << lang << " " << term;
  }
  // The localization is shared, and other tests expect English texts.
  loc.SetLanguage("en");
}

TEST_F(SpendingTest, ANewAlertReplacesTheTextAtOnceAndTheBannerHidesAfterwards) {
  MakeHub(0, 0);
  hub->ShowAlertMessage(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
  // The second alert arrives while the first is still showing, and its text must be there without
  // any further run.
  Run(0.3f);
  hub->ShowAlertMessage(StoreAlerts::kLicenseBought, StoreAlerts::kSuccess);
  ExpectAlert(StoreAlerts::kLicenseBought, StoreAlerts::kSuccess);
  // The banner is at full size half a second after the second alert and gone by two and a half
  // seconds.
  Run(0.5f);
  EXPECT_NEAR(hub->alertMessage->transform()->localScale().x, 1.0f, 1e-3f);
  Run(2.0f);
  EXPECT_NEAR(hub->alertMessage->transform()->localScale().x, 0.0f, 1e-3f);

  hub->ShowAlertMessage("You Gave Extra $0.50 Change", StoreAlerts::kRefusal);
  EXPECT_EQ(hub->alertMessageText->text, "You Gave Extra $0.50 Change") << "a text that is no term shows as is";
  Run(0.2f);
  // Hides the banner in the middle of its showing. The scale must then be exactly 0, so no
  // leftover animation may bring it back.
  hub->HideAlertMessage();
  Run(0.5f);
  EXPECT_EQ(hub->alertMessage->transform()->localScale().x, 0.0f) << "a hidden banner stays hidden";
}

TEST_F(SpendingTest, BuyLicenseRefusesWithoutCashAndChangesNothing) {
  // One short of the price of 100, the nearest whole amount that must be refused.
  MakeHub(99, 10);
  FakeStorePartners* partners = AddPartners();
  EXPECT_FALSE(hub->BuyLicense(LicenseType::License_2, 100));
  ExpectAlert(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
  ExpectUnchanged(99, 10);
  EXPECT_EQ(partners->licensesBought, 0);
}

TEST_F(SpendingTest, BuyLicenseWithoutALicenceHandlerTakesNoMoney) {
  // There is cash enough for the licence, so the refusal can only come from the absence of a
  // handler.
  MakeHub(500, 10);
  EXPECT_FALSE(hub->BuyLicense(LicenseType::License_1, 100));
  ExpectUnchanged(500, 10);
}

TEST_F(SpendingTest, BuyLicensePaysRecordsAndReports) {
  // Cash equal to the price is enough: 100 - 100 leaves 0.
  MakeHub(100, 10);
  FakeStorePartners* partners = AddPartners();
  partners->objectiveIsLicense = true;
  EXPECT_TRUE(hub->BuyLicense(LicenseType::License_3, 100));
  EXPECT_EQ(hub->playerCash, 0.0f);
  EXPECT_EQ(partners->licensesBought, 1);
  EXPECT_EQ(partners->objectivesCompleted, 1);
  ExpectAlert(StoreAlerts::kLicenseBought, StoreAlerts::kSuccess);
  EXPECT_NE(ReadStoreFile().find("\"playerCash\":0.0"), std::string::npos);
  // The vectors are compared in order, so the spending has to be reported before the licence.
  EXPECT_EQ(partners->challenges, (std::vector<std::pair<HubChallenge, int>>{{HubChallenge::SpendCash, 100},
                                                                           {HubChallenge::BuyLicense, 1}}));
}

TEST_F(SpendingTest, BuyExpansionKeepsTheHighestLevelAndSaves) {
  // Set before MakeHub so that the store starts with level 2 already reached.
  record().expansionLevel = 2;
  MakeHub(1000, 0);
  FakeStorePartners* partners = AddPartners();
  partners->objectiveIsExpansion = true;
  // Level 1 is below the recorded 2, so the record stays at 2 while the price is still paid: 1000
  // - 250.5 = 749.5. The next purchase raises the level to 3 and leaves 649.5.
  hub->BuyExpansion(1, 250.5f);
  EXPECT_FLOAT_EQ(hub->playerCash, 749.5f);
  EXPECT_EQ(record().expansionLevel, 2);
  EXPECT_EQ(partners->expansionShown, 2);
  EXPECT_TRUE(hub->ifDoingTask);
  EXPECT_EQ(partners->objectivesCompleted, 1);
  hub->BuyExpansion(3, 100);
  EXPECT_EQ(partners->expansionShown, 3);
  const std::string saved = ReadStoreFile();
  EXPECT_NE(saved.find("\"expansionLevel\":3"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"playerCash\":649.5"), std::string::npos) << saved;
  ExpectAlert(StoreAlerts::kExpansionBought, StoreAlerts::kSuccess);
}

TEST_F(SpendingTest, EnergyRefusalsShowTheLowEnergyPanel) {
  // Cash is plentiful and energy is one short of the 5 that hiring and a delivery skip cost, so
  // energy alone decides.
  MakeHub(1000, 4);
  FakeStorePartners* partners = AddPartners();
  auto* delivery = world.CreateObject("Delivery")->AddComponent<FakeDelivery>();
  hub->deliveryHandler = delivery;  // in place of the store's own handler
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"cashier service", [&] { hub->PurchaseCashierService(); }},
      {"hire", [&] { hub->OnHireClick(); }},
      {"delivery skip", [&] { hub->SkipDeliveryTimeWithBoost(); }},
  };
  for (const Case& c : cases) {
    // The cases share one hub, so the panel and the text of the previous case are cleared first;
    // otherwise they would satisfy the checks for this one.
    hub->HideCartLowEnergyPanel();
    hub->alertMessageText->text.clear();
    c.act();
    ExpectAlert(StoreAlerts::kNeedEnergy, StoreAlerts::kRefusal);
    EXPECT_TRUE(hub->cartLowEnergyPanel->activeSelf()) << c.name;
    ExpectUnchanged(1000, 4);
  }
  // The counters only go up, so a sum of 0 means that none of the three was called.
  EXPECT_EQ(partners->hired + partners->servicePurchased + delivery->skips, 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("CashierService"));
}

TEST_F(SpendingTest, HireRefusesWithoutCashBeforeLookingAtEnergy) {
  // Hiring costs 157 cash and 5 energy. Both are short here, the cash by one cent, and only the
  // cash alert may appear.
  MakeHub(156.99f, 0);
  FakeStorePartners* partners = AddPartners();
  hub->OnHireClick();
  ExpectAlert(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
  EXPECT_FALSE(hub->cartLowEnergyPanel->activeSelf());
  ExpectUnchanged(156.99f, 0);
  EXPECT_EQ(partners->hired, 0);
}

TEST_F(SpendingTest, HirePaysCashAndEnergy) {
  // 200 - 157 leaves 43, and the 5 energy is used up exactly.
  MakeHub(200, 5);
  FakeStorePartners* partners = AddPartners();
  hub->OnHireClick();
  EXPECT_EQ(partners->hired, 1);
  EXPECT_FLOAT_EQ(hub->playerCash, 43);
  EXPECT_EQ(hub->playerEnergy, 0);
  ExpectAlert(StoreAlerts::kCashierHired, StoreAlerts::kRefusal);
  EXPECT_NE(ReadStoreFile().find("\"playerEnergy\":0"), std::string::npos);
}

TEST_F(SpendingTest, CashierServiceAndDeliverySkipSpendEnergy) {
  // The service costs 30 energy and the skip 5, so 40 goes to 10 and then to 5. No cash is needed
  // for either.
  MakeHub(0, 40);
  FakeStorePartners* partners = AddPartners();
  auto* delivery = world.CreateObject("Delivery")->AddComponent<FakeDelivery>();
  hub->deliveryHandler = delivery;  // in place of the store's own handler
  UIManager::instance->ShowStoreUI();
  hub->PurchaseCashierService();
  EXPECT_EQ(hub->playerEnergy, 10);
  EXPECT_EQ(partners->servicePurchased, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CashierService"), 1);
  EXPECT_TRUE(hub->cashierServicePurchasedPanel->activeSelf());
  hub->SkipDeliveryTimeWithBoost();
  EXPECT_EQ(hub->playerEnergy, 5);
  EXPECT_EQ(delivery->skips, 1);
  EXPECT_NE(ReadStoreFile().find("\"playerEnergy\":5"), std::string::npos);
}

TEST_F(SpendingTest, AdvertTopUpsNeedTheAdvertisingComponentAndACompletedAdvert) {
  MakeHub(10, 10);
  auto* delivery = world.CreateObject("Delivery")->AddComponent<FakeDelivery>();
  hub->deliveryHandler = delivery;  // in place of the store's own handler
  // No advertising component: nothing happens.
  hub->WatchAdForCash();
  // Each advert entry point is called in turn, and each must return quietly when no advertising
  // component exists.
  hub->WatchAdForEnergy();
  hub->ShowCartGetCashRewardAd();
  hub->ShowCartGetEnergyRewardAd();
  hub->WatchAdForSkipDelivery();
  UIManager::instance->WatchAtmAd();
  ExpectUnchanged(10, 10);
  EXPECT_EQ(delivery->skips, 0);

  auto* ads = world.CreateObject("Ads")->AddComponent<FakeAds>();
  // The advert is shown but not watched to the end, so the count rises to 1 and no reward is paid.
  ads->completes = false;
  hub->WatchAdForCash();
  EXPECT_EQ(ads->rewardedShown, 1);
  ExpectUnchanged(10, 10);

  ads->completes = true;
  // Each completed advert grants 15 of its own balance: 10 + 15 = 25 for cash and the same for
  // energy.
  hub->WatchAdForCash();
  hub->WatchAdForEnergy();
  EXPECT_FLOAT_EQ(hub->playerCash, 25);
  EXPECT_EQ(hub->playerEnergy, 25);
  hub->WatchAdForSkipDelivery();
  EXPECT_EQ(delivery->skips, 1);
  EXPECT_NE(ReadStoreFile().find("\"playerCash\":25.0"), std::string::npos);
}

TEST_F(SpendingTest, LowPanelRewardsHideTheirPanel) {
  MakeHub(0, 0);
  world.CreateObject("Ads")->AddComponent<FakeAds>();
  hub->ShowCartLowCashPanel();
  EXPECT_TRUE(hub->isLowCashCartPanelShown);
  EXPECT_TRUE(hub->cartLowCashPanel->activeSelf());
  // The fake advert completes by default, so the reward is paid and the panel hidden within this
  // call.
  hub->ShowCartGetCashRewardAd();
  EXPECT_FALSE(hub->cartLowCashPanel->activeSelf());
  EXPECT_FLOAT_EQ(hub->playerCash, 15);
  EXPECT_TRUE(hub->isLowCashCartPanelShown) << "only opening the shop clears the flag";

  hub->ShowCartLowEnergyPanel();
  hub->ShowCartGetEnergyRewardAd();
  EXPECT_FALSE(hub->cartLowEnergyPanel->activeSelf());
  EXPECT_EQ(hub->playerEnergy, 15);
}

TEST_F(SpendingTest, CashMachineBlocksInteractionAndPaysFifty) {
  // The player is handed to the hub before the panel opens, because the cash machine switches
  // canInteract through it.
  auto* player = world.CreateObject("Player")->AddComponent<PlayerInteractionHanlder>();
  MakeHub(1, 0);
  hub->playerInteractionHandler = player;
  auto* ads = world.CreateObject("Ads")->AddComponent<FakeAds>();
  UIManager* ui = UIManager::instance;
  ui->ShowAtmPanel();
  EXPECT_TRUE(ui->atmPanel->activeSelf());
  EXPECT_FALSE(player->canInteract);
  EXPECT_EQ(ads->bannerShown, 1);
  // The completed advert pays 50, so 1 becomes 51. It also closes the panel, gives control back to
  // the player and takes the banner down.
  ui->WatchAtmAd();
  EXPECT_FLOAT_EQ(hub->playerCash, 51);
  EXPECT_FALSE(ui->atmPanel->activeSelf());
  EXPECT_TRUE(player->canInteract);
  EXPECT_EQ(ads->bannerShown, 0);
}

}  // namespace
}  // namespace game::testing

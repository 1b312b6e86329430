/*
 * Drives the store hub's cash and energy through a live world and checks that the hub's fields,
 * the store-wide record and the labels on screen agree. MakeHub sets the opening balances. A
 * change then reaches fields and record at once, while the labels count towards the new value over
 * several frames, so Run has to step the world before a label is read. The last argument of an
 * update asks for a write to the store file, and the file's absence or content shows whether
 * saving took place.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "store/StoreAlerts.h"
#include "store/StoreReport.h"
#include "store/StoreHubFixture.h"

namespace game::testing {
namespace {

using WalletTest = StoreHubFixture;

TEST_F(WalletTest, StartCopiesTheRecordAndShowsTheBalances) {
  // Has to be set before MakeHub, because the hub takes its day from the record while it starts.
  record().storeDayCount = 4;
  MakeHub(120.5f, 30);
  EXPECT_EQ(MarketManager::instance, hub);
  EXPECT_FLOAT_EQ(hub->GetCurrentCoinsAmount(), 120.5f);
  EXPECT_EQ(hub->GetCurrentBoostAmount(), 30);
  EXPECT_EQ(hub->currentDay, 4);
  EXPECT_EQ(hub->coinsText->text, "$120.50");
  EXPECT_EQ(hub->energyText->text, "30");
  EXPECT_FALSE(std::filesystem::exists(StoreFile())) << "starting the store writes nothing";
  // The black cover fades out once the store is ready.
  Run(3.0f);
  EXPECT_FALSE(hub->blackCoverPanel->object()->activeSelf());
}

TEST_F(WalletTest, CashChangesCountUpAndFlyInWithSignAndColour) {
  MakeHub(10, 0);
  hub->UpdatePlayerCash(2.5f, false);
  EXPECT_FLOAT_EQ(hub->playerCash, 12.5f);
  EXPECT_FLOAT_EQ(record().playerCash, 12.5f);
  EXPECT_TRUE(hub->coinsAnimText->object()->activeSelf());
  EXPECT_EQ(hub->coinsAnimText->text, "+$2.50");
  EXPECT_EQ(hub->coinsAnimText->color, StoreAlerts::kSuccess);
  Run(0.4f);
  EXPECT_EQ(hub->coinsText->text, "$12.50");

  hub->UpdatePlayerCash(-10, false);
  // The sign stands before the currency mark, and the text shows the size of the change, not the
  // new balance.
  EXPECT_EQ(hub->coinsAnimText->text, "-$10.00");
  EXPECT_EQ(hub->coinsAnimText->color, StoreAlerts::kRefusal);
  Run(2.5f);
  EXPECT_EQ(hub->coinsText->text, "$2.50");
  EXPECT_FALSE(hub->coinsAnimText->object()->activeSelf()) << "the fly-in hides when done";
}

TEST_F(WalletTest, EnergyChangesFlyInAsPlainIntegers) {
  MakeHub(0, 20);
  hub->UpdatePlayerEnergy(-5, false);
  EXPECT_EQ(hub->playerEnergy, 15);
  EXPECT_EQ(record().playerEnergy, 15);
  EXPECT_EQ(hub->energyAnimText->text, "-5");
  EXPECT_EQ(hub->energyAnimText->color, StoreAlerts::kRefusal);
  // The balance goes 20 - 5 = 15, then 15 + 15 = 30. The second change comes before any frame has
  // run, so it also replaces the text and colour of a fly-in still under way.
  hub->UpdatePlayerEnergy(15, false);
  EXPECT_EQ(hub->energyAnimText->text, "+15");
  EXPECT_EQ(hub->energyAnimText->color, StoreAlerts::kSuccess);
  Run(0.5f);
  EXPECT_EQ(hub->energyText->text, "30");
}

TEST_F(WalletTest, BalancesClampAtZero) {
  MakeHub(25.75f, 8);
  hub->UpdatePlayerCash(-25.75f, false);
  EXPECT_EQ(hub->playerCash, 0.0f) << "spending exactly the balance leaves 0";
  hub->UpdatePlayerCash(5, false);
  // 5 - 50 would be -45 and the energy below 8 - 9 = -1; both stop at 0, in the hub and in the
  // record.
  hub->UpdatePlayerCash(-50, false);
  EXPECT_EQ(hub->playerCash, 0.0f);
  hub->UpdatePlayerEnergy(-9, false);
  EXPECT_EQ(hub->playerEnergy, 0);
  EXPECT_EQ(record().playerEnergy, 0);
  Run(0.5f);
  EXPECT_EQ(hub->coinsText->text, "$0.00");
  EXPECT_EQ(hub->energyText->text, "0");
}

TEST_F(WalletTest, CashStaysOnWholeCentsAfterManyChanges) {
  MakeHub(0, 0);
  // 0.1 has no exact binary form, and ten plain float additions end slightly above 1. The exact
  // comparison holds only if the balance is brought back to whole cents along the way.
  for (int i = 0; i < 10; ++i) hub->UpdatePlayerCash(0.1f, false);
  EXPECT_EQ(hub->playerCash, 1.0f);
  for (int i = 0; i < 3; ++i) hub->UpdatePlayerCash(0.7f, false);
  EXPECT_EQ(hub->playerCash, 3.1f) << "a check such as cash >= 3.10 must hold";
  hub->UpdatePlayerCash(-3.09f, false);
  EXPECT_EQ(hub->playerCash, 0.01f);
}

TEST_F(WalletTest, TheFileChangesOnlyWhenSavingIsAsked) {
  MakeHub(50, 10);
  hub->UpdatePlayerCash(-20, false);
  hub->UpdatePlayerEnergy(3, false);
  EXPECT_FALSE(std::filesystem::exists(StoreFile()));
  Run(2.5f);  // the fly-in of the last change has ended

  hub->UpdatePlayerCash(0, true);  // a change of 0 saves when asked, and shows no fly-in
  EXPECT_FALSE(hub->coinsAnimText->object()->activeSelf());
  ASSERT_TRUE(std::filesystem::exists(StoreFile()));
  const std::string saved = ReadStoreFile();
  // 50 - 20 = 30 and 10 + 3 = 13: one save writes both balances, including changes made earlier
  // without saving.
  EXPECT_NE(saved.find("\"playerCash\":30.0"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"playerEnergy\":13"), std::string::npos) << saved;

  hub->UpdatePlayerCash(7, false);
  hub->UpdatePlayerEnergy(-1, false);
  EXPECT_EQ(ReadStoreFile(), saved);
  // Energy is 13 - 1 - 2 = 10. The same write also carries the unsaved cash, 30 + 7 = 37.
  hub->UpdatePlayerEnergy(-2, true);
  EXPECT_NE(ReadStoreFile().find("\"playerEnergy\":10"), std::string::npos);
  EXPECT_NE(ReadStoreFile().find("\"playerCash\":37.0"), std::string::npos);
}

TEST_F(WalletTest, SpendingIsReportedToTheChallenges) {
  MakeHub(100, 10);
  // Added after the hub has started, so the hub must be able to reach partners that appear later.
  auto* partners = world.CreateObject("Partners")->AddComponent<FakeStorePartners>();
  hub->UpdatePlayerCash(-12.9f, false);
  hub->UpdatePlayerCash(4, false);
  hub->UpdatePlayerEnergy(-3, false);
  hub->UpdatePlayerEnergy(2, false);
  // Four changes give two reports, since the gains of 4 cash and 2 energy are not spending.
  // Amounts arrive positive and whole: 12.9 is cut to 12, not rounded to 13.
  ASSERT_EQ(partners->challenges.size(), 2u);
  EXPECT_EQ(partners->challenges[0], std::make_pair(HubChallenge::SpendCash, 12));
  EXPECT_EQ(partners->challenges[1], std::make_pair(HubChallenge::SpendEnergy, 3));
}

TEST_F(WalletTest, HardSetCoinsCountsUpWithoutSaving) {
  MakeHub(5, 0);
  // Replaces the balance instead of adding to it: from 5 it ends at 200, not 205.
  hub->HardSetCoins(200);
  Run(0.8f);
  EXPECT_FLOAT_EQ(hub->playerCash, 200.0f);
  EXPECT_EQ(hub->coinsText->text, "$200.00");
  EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

TEST_F(WalletTest, ReportReadsTheHubOrElseTheRecord) {
  record().playerCash = 9.5f;
  record().playerEnergy = 4;
  // No hub has been built yet, so the report has to fall back on the record.
  StoreWalletReport before = GetStoreWalletReport();
  EXPECT_FALSE(before.fromHub);
  EXPECT_FLOAT_EQ(before.cash, 9.5f);
  EXPECT_EQ(before.energy, 4);
  MakeHub(9.5f, 4);
  hub->UpdatePlayerCash(0.5f, false);
  hub->UpdatePlayerEnergy(6, false);
  const StoreWalletReport live = GetStoreWalletReport();
  // Updates keep hub and record equal, so the amounts alone could not tell which one was read;
  // this flag does.
  EXPECT_TRUE(live.fromHub);
  EXPECT_FLOAT_EQ(live.cash, 10.0f);
  EXPECT_EQ(live.energy, 10);
}

}  // namespace
}  // namespace game::testing

// The hub's spending operations, the advert top-ups and their panels.
#include <algorithm>
#include <cmath>

#include "app/AudioManager.h"
#include "data/SharedGameData.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/MarketManager.h"
#include "store/StoreAlerts.h"
#include "store/UIManager.h"

namespace game {

namespace {

// The clip is named by a member pointer, so callers can choose one without first checking that an
// audio manager exists.
void PlaySfx(engine::AudioClipPtr AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->*clip);
}

}  // namespace

// These three lookups can come back null, and the callers test the result before using it.
IAdvertising* MarketManager::Advertising() { return FindPartner(world(), adsManager); }
ICashierHiring* MarketManager::CashierSystem() { return FindPartner(world(), cashierSystem); }
IDeliverySkip* MarketManager::DeliveryHandler() { return FindPartner(world(), deliveryHandler); }

// The reward is a hub method handed to the advertising component, and it runs only when that
// component calls back. Nothing is granted here, so an advert that never reports back costs and
// gives nothing.
void MarketManager::ShowRewarded(void (MarketManager::*reward)(), const char* what) {
  // Every advert top-up first checks that there is an advertising component to ask.
  IAdvertising* ads = Advertising();
  if (!ads) {
    engine::Log::Info(std::string(what) + " skipped: no advertising");
    return;
  }
  // The hub may be gone by the time the advert ends, so the callback holds a Ref and tests it
  // before granting.
  ads->ShowRewardedAd([self = engine::Ref<MarketManager>(this), reward] {
    if (self) (self.get()->*reward)();
  });
}

// --- low-cash and low-energy panels ---

void MarketManager::ShowCartLowCashPanel() {
  if (cartLowCashPanel) cartLowCashPanel->SetActive(true);
  isLowCashCartPanelShown = true;
  PlaySfx(&AudioManager::wrongAmountClip);
}

void MarketManager::HideCartLowCashPanel() {
  if (cartLowCashPanel) cartLowCashPanel->SetActive(false);
}

void MarketManager::ShowCartGetCashRewardAd() { ShowRewarded(&MarketManager::CashRewardCartPanelAd, "cash top-up"); }

// The panel is closed first, since the top-up answers the shortage it announced. CashAdReward
// grants the same 15 without touching the panel or playing a sound.
void MarketManager::CashRewardCartPanelAd() {
  HideCartLowCashPanel();
  UpdatePlayerCash(15, true);
  PlaySfx(&AudioManager::subTaskCompleteClip);
}

void MarketManager::ShowCartLowEnergyPanel() {
  if (cartLowEnergyPanel) cartLowEnergyPanel->SetActive(true);
  PlaySfx(&AudioManager::wrongAmountClip);
}

void MarketManager::HideCartLowEnergyPanel() {
  if (cartLowEnergyPanel) cartLowEnergyPanel->SetActive(false);
}

void MarketManager::ShowCartGetEnergyRewardAd() {
  ShowRewarded(&MarketManager::EnergyRewardCartPanelAd, "energy top-up");
}

void MarketManager::EnergyRewardCartPanelAd() {
  HideCartLowEnergyPanel();
  UpdatePlayerEnergy(15, true);
  PlaySfx(&AudioManager::subTaskCompleteClip);
}

void MarketManager::WatchAdForCash() { ShowRewarded(&MarketManager::CashAdReward, "cash advert"); }
void MarketManager::CashAdReward() { UpdatePlayerCash(15, true); }
void MarketManager::WatchAdForEnergy() { ShowRewarded(&MarketManager::EnergyRewad, "energy advert"); }
void MarketManager::EnergyRewad() { UpdatePlayerEnergy(15, true); }

// --- spending operations ---

bool MarketManager::BuyLicense(LicenseType licenseType, int price) {
  // Having exactly the price is enough: 50 cash buys a licence at 50 and leaves 0.
  if (playerCash < static_cast<float>(price)) {
    ShowAlertMessage(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
    return false;
  }
  ILicensePurchase* licenses = FindPartner(world(), licenseHandler);
  if (!licenses) {
    // Taking the money for a licence nobody can record would lose it.
    engine::Log::Warning("licence not bought: no licence handler");
    return false;
  }
  licenses->BuyLicense(licenseType);
  UpdatePlayerCash(-static_cast<float>(price), true);
  ShowAlertMessage(StoreAlerts::kLicenseBought, StoreAlerts::kSuccess);
  PlaySfx(&AudioManager::buySoundclip);
  CompleteObjectiveIf(HubObjectiveTask::BuyLicense);
  ReportChallenge(HubChallenge::BuyLicense, 1);
  return true;
}

// The saved level never goes down: with level 3 stored, buying index 2 keeps 3 and index 4 raises
// it to 4. The stage is given that resulting level, or the plain index when there is no store
// data.
void MarketManager::BuyExpansion(int index, float price) {
  UpdatePlayerCash(-price, true);
  int level = index;
  if (storeGlobalData) {
    storeGlobalData->expansionLevel = std::max(storeGlobalData->expansionLevel, index);
    level = storeGlobalData->expansionLevel;
  }
  // The level is saved either way: the stage is shown from it at the next start.
  if (IExpansionStage* stage = FindPartner(world(), expansionHandler)) stage->StartSetExpansionData(level);
  SaveStoreData();
  PlaySfx(&AudioManager::buySoundclip);
  ShowAlertMessage(StoreAlerts::kExpansionBought, StoreAlerts::kSuccess);
  if (IObjectiveProgress* o = FindPartner(world(), objectiveManager);
      o && o->IsCurrentTask(HubObjectiveTask::BuyExpansion)) {
    // Raised before CompleteObjective, so that whatever the call sets off already finds it true.
    ifDoingTask = true;
    o->CompleteObjective();
  }
  ReportChallenge(HubChallenge::BuyExpansion, 1);
}

// Costs 30 energy: 30 is enough and 29 is refused with the low-energy panel. The ordering computer
// is closed on success, which also gives the player interaction back.
void MarketManager::PurchaseCashierService() {
  constexpr int kServiceEnergy = 30;
  if (playerEnergy < kServiceEnergy) {
    ShowAlertMessage(StoreAlerts::kNeedEnergy, StoreAlerts::kRefusal);
    ShowCartLowEnergyPanel();
    return;
  }
  if (cashierServicePurchasedPanel) cashierServicePurchasedPanel->SetActive(true);
  UpdatePlayerEnergy(-kServiceEnergy, true);
  CloseOrderingComputer();
  if (ICashierHiring* cashiers = CashierSystem()) cashiers->CashierServicePurchase();
  // The preference is what the cashier system reads at every start.
  engine::PlayerPrefs::SetInt("CashierService", 1);
  PlaySfx(&AudioManager::buySoundclip);
}

// Both costs are checked before either is charged, so a refusal takes nothing. With 50 cash and 8
// energy against a price of 40 and a boost of 10, the energy check refuses and the cash stays at
// 50.
void MarketManager::OnHireClick() {
  ICashierHiring* cashiers = CashierSystem();
  if (!cashiers) {
    engine::Log::Warning("hire ignored: no cashier system");
    return;
  }
  // Price and boost are read once, so the checks and the charges use the same numbers even if
  // hiring changes what the cashier system asks next.
  const float price = cashiers->HirePrice();
  const int boost = cashiers->RequiredBoost();
  if (price > playerCash) {
    ShowAlertMessage(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
    return;
  }
  if (playerEnergy < boost) {
    ShowAlertMessage(StoreAlerts::kNeedEnergy, StoreAlerts::kRefusal);
    ShowCartLowEnergyPanel();
    return;
  }
  if (boost > 0) UpdatePlayerEnergy(-boost, true);
  ShowAlertMessage(StoreAlerts::kCashierHired, StoreAlerts::kRefusal);
  UpdatePlayerCash(-price, true);
  cashiers->HireCashier();
}

// The handler is looked up before the energy is checked or taken, so the player never pays for a
// skip that nobody can carry out.
void MarketManager::SkipDeliveryTimeWithBoost() {
  IDeliverySkip* delivery = DeliveryHandler();
  if (!delivery) {
    engine::Log::Warning("delivery skip ignored: no delivery handler");
    return;
  }
  const int boost = delivery->RequiredBoost();
  if (playerEnergy < boost) {
    ShowAlertMessage(StoreAlerts::kNeedEnergy, StoreAlerts::kRefusal);
    ShowCartLowEnergyPanel();
    return;
  }
  UpdatePlayerEnergy(-boost, true);
  delivery->SkipCurrentDelivery();
}

void MarketManager::WatchAdForSkipDelivery() {
  ShowRewarded(&MarketManager::SkipDeliveryReward, "delivery skip advert");
}

// The handler is looked up afresh because this runs after the advert, when it may have gone. The
// advert paid for the skip, so no energy is taken.
void MarketManager::SkipDeliveryReward() {
  if (IDeliverySkip* delivery = DeliveryHandler()) delivery->SkipCurrentDelivery();
}

// Closing the screen alone would leave the player unable to interact, so canInteract is set here
// as well.
void MarketManager::CloseOrderingComputer() {
  if (UIManager* ui = UIManager::instance) ui->CloseStoreUI();
  if (playerInteractionHandler) playerInteractionHandler->canInteract = true;
}

}  // namespace game

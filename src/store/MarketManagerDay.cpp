// The hub's business day: the day header, the end of the day, the day's summary, the new
// day and the store-mode panel.
#include <cmath>

#include "app/AudioManager.h"
#include "app/GA_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"
#include "store/UIManager.h"

namespace game {

namespace {

// Takes the store from one business day to the next. Ending the day closes the shop sign, fades
// the music, advances the day number and saves; the summary then opens only when no customers are
// left; starting the new day clears the tallies and brings the music back. The tallies must
// therefore stay untouched until the summary has been read. The day number moves at the end of the
// day, not at the start of the next.
constexpr float kMusicFadeSeconds = 5;

std::string Tr(const char* term) { return engine::Localization::Shared().Get(term); }

// Takes a pointer to a member, so the clip is read only once the audio manager is known to exist.
void PlayClip(engine::AudioClipPtr AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->*clip);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

ICustomerSpawner* MarketManager::CustomerSpawner() { return FindPartner(world(), customerSpawner); }

bool MarketManager::CustomerAtCounter() {
  ICounterQueue* counter = FindPartner(world(), cashOutCounter);
  return counter && counter->HasCustomerAtCounter();
}

// Either sign is enough: a customer at the counter counts even when the spawner is missing or
// reports none.
bool MarketManager::CustomersInShop() {
  ICustomerSpawner* spawner = CustomerSpawner();
  return CustomerAtCounter() || (spawner && spawner->CustomerWentToshopCount() > 0);
}

void MarketManager::OnEnable() {
  // The screen manager sits on the hub's object; its language event redraws the header.
  UIManager* ui = object()->GetComponent<UIManager>();
  if (!ui) ui = UIManager::instance;
  if (!ui) return;
  // The callback holds a bare pointer to this hub, so the id is kept for OnDisable to end the
  // subscription.
  languageSub_ = ui->onLanguageUpdate.Subscribe([this] {
    UpdateDayTextHeader();
    TranslateObjectivePanel();
  });
}

void MarketManager::OnDisable() {
  UIManager* ui = object()->GetComponent<UIManager>();
  if (!ui) ui = UIManager::instance;
  // An id of 0 means not subscribed; resetting it afterwards keeps a second disable from
  // unsubscribing again.
  if (ui && languageSub_) ui->onLanguageUpdate.Unsubscribe(languageSub_);
  languageSub_ = 0;
}

void MarketManager::UpdateDayTextHeader() {
  SetText(currentDayHeader, Tr("Screen.DayText") + " " + HelperStringFloat::GetNormalString(currentDay));
}

void MarketManager::ShowDayObjective(const char* messageTerm) { ShowObjectiveTerms("Objective.AlertText", messageTerm, true); }

void MarketManager::CheckTutorial() {
  // A scene without a guided first day starts every store as one whose tutorial was played.
  const bool played = !storeGlobalData || storeGlobalData->isTutorialPlayed;
  // The guided start needs the store record, an unplayed tutorial and a tutorial partner;
  // otherwise the ordinary objective is shown. Customers start spawning in both cases.
  IStoreTutorial* tutorial = petStore ? FindPartner(world(), petStore->storeTutorial) : nullptr;
  if (!played && tutorial)
    tutorial->StartTutorial();
  else
    ShowDayObjective("StoreMsg.OpenTheStore");
  if (ICustomerSpawner* spawner = CustomerSpawner()) spawner->StartSpawning();
}

void MarketManager::OnDayEnded() {
  // Kept before the increment: when day 3 ends, 3 is reported while currentDay is already 4.
  const int finishedDay = currentDay;
  if (shopSignInteractable) shopSignInteractable->ManualShopClose();
  // The volume must be read before the fade starts, since the fade lowers that same value and the
  // new day fades back up to what is stored here.
  if (AudioManager* audio = AudioManager::instance; audio && audio->bgAudioSource)
    bgVolume = audio->bgAudioSource->volume;
  FadeMusic(0);
  ++currentDay;
  if (storeGlobalData) {
    ++storeGlobalData->storeDayCount;
    SaveStoreData();
  }
  // Asked once, so that the button and the message agree. Only the counter matters here;
  // OnClickDayEnd still refuses while customers are elsewhere in the shop.
  const bool counterEmpty = !CustomerAtCounter();
  if (counterEmpty) DayEndButtonStatus(true);
  ShowDayObjective(counterEmpty ? "StoreMsg.NoNewCustomer" : "StoreMsg.DealCustomers");
  if (GA_Manager* ga = GA_Manager::instance) ga->TriggerMissionComplete("Day_End_", finishedDay);
}

void MarketManager::DayEndButtonStatus(bool status) { SetShown(dayEndButton, status); }

std::string MarketManager::TotalProfitText(float profit) {
  // Two decimals with a point whatever the machine's language: the rest of the summary's
  // money reads that way too.
  if (profit >= 0) return "<color=\"green\">$" + HelperStringFloat::GetNormalString(profit) + "</color>";
  // The loss is negated so that the minus stands before the dollar sign and not between it and the
  // digits.
  return "<color=\"red\">-$" + HelperStringFloat::GetNormalString(-profit) + "</color>";
}

void MarketManager::OnClickDayEnd() {
  if (CustomersInShop()) {
    PlayClip(&AudioManager::wrongAmountClip);
    return;
  }
  SetText(currentDayText, Tr("DayEnd.DayText") + " " + HelperStringFloat::GetNormalString(currentDay));
  SetText(satisfiedCustomertext, HelperStringFloat::GetNormalString(satisfiedCustomer));
  SetText(incomeText, HelperStringFloat::GetDollarString(incomeValue));
  SetText(supplyText, HelperStringFloat::GetDollarString(supplyCostValue));
  SetText(otherCostText, HelperStringFloat::GetDollarString(otherCostValue));
  SetText(playerBalanceText, HelperStringFloat::GetDollarString(playerCash));
  // Takings of 200 with 80 of supplies and 5 of extra change give a profit of 115.
  totalProfitValue = incomeValue - supplyCostValue - otherCostValue;
  SetText(totalProfitText, TotalProfitText(totalProfitValue));
  DayEndButtonStatus(false);
  SetShown(dayEndPanel, true);
  PlayClip(&AudioManager::dayEndPanelSound);
  if (IAdvertising* ads = Advertising()) ads->ShowBigBanner();
}

void MarketManager::OnClickStartNewDay() {
  SetShown(dayEndPanel, false);
  if (gameClockHandler) gameClockHandler->StartDay();
  satisfiedCustomer = 0;
  supplyCostValue = 0;
  incomeValue = 0;
  otherCostValue = 0;
  totalProfitValue = 0;
  // Stores the number that OnDayEnded has already advanced; nothing is added here.
  engine::PlayerPrefs::SetInt("CDay", currentDay);
  UpdateDayTextHeader();
  PlayClip(&AudioManager::gameStartClip);
  ShowDayObjective("StoreMsg.OpenTheStore");
  FadeMusic(bgVolume);
  if (ICashierHiring* cashiers = CashierSystem()) cashiers->SpawnCashier();
  if (IAdvertising* ads = Advertising()) ads->HideBigBanner();
}

void MarketManager::FadeMusic(float to) {
  AudioManager* audio = AudioManager::instance;
  if (!audio || !audio->bgAudioSource) return;
  engine::Ref<engine::AudioSource> music = audio->bgAudioSource;
  // A new day may begin before the five-second fade-out is over; without this, two tweens would
  // pull the same volume in opposite directions.
  musicFade_.Kill();
  musicFade_ = engine::Tweens::Value<float>(
                   this, [music] { return music ? music->volume : 0.0f; },
                   [music](const float& v) { if (music) music->volume = v; }, to, kMusicFadeSeconds)
                   .SetEase(engine::Ease::Linear);
}

void MarketManager::OpenChangeModePanel() { SetShown(changeModePanel, true); }

void MarketManager::CloseChangeModePanel() { SetShown(changeModePanel, false); }

}  // namespace game

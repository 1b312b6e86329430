/*
 * Holds the store scene's wallet, energy and day count, and the hooks through which the player's
 * components reach the interface. Awake publishes the instance, picks up the shared data and
 * connects the hooks. Start then launches a coroutine that fills the displays, sets up the store
 * and its pending deliveries, and starts the day. UpdatePlayerCash and UpdatePlayerEnergy carry a
 * balance change to the field, the store record, the counting text, the fly-in text and the
 * challenges.
 */
#include "store/MarketManager.h"

#include "player/PlayerServices.h"
#include "store/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/AudioManager.h"
#include "delivery/DeliveryBuilder.h"
#include "app/GA_Manager.h"
#include "data/SharedGameData.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Inventory.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/HelperStringFloat.h"
#include "store/StoreAlerts.h"

namespace game {

MarketManager* MarketManager::instance = nullptr;

namespace {
constexpr float kCountSeconds = 0.35f;
}

void MarketManager::Awake() {
  // The day clock advances on scaled time, so a scale left at 0 would hold it still.
  if (engine::World* w = world()) w->time().timeScale = 1;
  instance = this;
  if (!storeGlobalData) storeGlobalData = SharedGameData::Instance().storeGlobalData;
  if (!duringGameData) duringGameData = SharedGameData::Instance().duringGameData;
  // Covers the screen during setup; StartRoutine fades it out and switches it off.
  if (blackCoverPanel) blackCoverPanel->object()->SetActive(true);
  GA_Manager::Design("gameplay_started");
  if (!petStore && world()) petStore = world()->FindObjectOfType<StoreHandler>();
  ConnectPlayer();
  ConnectPlacementButtons();
}

// The player's components reach the banner, the controls and the cash machine panel
// through these hooks while this hub runs.
void MarketManager::ConnectPlayer() {
  // The hooks capture nothing and look up the instance on each call, so none of them keeps a
  // pointer to a destroyed hub.
  PlayerServices::showAlert = [](const std::string& term, const engine::Color& color) {
    if (instance) instance->ShowAlertMessage(term, color);
  };
  PlayerServices::hideAlert = [] {
    if (instance) instance->HideAlertMessage();
  };
  PlayerServices::playerInputStatus = [](bool status) {
    if (instance) instance->PlayerInputStatus(status);
  };
  PlayerServices::showAtmPanel = [] {
    if (UIManager::instance) UIManager::instance->ShowAtmPanel();
  };
}

void MarketManager::Start() { StartCoroutine(StartRoutine()); }

void MarketManager::OnDestroy() {
  // Another hub may have taken over the instance in its own Awake. The hooks then serve that one,
  // and clearing them here would cut it off.
  if (instance != this) return;
  instance = nullptr;
  PlayerServices::showAlert = nullptr;
  PlayerServices::hideAlert = nullptr;
  PlayerServices::playerInputStatus = nullptr;
  PlayerServices::showAtmPanel = nullptr;
}

void MarketManager::VisitRefs(engine::RefVisitor& v) {
  v(coinsText)(energyText)(coinsAnimText)(CoinsAnimTexStartPos)(CoinsAnimTexEndtPos);
  v(energyAnimText)(energyAnimTexStartPos)(energyAnimTexEndPos);
  v(alertMessage)(alertMessageText)(cartLowCashPanel)(cartLowEnergyPanel);
  v(objectivePanel)(objectivePanelTick)(objectiveRect)(objectiveHeader)(objectiveDescriptionText);
  v(dBoxContentPanel)(dBoxContentImage)(dBoxContentName)(dBoxContentCount);
  v(cashierServicePurchasedPanel)(pausePanel)(blackCoverPanel)(playerInteractionHandler)(playerInventory);
  v(discountBillText)(beforeDiscountText)(discountButton)(cartItemPrefab)(cartPrefabParent)(deliveryBuilder);
  v(orderingStore)(cartList)(totalBillTextList);
  v(adsManager)(licenseHandler)(expansionHandler)(cashierSystem)(deliveryHandler)(objectiveManager)(challengeSystem);
  v(gameClockHandler)(shopSignInteractable)(currentDayHeader)(currentDayText)(dayEndPanel)(satisfiedCustomertext);
  v(incomeText)(supplyText)(otherCostText)(totalProfitText)(playerBalanceText)(dayEndButton)(changeModePanel);
  v(customerSpawner)(cashOutCounter);
  v(pricePanel)(priceRectangle)(pricePanelhand)(productIcon)(priceSlider)(productName)(costPriceText);
  v(currentPriceText)(marketPriceText)(reqBoostForPriceText)(profitText)(pricePlateCabinet);
  v(petStore)(cabinetInteractable)(furnitureInteract);
}

engine::World* MarketManager::world() const { return object() ? object()->world() : nullptr; }

// --- start of the store scene ---

engine::Routine MarketManager::StartRoutine() {
  // Must come before SetUIData, which shows the playerCash and playerEnergy set here.
  SetValuesData();
  SetUIData();
  OnClickClearCart();
  UpdateDayTextHeader();
  HideAlertMessage();
  if (petStore) co_await petStore->InitStoreRoutine();
  // The deliveries still on their way when the game was closed are scheduled again.
  if (DeliveryBuilder* builder = Builder()) co_await builder->StartPendingDeliveries();
  CheckTutorial();
  // Both waits above end first, so the morning reset follows the store's setup. The time stands at
  // the start hour until StartClock is called.
  if (gameClockHandler) gameClockHandler->StartDay();
  co_await engine::Wait(0.5);
  if (objectivePanelTick) {
    // Active but at scale zero, the tick stays invisible until something scales it up.
    objectivePanelTick->transform()->SetLocalScale({0, 0, 0});
    objectivePanelTick->SetActive(true);
  }
  if (ICashierHiring* cashiers = CashierSystem()) cashiers->SpawnCashier();
  if (blackCoverPanel) {
    engine::Ref<engine::ui::Image> cover = blackCoverPanel;
    engine::Tweens::Fade(
        cover.get(), [cover] { return cover ? cover->color : engine::Color::Clear(); },
        [cover](const engine::Color& c) { if (cover) cover->color = c; }, 0.0f, 2.0f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([cover] { if (cover) cover->object()->SetActive(false); });
  }
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->gameStartClip);
}

void MarketManager::SetValuesData() {
  if (!storeGlobalData) return;
  // A damaged record must not leave the wallet negative or not a number.
  const float cash = storeGlobalData->playerCash;
  // NaN, infinity, zero and negative amounts all become 0; anything else is rounded to cents, so
  // 12.346 becomes 12.35.
  playerCash = std::isfinite(cash) && cash > 0 ? HelperStringFloat::ConvertFloatUp2PointValue(cash) : 0.0f;
  playerEnergy = std::max(0, storeGlobalData->playerEnergy);
  currentDay = storeGlobalData->storeDayCount;
}

void MarketManager::SetUIData() {
  ShowCash(playerCash);
  ShowEnergy(static_cast<float>(playerEnergy));
}

// --- balances ---

void MarketManager::ShowCash(float value) {
  if (coinsText) coinsText->text = HelperStringFloat::GetDollarString(value);
}

void MarketManager::ShowEnergy(float value) {
  // The counting tween passes fractions, so the text rounds to the nearest whole: 41.6 shows 42.
  if (energyText) energyText->text = HelperStringFloat::GetNormalString(static_cast<int32_t>(std::lround(value)));
}

void MarketManager::UpdatePlayerCash(float coins, bool saveData) {
  if (!std::isfinite(coins)) {
    engine::Log::Warning("cash change ignored: not a number");
    return;
  }
  const float old = playerCash;
  // Adding floats drifts off whole cents (0.1 + 0.2): the balance is kept at two decimals
  // so that a later check such as cash >= price compares what the player sees.
  float next = HelperStringFloat::ConvertFloatUp2PointValue(old + coins);
  if (!std::isfinite(next)) next = std::numeric_limits<float>::max();
  // A charge above the balance is not refused but empties the wallet: 5 with coins at -8 gives -3,
  // kept as 0. The fly-in and the challenge still get the full 8, so a caller that must refuse a
  // sale has to compare first.
  if (next <= 0) next = 0;
  // The field takes its final value at once and only the text counts towards it, so a price check
  // during the count uses the real balance.
  playerCash = next;

  engine::Tweens::Value<float>(this, nullptr, [this](const float& v) { ShowCash(v); }, next, kCountSeconds)
      .From(old);

  if (storeGlobalData) {
    // The record is updated even when saveData is false, so the next save includes this change.
    storeGlobalData->playerCash = next;
    if (saveData) SaveStoreData();
  }
  AnimateCashTextAnim(coins);
  // The cast drops the cents, so spending 3.75 reports 3. The cap keeps the number within int,
  // since converting a larger float is undefined.
  if (coins < 0) ReportChallenge(HubChallenge::SpendCash, static_cast<int>(std::min(-coins, 2.0e9f)));
}

void MarketManager::UpdatePlayerEnergy(int boost, bool saveData) {
  const int old = playerEnergy;
  // Summed in 64 bits because int could overflow: 2147483647 + 5 is clamped back to 2147483647,
  // and 3 - 10 is clamped to 0.
  const int64_t sum = static_cast<int64_t>(old) + boost;
  const int next = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  playerEnergy = next;

  engine::Tweens::Value<float>(this, nullptr, [this](const float& v) { ShowEnergy(v); },
                               static_cast<float>(next), kCountSeconds)
      .From(static_cast<float>(old));

  if (storeGlobalData) {
    storeGlobalData->playerEnergy = next;
    if (saveData) SaveStoreData();
  }
  AnimateEnergyTextAnim(boost);
  // Negating INT32_MIN does not fit in an int, so that one value is reported as INT32_MAX.
  if (boost < 0) ReportChallenge(HubChallenge::SpendEnergy, boost == INT32_MIN ? INT32_MAX : -boost);
}

void MarketManager::HardSetCoins(int value) {
  playerCash = static_cast<float>(value);
  ShowCash(playerCash);
  if (coinsText) {
    engine::Transform* t = coinsText->transform();
    engine::Ref<engine::Transform> display = t;
    engine::Tweens::Scale(t, 1.34f, 0.75f).OnComplete([display] {
      if (display) engine::Tweens::Scale(display.get(), 1.0f, 0.25f);
    });
  }
  engine::Tweens::Value<float>(
      this, nullptr,
      [this](const float& v) {
        // Here the count drives playerCash itself, not just the text: with 500 it runs from 0 to
        // 500 in half a second. The store record is not written.
        playerCash = v;
        ShowCash(v);
      },
      static_cast<float>(value), 0.5f)
      .From(0.0f);
}

void MarketManager::AnimateCashTextAnim(float coins) {
  if (coins == 0 || !coinsAnimText) return;
  const bool gain = coins > 0;
  // The amount goes in without its sign so that the sign stands before the dollar: -3 gives
  // "-$3.00", not "-$-3.00".
  coinsAnimText->text = HelperStringFloat::Prefixed(gain ? "+" : "-", HelperStringFloat::GetDollarString(std::fabs(coins)));
  coinsAnimText->color = gain ? StoreAlerts::kSuccess : StoreAlerts::kRefusal;
  PlayFlyIn(coinsAnimText.get(), CoinsAnimTexStartPos.get(), CoinsAnimTexEndtPos.get(), cashFlyIn_);
}

void MarketManager::AnimateEnergyTextAnim(int energyValue) {
  if (energyValue == 0 || !energyAnimText) return;
  const bool gain = energyValue > 0;
  // Widened before llabs because the absolute value of INT32_MIN does not fit in 32 bits.
  const int64_t amount = std::llabs(static_cast<int64_t>(energyValue));
  energyAnimText->text = HelperStringFloat::Prefixed(gain ? "+" : "-", std::to_string(amount));
  energyAnimText->color = gain ? StoreAlerts::kSuccess : StoreAlerts::kRefusal;
  PlayFlyIn(energyAnimText.get(), energyAnimTexStartPos.get(), energyAnimTexEndPos.get(), energyFlyIn_);
}

void MarketManager::PlayFlyIn(engine::ui::Text* text, engine::Transform* start, engine::Transform* end,
                              engine::TweenHandle& handle) {
  engine::Transform* t = text->transform();
  // A fly-in still on its way gives way to the new one, which is shown whole.
  handle.Kill();
  // A fly-in that was cut off may have left the text partway along its path, so it goes back to
  // the start before it is shown.
  if (start) t->SetPosition(start->position());
  text->object()->SetActive(true);

  engine::Sequence& seq = engine::Tweens::Sequence(this);
  // The steps run one after another: grow, move if there is an end point, then shrink to 0. A
  // completed run thus leaves the text at the scale from which the next one grows.
  seq.Append(engine::Tweens::Scale(t, animTextScale, animTextScaleTime).SetEase(animTextScaleEase));
  if (end) seq.Append(engine::Tweens::Move(t, end->position(), animTextMoveTime).SetEase(animTextMoveEase));
  seq.Append(engine::Tweens::Scale(t, 0.0f, 0.15f).SetEase(engine::Ease::InBack));
  engine::Ref<engine::ui::Text> shown = text;
  engine::Ref<engine::Transform> home = start;
  seq.OnComplete([shown, home] {
    if (!shown) return;
    if (home) shown->transform()->SetPosition(home->position());
    shown->object()->SetActive(false);
  });
  // Kept so that the next call can stop this run. Cash and energy pass separate handles, so
  // neither cuts off the other.
  handle = seq;
}

void MarketManager::SaveStoreData() {
  if (storeGlobalData) saveWriter.SaveStoreGlobalData(*storeGlobalData);
}

void MarketManager::ReportChallenge(HubChallenge type, int amount) {
  if (IChallengeProgress* c = FindPartner(world(), challengeSystem)) c->AddProgressUpdate(type, amount);
}

bool MarketManager::CompleteObjectiveIf(HubObjectiveTask task) {
  IObjectiveProgress* o = FindPartner(world(), objectiveManager);
  // Completes only the task in progress: a call for another task, or without an objective manager,
  // changes nothing and returns false.
  if (!o || !o->IsCurrentTask(task)) return false;
  o->CompleteObjective();
  return true;
}

void MarketManager::PlayerInputStatus(bool status) {
  engine::World* w = world();
  if (!w) return;
  engine::Input& input = w->System<engine::Input>();
  // Enabling the kit shows the on-screen controls again; a reset first so that a stick
  // held when they were hidden does not walk the player on.
  if (status) input.ResetAll();
  input.SetEnabled(status);
}

}  // namespace game

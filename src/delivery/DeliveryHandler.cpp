/*
 * Runs deliveries one at a time: count down, spawn the boxes, drop the matching pending line,
 * pause, go on. New requests gather in deliveryList, while copyRequestList holds those already
 * taken into the queue. One routine at a time owns the countdown, since currentDelivery,
 * remainingDeliveryTime and countDownSpeed are shared by the queue, the skip buttons and the text.
 * Skipping only changes the time and speed; the boxes still arrive through the same queue.
 */
#include "delivery/DeliveryHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AudioManager.h"
#include "data/SharedGameData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "store/MarketManager.h"

namespace game {

namespace {

// Added to extraTime after each delivery of a batch: starting from 0, three lines of 60 count down
// from 60, 70 and 80.
constexpr float kBatchSurcharge = 10;
constexpr float kSkipSpeed = 100;
constexpr double kArrivalAlertSeconds = 1.5;

}  // namespace

void DeliveryHandler::Awake() {
  // Keeps the configured speed, because a skip overwrites countDownSpeed.
  _countDownSpeed = countDownSpeed;
  if (!pendingDeliveriesSO) pendingDeliveriesSO = SharedGameData::Instance().pendingDeliveries;
  if (deliveryTimePanel) deliveryTimePanel->SetActive(false);
  if (deliveryAlert) deliveryAlert->SetActive(false);
}

void DeliveryHandler::VisitRefs(engine::RefVisitor& v) {
  v(requiredBoostText)(deliveryAlert)(deliveryTimePanel)(deliveryTimeText)(boostButton)(AdButton)(currentStore);
}

IOrderingStore* DeliveryHandler::Store() { return FindPartner(object()->world(), currentStore); }

void DeliveryHandler::GetDeliveryRequest(const std::vector<std::shared_ptr<DeliveryReq>>& itemReqList) {
  for (const auto& r : itemReqList)
    if (r) deliveryList.push_back(r);
  // A running queue looks into deliveryList after its current delivery, so a second routine is not
  // needed and would fight over the same countdown.
  if (!refRoutine.valid()) refRoutine = StartCoroutine(StartDeliveryRoutines());
}

engine::Routine DeliveryHandler::StartDeliveryRoutines() {
  copyRequestList.insert(copyRequestList.end(), deliveryList.begin(), deliveryList.end());
  deliveryList.clear();
  // The loop walks a copy because finished requests are erased from copyRequestList on the way,
  // which would invalidate its iterators.
  const auto snapshot = copyRequestList;
  for (const auto& request : snapshot) {
    SetSkipButtons(true);
    requiredBoost = request->energyCount;
    if (requiredBoostText) requiredBoostText->text = std::to_string(requiredBoost);
    // Undoes the skip speed the delivery before may have left.
    countDownSpeed = _countDownSpeed;
    currentDelivery = request;
    remainingDeliveryTime = request->deliveryTime + extraTime;
    UpdateText();
    co_await TimerRoutine();

    InstantitateDelivery();
    // Moved on once per delivery, so all boxes of one line share a point and the next line gets
    // the following one.
    ++deliveryPointIndex;
    if (auto it = std::find(copyRequestList.begin(), copyRequestList.end(), request); it != copyRequestList.end())
      copyRequestList.erase(it);
    // Runs even when the boxes could not be spawned, which keeps the pending record in step with
    // the queue.
    RemoveFirstPendingLine();
    co_await engine::Wait(nextDeliveryStartDelay);

    if (deliveryList.empty()) {
      extraTime += kBatchSurcharge;
      continue;
    }
    // New orders came in: a fresh queue takes them behind the deliveries still waiting.
    extraTime = 0;
    // If D is ordered while A of A, B, C counts down, copyRequestList holds B and C here and the
    // new routine appends D. The handle is replaced before this routine ends, so later requests
    // still find a queue running.
    refRoutine = StartCoroutine(StartDeliveryRoutines());
    co_return;
  }
  deliveryList.clear();
  copyRequestList.clear();
  extraTime = 0;
  // An invalid handle tells GetDeliveryRequest to start a new queue.
  refRoutine = {};
}

engine::Routine DeliveryHandler::TimerRoutine() {
  // The full time is already on display, so the first tick must show one less. A time of 5 shows
  // 5, then 4 down to 0: five ticks, or five seconds at speed 1.
  remainingDeliveryTime -= 1;
  countingDown_ = true;
  if (deliveryTimePanel) deliveryTimePanel->SetActive(true);
  while (remainingDeliveryTime >= 0) {
    // A speed of 0 or less would never count down: it counts as one tick a second.
    const float speed = countDownSpeed > 0 ? countDownSpeed : 1.0f;
    co_await engine::Wait(1.0 / speed);
    UpdateText();
    remainingDeliveryTime -= 1;
  }
  countingDown_ = false;
  if (deliveryTimePanel) deliveryTimePanel->SetActive(false);
}

void DeliveryHandler::SkipCurrentDelivery() {
  SetSkipButtons(false);
  // The tick being waited for still runs out at its old speed; then the text shows 00:00, the time
  // drops to -1 and the countdown ends.
  remainingDeliveryTime = 0;
  countDownSpeed = kSkipSpeed;
}

void DeliveryHandler::SkipDeliveryTimeWithBoost() {
  MarketManager* hub = MarketManager::instance;
  if (!hub) return;
  // Having exactly the required amount is enough. The test comes before the deduction, so a
  // refused skip costs nothing and leaves the countdown alone.
  if (hub->GetCurrentBoostAmount() < requiredBoost) {
    hub->ShowCartLowEnergyPanel();
    return;
  }
  hub->UpdatePlayerEnergy(-requiredBoost, true);
  SkipCurrentDelivery();
}

void DeliveryHandler::SetSkipButtons(bool interactable) {
  if (boostButton) boostButton->interactable = interactable;
  if (AdButton) AdButton->interactable = interactable;
}

void DeliveryHandler::UpdateText() {
  if (deliveryTimeText) deliveryTimeText->text = "<color=\"green\">" + FormatTime(remainingDeliveryTime) + "</color>";
}

std::string DeliveryHandler::FormatTime(float time) {
  // A time already passed shows as none left.
  if (!std::isfinite(time) || time < 0) time = 0;
  // Fractions are cut off and there is no hour part: 125.7 gives "02:05" and 3600 gives "60:00".
  const double t = time;
  const long long minutes = static_cast<long long>(std::floor(t / 60));
  const long long seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", minutes, seconds);
  return buf;
}

engine::Transform* DeliveryHandler::NextDeliveryPoint(IOrderingStore& store) {
  const std::vector<engine::Transform*> points = store.DeliveryPoints();
  if (points.empty()) {
    // Boxes that had nowhere to go would be lost: they come in at the door instead.
    if (!loggedNoPoints_) engine::Log::Warning("no delivery points: boxes are put at the store's entry point");
    loggedNoPoints_ = true;
    return store.StoreEnterPoint();
  }
  // Wraps round to the first point: with 3 points, index 3 becomes 0. It also covers a store that
  // now has fewer points than before.
  if (deliveryPointIndex >= static_cast<int>(points.size()) || deliveryPointIndex < 0) deliveryPointIndex = 0;
  return points[static_cast<size_t>(deliveryPointIndex)];
}

void DeliveryHandler::InstantitateDelivery() {
  if (!currentDelivery) return;
  IOrderingStore* store = Store();
  if (!store || !currentDelivery->line) {
    engine::Log::Warning("delivery lost: no store to put its boxes in");
    currentDelivery.reset();
    return;
  }
  engine::Transform* point = NextDeliveryPoint(*store);
  const engine::Vector3 origin = point ? point->position() : engine::Vector3{0, 0, 0};
  const engine::Quaternion rotation = point ? point->rotation() : engine::math::Identity();
  // The boxes of one delivery start one above the other and fall onto the pile.
  std::vector<engine::Vector3> places;
  // Three boxes start at the point itself, one offset away and two offsets away; a count of 0
  // gives no places.
  for (int k = 0; k < currentDelivery->totalCount; ++k) places.push_back(origin + static_cast<float>(k) * deliveryHeightOffset);
  store->SpawnDeliveryBoxes(*currentDelivery->line, places, rotation);
  // Started as its own routine so that the alert's 1.5 seconds do not hold up the queue.
  StartCoroutine(ShowArrivalAlert());
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->deliveyArrivedClip);
  if (currentDelivery->deliveryObject) object()->world()->Destroy(currentDelivery->deliveryObject.get());
  currentDelivery.reset();
}

engine::Routine DeliveryHandler::ShowArrivalAlert() {
  if (!deliveryAlert) co_return;
  engine::Ref<engine::Object> alert = deliveryAlert;
  alert->SetActive(true);
  co_await engine::WaitRealtime(kArrivalAlertSeconds);
  // Tested again because the alert object may have been destroyed during the wait.
  if (alert) alert->SetActive(false);
}

void DeliveryHandler::RemoveFirstPendingLine() {
  auto& list = pendingDeliveriesSO->pendingDeliveriesList;
  if (list.empty()) return;
  // Lines are recorded in queue order, so the first belongs to the delivery just handled. Saving
  // straight away keeps it from being restored as still on its way.
  list.erase(list.begin());
  saveWriter.SavePDSOData(*pendingDeliveriesSO);
}

}  // namespace game

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/PendingDeliveriesSO.h"
#include "data/SaveDataWriter.h"
#include "delivery/DeliveryReq.h"
#include "delivery/IOrderingStore.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/StorePartners.h"

namespace game {

// The delivery queue: deliveries arrive strictly one after another in order of purchase,
// each after its own countdown. Within a batch bought while the queue was idle every
// further delivery waits 10 seconds more than the one before; an order placed meanwhile
// starts that surcharge again from 0 for the deliveries after the current one. The running
// countdown shows on the countdown panel and can be skipped for energy or an advert.
//
// On arrival the store makes the delivery's boxes at the next delivery point (the points are
// used in turn; the store's entry when it has none), one above the other by
// deliveryHeightOffset, and records them as its delivered boxes; the first pending-delivery
// line is removed and that file written.
//
//   handler->GetDeliveryRequest(builder->deliveryReqList);  // queued, countdown starts
//   handler->SkipCurrentDelivery();                         // arrives at the next tick
class DeliveryHandler : public engine::ComponentT<DeliveryHandler>, public IDeliverySkip {
 public:
  int requiredBoost = 0;
  engine::Ref<engine::ui::Text> requiredBoostText;
  engine::Ref<engine::Object> deliveryAlert;
  engine::Ref<engine::Object> deliveryTimePanel;
  engine::Ref<engine::ui::Text> deliveryTimeText;
  std::string deliverTimePrefix = "Next delivery in : ";
  float deliveryTime = 0;
  float nextDeliveryStartDelay = 0.2f;
  float remainingDeliveryTime = 0;
  float countDownSpeed = 1;
  engine::Ref<engine::ui::Button> boostButton;
  engine::Ref<engine::ui::Button> AdButton;
  float _countDownSpeed = 1;
  static constexpr float baseInterval = 0;
  std::vector<std::shared_ptr<DeliveryReq>> deliveryList;     // received, not yet queued
  std::vector<std::shared_ptr<DeliveryReq>> copyRequestList;  // the queue
  engine::Ref<IOrderingStore> currentStore;  // found in the scene when not set
  std::shared_ptr<DeliveryReq> currentDelivery;
  engine::Vector3 deliveryHeightOffset{0, 3, 0};
  int deliveryPointIndex = 0;
  engine::RoutineHandle refRoutine;
  float extraTime = 0;

  // The shared record unless set.
  std::shared_ptr<PendingDeliveriesSO> pendingDeliveriesSO;
  SaveDataWriter saveWriter;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void GetDeliveryRequest(const std::vector<std::shared_ptr<DeliveryReq>>& itemReqList);
  void SkipCurrentDelivery() override;
  void SkipDeliveryTimeWithBoost();
  void UpdateText();
  static std::string FormatTime(float time);

  int RequiredBoost() const override { return requiredBoost; }
  bool IsIdle() const { return !refRoutine.valid(); }
  // Whether a countdown runs now (its panel is up).
  bool IsCountingDown() const { return countingDown_; }

  // The arrival of the current delivery; public for the tests of the bookkeeping.
  void InstantitateDelivery();

 private:
  engine::Routine StartDeliveryRoutines();
  engine::Routine TimerRoutine();
  engine::Routine ShowArrivalAlert();
  void SetSkipButtons(bool interactable);
  void RemoveFirstPendingLine();
  engine::Transform* NextDeliveryPoint(IOrderingStore& store);
  IOrderingStore* Store();

  bool countingDown_ = false;
  bool loggedNoPoints_ = false;
};

}  // namespace game

#pragma once
#include <memory>
#include <vector>

#include "data/DeliveryBoxDataSO.h"
#include "data/PendingDeliveriesSO.h"
#include "data/SaveDataWriter.h"
#include "delivery/DeliveryReq.h"
#include "delivery/IOrderingStore.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class DeliveryHandler;
class GameCatalogue;

// Turns order lines into deliveries: records each line as a pending delivery (due after
// the line before it) and writes that file once, prepares one delivery per line (its boxes
// and their record), and hands the deliveries to the delivery handler's queue.
//
// At the start of the store it also puts the deliveries that were still on their way back
// into the schedule with the time each had left (StartPendingDeliveries).
//
//   builder->MakeDelliveryBoxes({line1, line2});  // two deliveries, in cart order
class DeliveryBuilder : public engine::ComponentT<DeliveryBuilder> {
 public:
  std::vector<std::shared_ptr<DeliveryBoxDataSO>> deliverySOList;  // the last order's lines
  std::vector<std::shared_ptr<DeliveryReq>> deliveryReqList;      // the deliveries built from them

  engine::Ref<IOrderingStore> store;           // found in the scene when not set
  engine::Ref<DeliveryHandler> deliveryHandler;  // found in the scene when not set
  std::shared_ptr<PendingDeliveriesSO> pendingDeliveriesSO;  // the shared record unless set
  const GameCatalogue* catalogue = nullptr;    // the shared catalogue unless set
  SaveDataWriter saveWriter;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override { v(store)(deliveryHandler); }

  void MakeDelliveryBoxes(const std::vector<std::shared_ptr<DeliveryBoxDataSO>>& _deliverySOList);

  // The restoration of the deliveries still on their way: rebuilds an order line per saved
  // pending line, empties the list and submits the lines again, which records them anew.
  engine::Routine StartPendingDeliveries();
  std::vector<std::shared_ptr<DeliveryBoxDataSO>> pendingDBSOList;

  IOrderingStore* Store();
  DeliveryHandler* Handler();

 private:
  std::shared_ptr<DeliveryReq> BuildRequest(const std::shared_ptr<DeliveryBoxDataSO>& line);

 public:
  // The record every box of the line's delivery is saved from (at the box's place when
  // one is given).
  static DeliverdBox SavedDataFor(const DeliveryBoxDataSO& line, const engine::Object* box);
};

}  // namespace game

#include "delivery/FallenBoxReturn.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "player/IUpdatePostion.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

float Across(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool Lost(const BaseDeliveryBox& box) {
  const float y = box.transform()->position().y;
  return !std::isfinite(y) || y < FallenBoxReturn::kLostBelow;
}

// A box in the hands follows them wherever they go; only a loose one can be lost.
bool Held(const BaseDeliveryBox& box) {
  const auto* rb = box.GetComponent<engine::Rigidbody>();
  return rb && rb->isKinematic();
}

}  // namespace

void FallenBoxReturn::Update() {
  // Not while the store is being rebuilt: the piles are not all back yet.
  if (!store || !store->IsStoreReady()) return;
  // Nearly always none: the list is only looked through, and copied only for the rare return.
  std::vector<BaseDeliveryBox*> lost;
  for (const auto& box : store->spawnDeliveryBoxesList)
    if (box && !Held(*box) && Lost(*box)) lost.push_back(box.get());
  for (BaseDeliveryBox* box : lost) Return(*box);
}

engine::Vector3 FallenBoxReturn::ReturnPlace(const BaseDeliveryBox& lost) const {
  engine::Vector3 best{0, 0, 0};
  int fewest = -1;
  for (engine::Transform* point : store->DeliveryPoints()) {
    const engine::Vector3 at = point->position();
    int pile = 0;
    float top = at.y;
    for (const auto& box : store->spawnDeliveryBoxesList) {
      if (!box || box.get() == &lost || Lost(*box)) continue;
      const engine::Vector3 p = box->transform()->position();
      if (Across(p, at) > kPileRadius) continue;
      ++pile;
      top = std::max(top, p.y + kTallestBox);
    }
    if (fewest >= 0 && pile >= fewest) continue;
    fewest = pile;
    best = {at.x, top + kDropHeight, at.z};
  }
  // A shop with no delivery points: where the player starts.
  if (fewest < 0 && store->playerSpawnPoint) best = store->playerSpawnPoint->position() + engine::Vector3(0, kDropHeight, 0);
  return best;
}

void FallenBoxReturn::Return(BaseDeliveryBox& box) {
  const engine::Vector3 place = ReturnPlace(box);
  box.transform()->SetPositionAndRotation(place, engine::math::Identity());
  if (auto* rb = box.GetComponent<engine::Rigidbody>()) {
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
  }
  engine::Log::Info("a box of " + box.itemName + " that fell out of the world is back at the kerb");
  store->UpdateDeliveredBoxPosition(box.uniqueId, box.transform());
  // It lands on the pile: its record follows it there, as after a throw.
  if (auto* saver = box.GetComponent<IUpdatePostion>()) saver->SaveNewPostion();
}

}  // namespace game

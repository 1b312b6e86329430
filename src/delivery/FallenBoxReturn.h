#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BaseDeliveryBox;
class StoreHandler;

// A delivery box is never lost for good. One that has left the ground (off the sidewalk's
// edge, where nothing holds it up) and fallen far below the street, or that a save brings
// back down there, is put back at the kerb: on top of the delivery point with the fewest
// boxes, as a delivery arrives, and its record is written there at once.
//
//   store->object()->AddComponent<FallenBoxReturn>()->store = store;
class FallenBoxReturn : public engine::ComponentT<FallenBoxReturn> {
 public:
  // Lower than anything in the scene stands: a box under it has left the world.
  static constexpr float kLostBelow = -5.0f;
  // How high above the top of a delivery point's pile a returned box starts.
  static constexpr float kDropHeight = 1.0f;
  // Room left above the pivot (the bottom) of a box on the pile: taller than any box.
  static constexpr float kTallestBox = 1.0f;
  // Boxes this close to a delivery point, across the ground, are on its pile.
  static constexpr float kPileRadius = 0.8f;

  engine::Ref<StoreHandler> store;

  void VisitRefs(engine::RefVisitor& v) override { v(store); }
  void Update() override;

  // Where a lost box goes back to: above the least crowded delivery point's pile.
  engine::Vector3 ReturnPlace(const BaseDeliveryBox& lost) const;

 private:
  void Return(BaseDeliveryBox& box);
};

}  // namespace game

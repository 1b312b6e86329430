#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "player/Inventory.h"

namespace game {


// A loose item the player can pick up. Landing in a drop basket, it is let go and settles
// there a second later.
class Item : public engine::ComponentT<Item> {
 public:
  int itemID = 0;
  std::string itemName;
  engine::AudioClipPtr pickupSound;
  engine::Ref<Inventory> inventory;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void VisitRefs(engine::RefVisitor& v) override { v(inventory); }

 private:
  engine::Routine SettleInBasket();
};

}  // namespace game

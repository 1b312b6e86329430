/*
 * Empties the player's hands when the item touches a drop basket, and freezes its body a second
 * later.
 */
#include "player/Item.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/Inventory.h"

namespace game {

void Item::Start() {
  if (!inventory) inventory = object()->world()->FindObjectOfType<Inventory>();
}

void Item::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->object()->CompareTag("DropBasket")) return;
  StartCoroutine(SettleInBasket());
  if (inventory) inventory->DropItem();
}

engine::Routine Item::SettleInBasket() {
  co_await engine::Wait(1);
  // The freeze has to come after DropItem, whose throw makes the held body non-kinematic again.
  if (auto* rb = GetComponent<engine::Rigidbody>()) rb->SetKinematic(true);
}

}  // namespace game

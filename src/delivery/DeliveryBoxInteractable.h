#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scene/Outline.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"

namespace game {

class BaseDeliveryBox;
class Inventory;

// What the player aims at on a box lying in the shop: it glows green, says what it is and
// shows its content panel (picture, name, count); used, it goes into the player's hands.
class DeliveryBoxInteractable : public engine::ComponentT<DeliveryBoxInteractable>,
                                public IInteractable,
                                public IShowOutLine {
 public:
  engine::Ref<engine::Outline> outLineScript;
  engine::Ref<Inventory> playerInventory;
  engine::Ref<engine::Object> arrowPrefab;  // the tutorial's pointer over the box
  engine::Ref<BaseDeliveryBox> db;
  bool showingAlert = false;

  void Awake() override;
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override { v(outLineScript)(playerInventory)(arrowPrefab)(db); }

  void ShowArrow();
  void ShowOutline() override;
  void HideOutline() override;
  void InteractionLogic() override;

 private:
  engine::Routine CheckArrow();
  void PlayFirstAnimalSound();
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "delivery/BaseDeliveryBox.h"
#include "player/Inventory.h"

#pragma once
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Outline.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"

namespace game {

class CashOutManager;

// The checkout counter as the player meets it in the shop: aimed at, it glows green and
// says it can be worked; used, the player steps behind it (unless a hired cashier works it).
class CashCounterInteractable : public engine::ComponentT<CashCounterInteractable>,
                                public IInteractable,
                                public IShowOutLine {
 public:
  engine::Ref<engine::Outline> outLineScript;
  engine::Ref<CashOutManager> cashOutManager;
  engine::Ref<engine::BoxCollider> boxCollider;
  bool showAlert = false;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override { v(outLineScript)(cashOutManager)(boxCollider); }

  // Switches the collider, so that the aim cannot find the counter while it is worked.
  void CanInteract(bool status);
  void ShowOutline() override;
  void HideOutline() override;
  void InteractionLogic() override;
};

}  // namespace game

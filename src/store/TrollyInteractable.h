#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Outline.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"

namespace game {

// The ordering computer in the store: aimed at, it glows green and says it can be used;
// used, it opens the ordering screen.
class TrollyInteractable : public engine::ComponentT<TrollyInteractable>, public IInteractable, public IShowOutLine {
 public:
  engine::Ref<engine::Outline> outLineScript;
  engine::Ref<engine::BoxCollider> boxCollider;
  int scrollViewIndex = 0;
  engine::Ref<engine::Object> arrow;  // the tutorial's pointer
  bool showingAlert = false;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override { v(outLineScript)(boxCollider)(arrow); }

  void CanInteract(bool status);
  void ShowOutline() override;
  void HideOutline() override;
  void InteractionLogic() override;
};

}  // namespace game

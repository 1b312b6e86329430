#pragma once
#include "engine/core/Component.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"
#include "engine/scene/Outline.h"

namespace game {

// The card a paying customer holds out at the counter: used, the customer shows the bill
// to type on the keypad.
class CardInteractable : public engine::ComponentT<CardInteractable>, public IInteractable, public IShowOutLine {
 public:
  engine::Ref<engine::Outline> outLineScript;
  // Set by the customer when it holds the card out.
  engine::Ref<engine::Component> customerStateManager;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override { v(outLineScript)(customerStateManager); }
  void ShowOutline() override;
  void HideOutline() override;
  void InteractionLogic() override;
};

}  // namespace game

/*
 * Shows a green outline while aimed at and, when used, passes the customer it was given to the
 * card bill, then drops the outline.
 */
#include "player/CardInteractable.h"

#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/scene/Outline.h"
#include "player/PlayerServices.h"

namespace game {

void CardInteractable::Awake() {
  outLineScript = GetComponentInChildren<engine::Outline>(true);
  if (outLineScript) outLineScript->outlineColor = engine::Color::Green();
  const int layer = engine::Layers::NameToLayer("CounterProduct");
  // A negative index means the layer was not found; the object then keeps the one it has.
  if (layer >= 0) object()->SetLayer(layer);
}

void CardInteractable::ShowOutline() {
  if (outLineScript) outLineScript->SetEnabled(true);
}

void CardInteractable::HideOutline() {
  if (outLineScript) outLineScript->SetEnabled(false);
}

void CardInteractable::InteractionLogic() {
  PlayerServices::ShowCardBill(customerStateManager.get(), true);
  HideOutline();
}

}  // namespace game

/*
 * Switches the highlighter only for colliders whose own object carries a DeliveryBox; others
 * change nothing.
 */
#include "delivery/CargoHighlighter.h"

#include "delivery/DeliveryBox.h"

namespace game {

void CargoHighlighter::Show(engine::Collider* other, bool shown) {
  if (!other || !highLighter || !other->object()->GetComponent<DeliveryBox>()) return;
  highLighter->SetActive(shown);
}

}  // namespace game

#include "delivery/PetDeliveryBox.h"

#include "engine/core/Layers.h"
#include "fixtures/BaseProduct.h"

namespace game {

void PetDeliveryBox::PrepareTemplate(BaseProduct& prefab) {
  const int layer = engine::Layers::NameToLayer("FpsPickCam");
  if (layer < 0) return;
  for (auto& mesh : prefab.meshList)
    if (mesh) mesh->SetLayer(layer);
}

// Each animal sits down in its slot.
void PetDeliveryBox::OnItemMade(BaseProduct& item, engine::Transform* slot) { item.MoveToBox(slot); }

}  // namespace game

#include "delivery/FurnitureDeliveryBox.h"

#include "fixtures/FurnitureManager.h"
#include "player/PlayerServices.h"

namespace game {

void FurnitureDeliveryBox::VisitRefs(engine::RefVisitor& v) {
  BaseDeliveryBox::VisitRefs(v);
  v(animator)(boxMesh)(furnitureManager)(boxCollider)(_toSpawnFurniture);
}

void FurnitureDeliveryBox::InstantiateItems(const engine::Object* furnitureObj, int) {
  _toSpawnFurniture = const_cast<engine::Object*>(furnitureObj);
}

void FurnitureDeliveryBox::OpenBox() { PlayerServices::ShowAlert(kCannotOpenYet, engine::Color::White()); }

}  // namespace game

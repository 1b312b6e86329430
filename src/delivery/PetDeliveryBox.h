#pragma once
#include "delivery/ItemsDeliveryBox.h"
#include "player/IDropable.h"
#include "player/IUpdatePostion.h"

namespace game {

// A box of live animals, open from the moment it is picked up (it has no lid button). Its
// animals sit in their slots until they go into a cage.
class PetDeliveryBox : public engine::ComponentT<PetDeliveryBox, ItemsDeliveryBox>,
                       public IDropable,
                       public IUpdatePostion {
 public:
  CarriedBoxKind CarriedKind() const override { return CarriedBoxKind::Pet; }
  void OnDrop() override { StartPositionSaving(); }
  void SaveNewPostion() override { StartPositionSaving(); }

 protected:
  void PrepareTemplate(BaseProduct& prefab) override;
  void OnItemMade(BaseProduct& item, engine::Transform* slot) override;
};

}  // namespace game
